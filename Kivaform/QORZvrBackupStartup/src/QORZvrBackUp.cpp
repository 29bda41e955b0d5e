// The services shared by the back-up features: what the feature's type was (shape, wireframe, set, user
// feature), whether it is managed, and the attributes that play its result in and out.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUp.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

namespace {

constexpr const char* kUdfShapeFeature = "UdfShapeFeature";
constexpr const char* kUdfShapeIn = "UdfShapeIn";
constexpr const char* kUdfShapeOut = "UdfShapeOut";
constexpr const char* kFeatureType = "FeatureType";
constexpr const char* kActivity2 = "Activity2";
/// The "FeatureType" of a wireframe-and-surface feature that modifies its main input.
constexpr long kModifyingFeatureType = 2;

bool Valued(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  return key && access->TestAttributeValue(key) != 0;
}

/// The master feature of the feature that the attribute designates; `master` is left alone without one.
void TakeMasterOf(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key, QORBaseUnknown_var* master) {
  if (!master || !Valued(access, key)) return;
  if (const QORISpecObject_var input = access->GetSpecObject(key, 0))
    *master = QORBaseUnknown_var(QORMfBRepServices::GetMasterFeature(input));
}

/// True when "UdfShapeFeature" is valued and not 0: the instance behaves as a shape feature.
bool BehavesAsShape(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& udfKey) {
  return Valued(access, udfKey) && access->GetInteger(udfKey, 0) != 0;
}

/// Gives a wireframe-and-surface feature known only by its activity the "FeatureType" of a creation.
HRESULT AddCreationFeatureType(const QORBaseUnknown_var& feature, const QORISpecAttrAccess_var& access) {
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) return S_FALSE;
  if (FAILED(spec->AddAttribute(kFeatureType, QORAttr::Integer, QORAttr::Neutral))) return E_FAIL;
  const QORISpecAttrKey_var key = access->GetAttrKey(kFeatureType);
  if (!key) return E_FAIL;
  access->SetInteger(key, 1, 0);
  return S_OK;
}

}  // namespace

QORISpecAttrKey_var QORZvrBackUp::GetInAttribute(const QORBaseUnknown_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return {};
  if (QORISpecAttrKey_var in = access->GetAttrKey(MaResultIN)) return in;
  if (!BehavesAsShape(access, access->GetAttrKey(kUdfShapeFeature))) return {};
  QORISpecAttrKey_var udfIn = access->GetAttrKey(kUdfShapeIn);
  // The instance's input is "UdfShapeIn" itself, whatever it references: the host model has no owner whose
  // father is the owner itself, which is what would make the referenced attribute stand in for it.
  return Valued(access, udfIn) ? udfIn : QORISpecAttrKey_var();
}

QORISpecAttrKey_var QORZvrBackUp::GetOutAttribute(const QORBaseUnknown_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return {};
  if (QORISpecAttrKey_var out = access->GetAttrKey(MaResultOUT)) return out;
  QORISpecAttrKey_var udfOut = access->GetAttrKey(kUdfShapeOut);
  return Valued(access, udfOut) ? udfOut : QORISpecAttrKey_var();
}

HRESULT QORZvrBackUp::IsAWFSFeature(const QORBaseUnknown_var& feature, QORIInputDescription::FeatureType* type) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return E_FAIL;
  if (const QORISpecAttrKey_var key = access->GetAttrKey(kFeatureType)) {
    if (type && Valued(access, key))
      *type = access->GetInteger(key, 0) == kModifyingFeatureType ? QORIInputDescription::FeatureType_Modification
                                                                  : QORIInputDescription::FeatureType_Creation;
    return S_OK;
  }
  if (!access->GetAttrKey(kActivity2)) return S_FALSE;
  const HRESULT added = AddCreationFeatureType(feature, access);
  if (added == S_OK && type) *type = QORIInputDescription::FeatureType_Creation;
  return added;
}

HRESULT QORZvrBackUp::IsAWFSTool(const QORBaseUnknown_var& feature) {
  return As<QORIWFSTool>(feature) ? S_OK : S_FALSE;
}

HRESULT QORZvrBackUp::IsAMechanicalElementFeatureOrSet(const QORBaseUnknown_var& feature) {
  if (!feature) return E_FAIL;
  const QORBaseUnknown* implementation = feature->GetImpl();
  if (implementation->IsAKindOf("FeatureBackUpMechaElem")) return S_OK;
  return implementation->IsAKindOf("FeatureBackUpMechaSet") ? S_OK : S_FALSE;
}

HRESULT QORZvrBackUp::IsAMechanicalShapeFeature(const QORBaseUnknown_var& feature, QORBaseUnknown_var* master) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return E_FAIL;
  const QORISpecAttrKey_var in = access->GetAttrKey(MaResultIN);
  if (!in) return S_FALSE;
  TakeMasterOf(access, in, master);
  return S_OK;
}

HRESULT QORZvrBackUp::IsAnUDF(const QORBaseUnknown_var& feature, unsigned char& isShape, QORBaseUnknown_var* master) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return E_FAIL;
  const QORISpecAttrKey_var udfKey = access->GetAttrKey(kUdfShapeFeature);
  if (!udfKey) return S_FALSE;
  isShape = BehavesAsShape(access, udfKey) ? 1 : 0;
  if (isShape) TakeMasterOf(access, access->GetAttrKey(kUdfShapeIn), master);
  return S_OK;
}

HRESULT QORZvrBackUp::IsManaged(const QORBaseUnknown_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return E_FAIL;
  if (access->GetAttrKey(MaResultIN)) return S_OK;
  unsigned char isShape = 0;
  if (const HRESULT udf = IsAnUDF(feature, isShape, nullptr); udf != S_FALSE) return udf;
  if (const HRESULT wfs = IsAWFSFeature(feature, nullptr); wfs != S_FALSE) return wfs;
  if (const HRESULT mechanical = IsAMechanicalElementFeatureOrSet(feature); mechanical != S_FALSE) return mechanical;
  return IsAWFSTool(feature);
}

extern "C" int QORZvrShapeFeatureBodyPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (iid != QORIShapeFeatureBody::IID() && iid != QORIShapeFeatureProperties::IID() &&
      iid != QORIShapeInOutPlugs::IID() && iid != QORIShapeInOutAccess::IID() && iid != QORIPrtProceduralView::IID())
    return 0;
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(object));
  if (!access) return 0;
  if (access->GetAttrKey(MaResultIN)) return 1;
  const QORISpecAttrKey_var udfKey = access->GetAttrKey(kUdfShapeFeature);
  return udfKey && BehavesAsShape(access, udfKey) ? 1 : 0;
}
