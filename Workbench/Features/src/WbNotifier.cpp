// The notifier of a workbench shape feature, which tells of its modification.

#include "Workbench/Features/WbNotifier.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORModify.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

namespace {
/// Whether the object is one of the workbench's shape features. The notifier is bound on the types they
/// derive from, under this condition, so that a notifier bound on a workbench type itself comes first.
int IsWorkbenchShape(QORBaseUnknown* object, const QORIID&) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return 0;
  for (const char* type : {kPadType, kPocketType, kRevolutionType, kBooleanType, kFilletType, kChamferType, kHoleType})
    if (feature->GetType() == QORString(type)) return 1;
  return 0;
}
}  // namespace

QOR_REGISTER(WbNotifier)
    .Kind(2)
    .Extends("Prism", "Revol", "BooleanOperation", "EdgeFillet", "Chamfer", "Hole")
    .AnswersWhen<QORIZVNotifier>(IsWorkbenchShape);

HRESULT WbNotifier::IChangeErrorStatus(int) { return Modified(); }

HRESULT WbNotifier::IChangeActivity(int* active) { return active ? Modified() : E_INVALIDARG; }

HRESULT WbNotifier::Modified() {
  const auto events = As<QORIModelEvents>(Identity());
  if (!events) return S_FALSE;
  QORModify modified(Identity(), QORBaseUnknown::IID());
  events->Dispatch(modified);
  return S_OK;
}

}  // namespace Workbench
