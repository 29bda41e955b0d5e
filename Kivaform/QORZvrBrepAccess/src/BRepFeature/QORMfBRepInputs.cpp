// What a B-rep feature depends on and how it is named: whether a feature impacts it, whether its support is
// plugged on its shape body's input or output, the features it needs, its master support, its naming
// reference and the naming objects it moves.

#include <algorithm>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRepFeature.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORListMembership.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// The support kind of a feature made without support (colour and attribute features).
constexpr int kNoSupportKind = 4;

using QORMfFamilyErrors::IsFamilyError;

/// A selector of the feature, given back on every path; a failure of the family dumps the feature under
/// the error debug bit before it goes on.
template <class Work>
auto WithOwnSelector(QORMfBRep& feature, Work&& work) {
  QORZvrHandedSelector selector;
  try {
    selector.Hold(feature, feature.GetSelector(static_cast<QORBrpScope*>(nullptr)));
    auto result = work(selector);
    selector.GiveBack();
    return result;
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    if (IsFamilyError(thrown) && QORZvrBrepDump::Debug(ZVRDebug_Error)) feature.Dump(1);
    throw;
  }
}

}  // namespace

// ---- Impact and the shape body's plugs ----------------------------------------------------------------------

int QORMfBRep::IsImpactedBy(const QORISpecObject_var& feature) {
  if (CheckOtherContainer(feature) < 0) return 0;
  if (!IsSupportOnShapeInOut() && feature && GetSupport() == feature) return 1;
  return WithOwnSelector(*this, [&](QORReportSelect* selector) {
    return selector ? QORMfBRepResolve::IsImpactedBy(selector, feature) : 0;
  });
}

bool QORMfBRep::IsSupportOnShapeInOut() {
  const QORISpecAttribute_var in = GetFatherShapeInAttribute();
  if (!in) return false;
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::General);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSupport(access);
  const QORISpecAttribute_var connected = key ? access->GetLinkedAttribute(key) : QORISpecAttribute_var();
  if (!connected) return false;
  if (connected == in) return true;
  const auto shape = As<QORIShapeInOutAccess>(GetFatherShapeFeature());
  if (!shape) return false;
  QORListValQORISpecAttribute_var ins;
  QORListValQORISpecAttribute_var outs;
  shape->GetAttributesInOnCurrentContext(ins);
  shape->GetAttributesOutOnCurrentContext(outs);
  return Contains(ins, connected) || Contains(outs, connected);
}

// ---- Inputs -------------------------------------------------------------------------------------------------

void QORMfBRep::ListNecessaryFeatures(QORListValQORISpecObject_var& features) {
  features.RemoveAll();
  const QORINamingContext_var context = NamingContextOf(As<QORISpecObject>(this));
  QORListValQORBaseUnknown_var named;
  WithOwnSelector(*this, [&](QORReportSelect* selector) {
    if (selector) QORMfBRepResolve::GetNecessaryFeatures(selector, context, named);
    return 0;
  });
  auto append = [&](const QORISpecObject_var& feature) {
    if (!feature) return;
    if (std::none_of(features.begin(), features.end(), [&](const QORISpecObject_var& kept) { return kept == feature; }))
      features.Append(feature);
  };
  for (const QORBaseUnknown_var& object : named) append(object ? As<QORISpecObject>(object) : QORISpecObject_var());
  if (!IsSupportOnShapeInOut()) append(GetSupport());
}

void QORMfBRep::GetMasterSupport(QORISpecObject_var& support) {
  try {
    support = GetSupport();
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) throw;
    thrown.Flush();
    support = {};
  }
  if (!support) return;
  if (const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(support, 0)) support = master;
}

void QORMfBRep::GetObjSupport(QORBaseUnknown_var& support) {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::General);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSupport(access);
  support = {};
  if (key) {
    if (const QORISpecAttribute_var connected = access->GetLinkedAttribute(key))
      support = connected;
    else if (access->TestAttributeValue(key))
      support = access->GetSpecObject(key);
  }
  if (support || !QORZvrBrepDump::Debug(ZVRDebug_Error)) return;
  if (GetBRepSupportType() == kNoSupportKind) return;
  QORMfTrace::trace << QORMfTraceManip::comWarning << " Support Not Valuated *** ";
  QORZvrBrepDump::DumpFTR(As<QORISpecObject>(this), 0);
  QORMfTrace::trace << QORMfTraceManip::endl;
}

// ---- Naming reference ---------------------------------------------------------------------------------------

QORNamingReference_var QORMfBRep::GetNamingReference() {
  if (IsSemanticBRep()) QORSysBftier(9999, "QORMfBRep::GetNamingReference on ne doit pas passer par ici", 0);
  if (!IsSuperBRepMode(MfSuperBRep)) return GetBRepNamingReference();
  const QORBaseUnknown_var superBRep = GetSuperBRepFeature();
  const auto feature = superBRep ? As<QORIMfSuperBRepFeature>(superBRep) : QORIMfSuperBRepFeature_var();
  if (!feature) QORMfRaiseNull(L"SuperBRepFeature");
  // The super B-rep feature wraps the reference of this feature's own selection in its own.
  const QORNamingReference_var initial = GetBRepNamingReference();
  return feature->GetNamingReference(initial.Get());
}

QORNamingReference_var QORMfBRep::GetBRepNamingReference() {
  const QORINamingContext_var context = NamingContextOf(As<QORISpecObject>(this));
  const QORNamingReference_var journal = WithOwnSelector(*this, [&](QORReportSelect* selector) {
    return selector ? QORMfJNServices::GetNamingReference(selector, context) : QORNamingReference_var();
  });
  QORUnicodeString kind;
  GetBRepFeatureType(kind);
  const std::uint32_t superMode = GetSuperBRepMode();
  const std::uint32_t featurizeMode = GetFeaturizeMode();
  const double version = GetBRepVersion();
  return QORMfJNServices::GetBRepNamingReference(journal.Get(), context, kind, superMode, featurizeMode, version);
}

// ---- Movable objects ----------------------------------------------------------------------------------------

int QORMfBRep::GetBrpObjects(const QORBaseUnknown_var& context, QORListPtrQORBrpObject& objects) {
  int storeFlag = 0;
  const QORSoftwareConfiguration_var configuration = GetConfiguration(storeFlag);
  QORBrpScope* scope = GetResolutionScope(context);
  if (!scope) return 0;
  return GNResolveBrpObjects(scope, context, 0, objects, 0, 0);
}

void QORMfBRep::GetMovableObjects(QORListValQORBaseUnknown_var& movables) {
  QORListPtrQORBrpObject objects;
  GetBrpObjects(QORBaseUnknown_var(), objects);
  if (!objects.IsEmpty()) QORMfGNServices::GetMovable(nullptr, objects, movables);
}
