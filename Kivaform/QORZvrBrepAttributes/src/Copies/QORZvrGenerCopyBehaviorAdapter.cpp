// A base for the extensions of features that copy geometry: whether their new nodes are copies, and the new
// computation of their colours when that changes.

#include "Kivaform/QORZvrBrepAttributes/QORZvrGenerCopyBehaviorAdapter.h"

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"

HRESULT QORZvrGenerCopyBehaviorAdapter::GetCopyInformation(NodeTypeForCopyBehavior& type) {
  type = NoCopy;
  return E_NOTIMPL;
}

HRESULT QORZvrGenerCopyBehaviorAdapter::OnChangeBehavior() {
  const QORBaseUnknown_var feature(Identity());
  const auto behaviour = As<QORIZviGenerCopyBehavior>(feature);
  if (!behaviour) return E_FAIL;
  if (auto type = NoCopy; behaviour->GetCopyInformation(type) == S_OK)
    QORZvrColorOnNodeServices::DeclaregenerCopyNodes(QORZvlGNServices::GetScope(feature, nullptr, 0), type);
  const auto colours = QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices");
  if (!colours) return E_FAIL;
  colours->Init(feature);
  return colours->ResetAllGPOnFeatureNodes();
}
