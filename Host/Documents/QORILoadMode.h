#pragma once
// How far a document's containers are loaded. A part shown from its stored B-rep data (the light design mode)
// has its feature container loaded light: the features' records are known by number, the features themselves
// are not there to be edited.

#include "Host/Documents/QORILoadModeListener.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// Load states of a container, as QORContainer::GetLoadState gives them.
enum QORLoadState : int {
  QORNotLoaded = 0,    // not read, or not in the document: every query fails
  QORLoadedLight = 1,  // read for showing only: its objects are not at hand, and saving does not rebuild it
  QORLoadedFull = 2    // read whole: its objects can be edited
};

class QORILoadMode : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORILoadMode);

 public:
  /// The load state of the document's container of that name (`QORLoadState`); S_OK, E_INVALIDARG without a
  /// name.
  virtual HRESULT GetContainerLoadState(const char* containerName, int& state) = 0;
  /// Registers a listener of the document's load events (see QORLoadModeEvents); S_FALSE when it is
  /// registered already.
  virtual HRESULT AddLoadModeListener(QORILoadModeListener* listener) = 0;
  /// S_FALSE when it was not registered.
  virtual HRESULT RemoveLoadModeListener(QORILoadModeListener* listener) = 0;
};
using QORILoadMode_var = QORHandle<QORILoadMode>;
