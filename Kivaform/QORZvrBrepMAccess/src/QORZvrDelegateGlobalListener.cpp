// The warnings a delegate hears from the modeler, and how it passes them on.

#include "Kivaform/QORZvrBrepMAccess/QORZvrDelegateGlobalListener.h"

#include "Host/Modeler/Delegation/QORZvrDelegateObjectRoot.h"

QOR_REGISTER(QORZvrDelegateGlobalListener)
    .Kind(3)
    .Component("Kivaform")
    .Extends("QORZvrDelegateObjectRoot")
    .Answers<QORIZviGlobalListener>();

HRESULT QORZvrDelegateGlobalListener::Warn(QORZvrWarning* warning) {
  QORZvrWarningType type = 0;
  if (warning) warning->GetWarningType(type);
  if (type != kModifyWarning || !Identity()->IsAKindOf("QORZvrDelegateObjectRoot")) return S_OK;
  if (auto* root = dynamic_cast<QORZvrDelegateObjectRoot*>(Identity())) root->NotifyListenersOnModify();
  return S_OK;
}
