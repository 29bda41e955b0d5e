// The order of two features for the priority rule of colours.

#include "Host/Documents/QORINamingContext.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalFeatureWithASet.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

/// The feature of the number, or the feature its result behaviour names in its place.
QORISpecObject_var FeatureOfNumber(std::uint32_t number, const QORINamingContext_var& context) {
  const auto feature =
      As<QORISpecObject>(QORMfBRepServices::FindFeature(number, context, QORMfBRepServices::FindAlways, 0));
  if (const auto result = As<QORIMfResultBehaviour>(feature)) {
    QORISpecObject_var given;
    if (SUCCEEDED(result->GetResultFeature(given)) && given) return given;
  }
  return feature;
}

/// The set that the feature keeps for what is aggregated under it; null when it keeps none.
QORBaseUnknown_var SetOf(const QORISpecObject_var& feature) {
  const auto withSet = As<QORIZviGeometricalFeatureWithASet>(feature);
  QORBaseUnknown_var set;
  int flag = 1;
  if (!withSet || FAILED(withSet->GetSet(set, flag))) return {};
  return set;
}

/// Whether `feature` sits right under `other` or under the set of `other`.
bool IsUnder(const QORISpecObject_var& feature, const QORISpecObject_var& other) {
  const QORISpecObject_var father = feature->GetFather();
  if (!father) return false;
  const QORBaseUnknown_var set = SetOf(other);
  return father == other || (set && QORBaseUnknown_var(father) == set);
}

}  // namespace

HRESULT QORZvrColorOnNodeServices::IsFirstFeatureLowerInSpecTree(QORBrpScope* scope, std::uint32_t first,
                                                                 std::uint32_t second, int& result,
                                                                 const QORIContainer_var& container) {
  if ((!scope && !container) || first == 0 || second == 0) return E_INVALIDARG;
  QORIContainer_var searched = container;
  if (!searched) {
    const auto owner = As<QORISpecObject>(QORZvlGNServices::FindFeatureFromSpecID(scope));
    searched = owner ? owner->GetFeatContainer() : QORIContainer_var();
  }
  const auto context = As<QORINamingContext>(searched);
  if (!context) return E_INVALIDARG;
  const QORISpecObject_var firstFeature = FeatureOfNumber(first, context);
  const QORISpecObject_var secondFeature = FeatureOfNumber(second, context);
  if (!firstFeature || !secondFeature) return E_FAIL;
  if (IsUnder(firstFeature, secondFeature)) {
    result = 1;
    return S_OK;
  }
  if (IsUnder(secondFeature, firstFeature)) {
    result = -1;
    return S_OK;
  }
  if (firstFeature == secondFeature) {
    result = 1;
    return S_FALSE;
  }
  result = QORMfProceduralServices::CompareFeatureForColor(secondFeature, firstFeature);
  return result != 0 ? S_OK : E_FAIL;
}
