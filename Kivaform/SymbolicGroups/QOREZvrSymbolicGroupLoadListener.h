#pragma once
// A part read from its file takes up again what its symbolic groups keep in memory only: each reference
// listens on the group its path names (on the set when none bears it), and each stored target with side
// hears of the deletion of its element.
//
// An extension of the late type "QORPrtCont".

#include "Host/Documents/QORILoadModeListener.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrSymbolicGroupLoadListener : public QORLoadModeListenerAdapter {
  QOR_CLASS(QOREZvrSymbolicGroupLoadListener);

 public:
  /// Only the load of this part container itself; S_OK when it holds no symbolic group.
  HRESULT ContainerLoaded(QORDocument* document, QORIContainer* container) override;
};
