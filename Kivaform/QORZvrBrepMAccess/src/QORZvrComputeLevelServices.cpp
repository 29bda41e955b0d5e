// Levels computed from the B-rep mode container: its version, the initial feature and the oldest feature.

#include "Kivaform/QORZvrBrepMAccess/QORZvrComputeLevelServices.h"

#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepMAccess/QORIZvrBRepModeContData.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

HRESULT QORZvrComputeLevelServices::GetBRepModeContVersion(const QORBaseUnknown_var& container, int& version) {
  const auto data = As<QORIZvrBRepModeContData>(container);
  if (!data) return E_FAIL;
  version = data->GetHeadVersion();
  return S_OK;
}

HRESULT QORZvrComputeLevelServices::GetInitialFeature(QORBrpObject* node, const QORBaseUnknown_var& container,
                                                      QORZvrSpecLevel& level) {
  if (!node || !node->GetGraph()) return E_FAIL;
  if (!QORMfBRepServices::SpecContainerAuthorized(node->GetGraph())) {
    QORListPtrQORBrpObject ancestors;
    QORMfGNServices::SearchGranFathers(node, MfNodeModification, nullptr, MfFathersOrSons_InitialOnly, ancestors, 0,
                                       nullptr);
    QORRawCollint numbers;
    for (QORBrpObject* ancestor : ancestors) {
      if (!ancestor || !ancestor->GetScope()) return E_FAIL;
      numbers.Append(static_cast<int>(ancestor->GetScope()->GetIdentifier().GetULong32()));
    }
    int oldest = -1;
    const HRESULT status = GetOldestFeatureFromBRepModeCont(&numbers, container, oldest);
    if (oldest == 0) return status;
    // -1: no listed ancestor has a record, so there is no initial feature to give.
    if (oldest < 1) return E_FAIL;
    level.SetSpecLevelDiezele(oldest, container);
    return S_OK;
  }
  QORListValQORISpecObject_var features;
  QORMfGNServices::GetAncestorsFeatures(node, MfNodeModification, MfFathersOrSons_InitialOnly, features);
  if (features.Size() == 0 || !features[1]) return E_FAIL;
  return level.SetSpecLevelFeature(features[1]);
}

HRESULT QORZvrComputeLevelServices::GetOldestFeatureFromBRepModeCont(const QORRawCollint* numbers,
                                                                     const QORBaseUnknown_var& container, int& oldest) {
  oldest = -1;
  const auto data = As<QORIZvrBRepModeContData>(container);
  if (!numbers || !data) return E_FAIL;
  int greatest = 0;
  for (const int number : *numbers) {
    const QORZvrBRepModeContFeature* record = data->LocateFeature(number);
    if (record && record->sortingNumber > 0 && record->sortingNumber > greatest) {
      greatest = record->sortingNumber;
      oldest = number;
    }
  }
  return oldest != -1 ? S_OK : E_FAIL;
}
