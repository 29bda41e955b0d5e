// Whether a feature's naming scope stands alone, so that it must be saved with the feature.

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

/// Every node is the scope's own and comes from no parent; at least one node.
bool StandsAlone(const QORBrpScope& scope) {
  const int count = scope.GetNbNodes(QORBrpScope::Cells);
  if (count < 1) return false;
  for (int position = 1; position <= count; ++position) {
    const QORBrpObject* node = scope.GetNode(position, QORBrpScope::Cells);
    if (!node) continue;
    if (node->GetScope() != &scope || !node->GetFathers().empty()) return false;
  }
  return true;
}

}  // namespace

unsigned char QORMfGNServices::ScopeMustBeSaved(QORISpecObject_var feature) {
  if (!feature || As<QORISketch>(feature)) return 0;
  if (QORMfBRepUtils::HasBridge(feature, 0)) return 0;
  const QORBrpScope* scope = GetScope(feature, nullptr, 0);
  return scope && StandsAlone(*scope) ? 1 : 0;
}
