// The "Support" of a B-rep feature moved through a replace: the feature that stands for the old element on
// one side and for the new element on the other, and the switch from one to the other. Also the label
// builder that the selector reroute asks for, and the reroute's process-wide update request.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

unsigned char updateRequest = 0;

/// The result views a support may be taken from, tried in this order.
constexpr int kViewCount = 4;

/// The verdict of the B-rep feature's own sameness test on the old element.
enum Sameness : int { Different = 0, Same = 1 };

/// The feature of the view the access lies in: that view's result of the feature holding it.
QORISpecObject_var ViewResult(const QORIBRepAccess_var& access) {
  const QORISpecObject_var feature = access->GetFeature();
  if (!feature) return {};
  int view = -1;
  if (FAILED(QORMfBRepUtils::GetNumView(access->GetViewName(), view)) || view < 0) return {};
  return QORMfProceduralServices::GetFeatResultOut(feature, view);
}

/// The feature an access stands on for a B-rep feature of that featurize mode and B-rep type, given the
/// sameness verdict of the old element.
QORISpecObject_var SupportOfAccess(const QORIBRepAccess_var& access, std::uint32_t featurizeMode, int brepType,
                                   int sameness) {
  const bool initial = HasEveryBit(featurizeMode, MfInitialFeatureSupport);
  if (initial && sameness == Same) return access->GetBRepInitialFeature();
  if (HasEveryBit(featurizeMode, MfLastFeatureSupport) || (initial && sameness == Different)) return ViewResult(access);
  if (HasEveryBit(featurizeMode, MfSelectingFeatureSupport)) return access->GetBRepLastFeature();
  if (sameness == Same) return access->GetBRepInitialFeature();
  if (sameness == Different) return ViewResult(access);
  if (brepType % 2 == 1) return access->GetBRepLastFeature();
  return {};
}

/// The view of the old support whose result is the current support, in `view`: 0 for a body of shape
/// features, -1 when the current support is the old support itself. False when the current support is
/// neither the old support, nor its result, nor any of its views.
bool ViewIndexOfCurrent(const QORISpecObject_var& oldSupport, const QORISpecObject_var& current, int& view) {
  view = -1;
  QORISpecObject_var result;
  if (const auto body = As<QORIShapeFeatureBody>(oldSupport)) {
    result = body->GetResultOUT();
    view = 0;
  }
  if (current == oldSupport || (result && current == result)) return true;
  for (int index = 0; index < kViewCount; ++index) {
    if (QORMfProceduralServices::GetFeatResultOut(oldSupport, index) != current) continue;
    view = index;
    return true;
  }
  return view >= 0;
}

/// Whether a support that changed is done: 1 under a sketch, or once the support connection is brought up
/// to date under any other owner; 0 for a B-rep feature without an owner's owner.
int FinishSupportChange(const QORIMfBRep_var& brep, const QORISpecObject_var& newSupport) {
  const auto feature = As<QORISpecObject>(brep);
  const QORISpecObject_var father = feature ? feature->GetFather() : QORISpecObject_var();
  if (!father) return 0;
  if (As<QORISketch>(father)) return 1;
  const QORISpecObject_var grandfather = father->GetFather();
  if (!grandfather) return 0;
  if (!As<QORISketch>(grandfather)) brep->UpdateSupport(newSupport);
  return 1;
}

/// The support change itself; false when refused or when it failed on an error.
bool ChangeSupport(const QORIMfBRepPriv_var& priv, const QORISpecObject_var& newSupport) {
  constexpr int kRerouteSupportMode = 3;
  try {
    return priv->ModifySupport(newSupport, kRerouteSupportMode) != 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return false;
  }
}

int RerouteSupportOf(QORIMfBRep_var& brep, const QORBaseUnknown_var& oldElement, const QORBaseUnknown_var& newElement,
                     QORISpecObject_var& oldSupport, QORISpecObject_var& newSupport) {
  if (!brep || !oldElement || !newElement) return 0;
  const int brepType = brep->GetBRepType();
  const auto priv = As<QORIMfBRepPriv>(brep);
  if (!priv) return 0;
  const std::uint32_t featurizeMode = priv->GetFeaturizeMode();
  const QORISpecObject_var current = brep->GetSupport();
  if (!current) return 0;

  const auto oldAccess = As<QORIBRepAccess>(oldElement);
  const int sameness = oldAccess ? brep->IsSame(oldElement) : Different;
  const QORISpecObject_var from =
      oldAccess ? SupportOfAccess(oldAccess, featurizeMode, brepType, sameness) : As<QORISpecObject>(oldElement);
  if (!from) return 0;
  int view = -1;
  if (!ViewIndexOfCurrent(from, current, view)) return 0;

  QORISpecObject_var to;
  if (const auto newAccess = As<QORIBRepAccess>(newElement)) {
    to = SupportOfAccess(newAccess, featurizeMode, brepType, sameness);
  } else if (const auto newFeature = As<QORISpecObject>(newElement)) {
    to = HasEveryBit(featurizeMode, MfInitialFeatureSupport)
             ? newFeature
             : QORMfProceduralServices::GetFeatResultOut(newFeature, view < 0 ? 0 : view);
  }
  if (!to || !ChangeSupport(priv, to)) return 0;
  oldSupport = current;
  newSupport = to;
  return FinishSupportChange(brep, to);
}

}  // namespace

unsigned char QORMfRerouteUtils::GetUpdateRequest() { return updateRequest; }
void QORMfRerouteUtils::SetUpdateRequest(unsigned char request) { updateRequest = request; }

int QORMfRerouteUtils::InternalRerouteSupport(QORIMfBRep_var& brep, const QORBaseUnknown_var& oldElement,
                                              const QORBaseUnknown_var& newElement, QORISpecObject_var& oldSupport,
                                              QORISpecObject_var& newSupport) {
  try {
    return RerouteSupportOf(brep, oldElement, newElement, oldSupport, newSupport);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return 0;
  }
}

int QORMfRerouteUtils::RerouteSupport(QORIMfBRep_var& brep, const QORBaseUnknown_var& oldElement,
                                      const QORBaseUnknown_var& newElement) {
  QORISpecObject_var oldSupport, newSupport;
  return InternalRerouteSupport(brep, oldElement, newElement, oldSupport, newSupport);
}

void QORMfRerouteUtils::BuildEtiquette(const QORISpecObject_var& feature, const QORUnicodeString& profileName,
                                       const QORUnicodeString& name, QORUnicodeString& label) {
  constexpr QORTrail trail{"Erreur QORMfRerouteUtils::BuildEtiquette;"};
  if (!feature) return trail.Leave(9101);
  try {
    const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
    if (!master) return trail.Leave(9102);
    if (master->IsSubTypeOf("Prism")) {
      QOREtiquetteServices::BuildPrismEtiquette(feature, profileName, name, label, 0);
    } else if (master->IsSubTypeOf("Split")) {
      const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(feature, 0);
      if (!resultOut) return trail.Leave(9103);
      QOREtiquetteServices::BuildSplitEtiquette(resultOut, name, label, 0);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    trail.Leave(9199);
  }
}
