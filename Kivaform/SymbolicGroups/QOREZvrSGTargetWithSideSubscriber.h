#pragma once
// A stored target with side follows the deletion of its element: when the element goes, the target with
// side leaves its group.
//
// An extension of the late type "SymbolicGroupTargetWithSide".

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrSGTargetWithSideSubscriber : public QORIZviSGTargetWithSideSubscriber {
  QOR_CLASS(QOREZvrSGTargetWithSideSubscriber);

 public:
  HRESULT AddListenerOnTargetForDelete() override;
  HRESULT RemoveListenerOnPointedTarget() override;

 private:
  static void CallBackForDeleteOfTarget(QORBaseUnknown* subscriber);
};
