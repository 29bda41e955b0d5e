// The synchronisation stamp of an import: the integer attribute "_BRepTS" of the imported feature. Absent,
// the import never synchronised; -1, an update of the import (or a synchronisation) is under way; any other
// value, the modification time of the source's part at the last synchronisation, in seconds since the epoch.
// The time is kept whole, as the attribute stores 64 bits: its low 32 bits would turn negative after 2038 and
// read as no stamp. A stamp written by an older release is the same number for any time before then.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"

namespace {

constexpr const char* kStamp = "_BRepTS";
constexpr std::int64_t kStampReset = -1;

/// The current stamp of the source's mechanical part: E_FAIL after breadcrumb `noPart` or `notSpec`.
HRESULT CurrentStampOf(const QORBaseUnknown_var& source, const QORTrail& trail, int noPart, int notSpec,
                       std::int64_t& stamp) {
  const auto mechanical = As<QORIZviMechanicalFeature>(source);
  QORIZviMechanicalFeature_var part;
  if (!mechanical || FAILED(mechanical->GetMechanicalPart(part)) || !part) return trail.Fail(noPart);
  const auto spec = As<QORISpecObject>(part);
  if (!spec) return trail.Fail(notSpec);
  std::int64_t created = 0;
  if (FAILED(spec->GetTimeStamps(created, stamp))) return trail.Fail(notSpec);
  return S_OK;
}

}  // namespace

QORISpecObject_var QORMfGeomGPReportData::ImportedSpec() const { return As<QORISpecObject>(GetFeatureImport()); }

HRESULT QORMfGeomGPReportData::GetStoredSynchroStamp(std::int64_t& stamp) {
  constexpr QORTrail trail{"QORMfGeomGPReportData::GetStoredSynchroStamp"};
  const auto access = As<QORISpecAttrAccess>(GetFeatureImport());
  if (!access) return trail.Fail(100);
  const QORISpecAttrKey_var key = access->GetAttrKey(kStamp);
  stamp = key ? access->GetInteger(key) : kStampReset;
  return S_OK;
}

HRESULT QORMfGeomGPReportData::IsSynchroAttributesUpToDate(const QORBaseUnknown_var& source, unsigned char& upToDate) {
  constexpr QORTrail trail{"QORMfGeomGPReportData::IsSynchroAttributesUpToDate"};
  upToDate = 0;
  const auto access = As<QORISpecAttrAccess>(GetFeatureImport());
  if (!access || !source) return trail.Fail(100);
  const QORISpecAttrKey_var key = access->GetAttrKey(kStamp);
  if (!key) return S_OK;
  const std::int64_t stored = access->GetInteger(key);
  if (stored <= 0) return S_OK;
  std::int64_t current = 0;
  if (FAILED(CurrentStampOf(source, trail, 500, 700, current))) return E_FAIL;
  upToDate = stored == current ? 1 : 0;
  return S_OK;
}

HRESULT QORMfGeomGPReportData::ResetSynchroAttributesStatusAtImportUpdate() {
  constexpr QORTrail trail{"QORMfGeomGPReportData::ResetSynchroAttributesStatusAtImportUpdate"};
  const auto access = As<QORISpecAttrAccess>(GetFeatureImport());
  if (!access) return trail.Fail(100);
  const QORISpecAttrKey_var key = access->GetAttrKey(kStamp);
  if (!key) return S_OK;
  if (FAILED(access->SetInteger(key, kStampReset))) return trail.Fail(300);
  return S_OK;
}

HRESULT QORMfGeomGPReportData::UpdateSynchroAttributesStatus(const QORBaseUnknown_var& source) {
  constexpr QORTrail trail{"QORMfGeomGPReportData::UpdateSynchroAttributesStatus"};
  const auto imported = ImportedSpec();
  const auto access = As<QORISpecAttrAccess>(GetFeatureImport());
  if (!imported || !access || !source) return trail.Fail(100);
  QORISpecAttrKey_var key = access->GetAttrKey(kStamp);
  if (!key) {
    if (FAILED(imported->AddAttribute(kStamp, QORAttr::Integer, QORAttr::Neutral))) return trail.Fail(300);
    key = access->GetAttrKey(kStamp);
    if (!key) return trail.Fail(500);
  }
  if (FAILED(access->SetInteger(key, kStampReset))) return trail.Fail(900);
  std::int64_t current = 0;
  if (FAILED(CurrentStampOf(source, trail, 1100, 1300, current))) return E_FAIL;
  if (FAILED(access->SetInteger(key, current))) return trail.Fail(300);
  return S_OK;
}
