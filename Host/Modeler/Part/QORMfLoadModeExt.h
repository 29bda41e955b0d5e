#pragma once
// The load mode of a part document, Design until it is marked otherwise, and the load state of its
// containers: each container's own, except that a part loaded lighter than Design has its feature container
// ("QORPrtCont") loaded light at most.

#include "Host/Documents/QORILoadMode.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"

class QORMfLoadModeExt : public QORIMfLoadMode, public QORILoadMode {
  QOR_CLASS(QORMfLoadModeExt);

 public:
  int GetLoadMode() override { return mode_; }
  /// A change of mode is told to the document's load-mode listeners, Design under the name "EditMode".
  void SetLoadMode(int mode) override;
  HRESULT GetContainerLoadState(const char* containerName, int& state) override;
  HRESULT AddLoadModeListener(QORILoadModeListener* listener) override;
  HRESULT RemoveLoadModeListener(QORILoadModeListener* listener) override;
  /// The name under which listeners hear of a mode.
  static QORUnicodeString ModeName(int mode);

 private:
  int mode_ = Design;
};
