// Membership of linear bodies, and the order of two selected features.

#include "Kivaform/QORZvrServices/QORZVServicesForLinearBody.h"

#include "Host/Runtime/QORAnswerer.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Tells whether a feature lies in an ordered root, and orders the leaves of two selected paths by
// way of the ordering services.
bool QORZVServicesForLinearBody::BelongsToShapeBody(const QORISpecObject_var& feature) {
  if (!feature) return false;
  const QORBaseUnknown_var implementation = ImplementationOf(feature.Get());
  return QORZvrSetServices::IsInsideOrderedRoot(implementation) == S_OK;
}

HRESULT QORZVServicesForLinearBody::ComparePosition(QORPathElement* first, QORPathElement* second, int& order,
                                                    QORBaseUnknown_var& root) {
  // Cleared first, so that a caller sees a root only after a comparison that returned S_OK.
  root = nullptr;
  if (!first || !second) return E_FAIL;
  const QORBaseUnknown_var firstLeaf = first->GetLeaf();
  const HRESULT compared = QORZvrOrderingServices::ComparePosition(firstLeaf, second->GetLeaf(), order, nullptr);
  // The sign is turned round for the callers of this method: -1 from the ordering services, first
  // before second, becomes 1.
  order = -order;
  if (compared == S_OK) root = QORZvrSetServices::GetOrderedRoot(firstLeaf);
  return compared;
}
