// Whether a feature is a member of a user-defined feature.

#include "Host/Product/QORUserFeatureSpecExt.h"

#include <unordered_set>

QOR_REGISTER(QORUserFeatureSpecExt).Kind(2).Extends("UserFeatureSpec").Answers<QORIUserFeatureSpec>();

HRESULT QORUserFeatureSpecExt::IsAMember(const QORISpecObject_var& feature, int& member) {
  member = 0;
  if (!feature) return E_INVALIDARG;
  QORBaseUnknown* self = Identity();
  // The walk stops at a father already seen, so that a broken chain of fathers cannot loop.
  std::unordered_set<QORBaseUnknown*> seen;
  for (QORISpecObject_var father = feature->GetFather(); father; father = father->GetFather()) {
    QORBaseUnknown* identity = father->Identity();
    if (identity == self) {
      member = 1;
      return S_OK;
    }
    if (!seen.insert(identity).second) break;
  }
  return S_OK;
}
