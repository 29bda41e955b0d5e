#pragma once
// The load mode of a part document, Design until it is marked otherwise, and the load state of its
// containers: each container's own, except that a part loaded lighter than Design has its feature container
// ("QORPrtCont") loaded light at most.

#include "Host/Documents/QORILoadMode.h"
#include "Host/Modeler/QORIMfLoadMode.h"

class QORMfLoadModeExt : public QORIMfLoadMode, public QORILoadMode {
  QOR_CLASS(QORMfLoadModeExt);

 public:
  int GetLoadMode() override { return mode_; }
  void SetLoadMode(int mode) override { mode_ = mode; }
  HRESULT GetContainerLoadState(const char* containerName, int& state) override;

 private:
  int mode_ = Design;
};
