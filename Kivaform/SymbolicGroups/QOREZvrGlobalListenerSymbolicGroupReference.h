#pragma once
// A reference listens on the group its path names, or on the set while it names none: a group that is
// removed, renamed or moved lets its references go to the set, and a change of the tree makes the
// references on the set resolve their path again.
//
// An extension of the late type "SymbolicGroupReference".

#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrGlobalListenerSymbolicGroupReference : public QORIZviGlobalListener {
  QOR_CLASS(QOREZvrGlobalListenerSymbolicGroupReference);

 public:
  HRESULT Warn(QORZvrWarning* warning) override;
};
