// The recovery of a B-rep feature whose selector no longer resolves: the designated sub-element is looked
// for again by mapping its old geometry onto the support's new result, and when an access is found the
// feature is re-pointed to it and resolved again within the same build.
//
// The update error goes in and out as a raw pointer: the caller's handle keeps the one it passed in, and a
// replacement comes out with a reference of its own, which the caller adopts.

#include <string>

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Math/QORMathVector.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfRerouteGeom.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/RerouteFBrepImpactedByFBrepKo.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoLookFor.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {

constexpr const char* kNotApplied = "QORMfBRep::RecoverBRepDuringUpdateErrorGeomReroute - NieUdatcha";
constexpr int kResolved = 1;
constexpr int kUnresolved = 0;
/// The answer of the recovery, whatever came of it: the build reads the resolution flag.
constexpr int kDone = 1;
constexpr int kCheckedModify = 1;
constexpr int kRerouteImpacted = 1;

/// The geometric factory of the feature's internal containers.
QORGeoFactory_var GeometricFactoryOf(QORMfBRep& feature) {
  const auto self = As<QORISpecObject>(QORBaseUnknown_var(feature.Identity()));
  const QORIContainer_var container = self ? self->GetFeatContainer() : QORIContainer_var();
  if (!container) return {};
  QORIContainer_var spec, geometry, brep;
  QORMfBRepUtils::GetInternalAssociatedContainers(container, spec, geometry, brep);
  return As<QORGeoFactory>(geometry);
}

/// The support the feature is re-pointed with: the feature that owns the resolution scope. A support plugged
/// into another feature's output, such as the result a body gives out, that gives that scope stays plugged
/// there: the element was found in the result the output gives now, and plugging the feature that gives it
/// in its place would leave the B-rep feature on that feature's own result once the output moves on (a shape
/// deactivated, removed or added after it).
QORBaseUnknown_var SupportOfScope(QORMfBRep& feature, QORBrpScope* scope) {
  QORBaseUnknown_var plugged;
  feature.GetObjSupport(plugged);
  if (plugged && As<QORISpecAttribute>(plugged) && feature.GetResolutionScope(QORBaseUnknown_var()) == scope)
    return plugged;
  return QORMfBRepServices::FindFeature(scope, 0);
}

int NegatedDiezele(QORMfBRep& feature) {
  return -static_cast<int>(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature.Identity())));
}

}  // namespace

int QORMfBRep::RecoverBRepDuringUpdateErrorGeomReroute(int& resolved, QORError_var& error, QORBrpScope* resolutionScope,
                                                       QORSoftwareConfiguration_var& configuration,
                                                       QORListValQORBaseUnknown_var& cells,
                                                       QORListValQORReportSelect_var& selectors, QORRawCollint& flags) {
  const bool allowed = IsAllowGeomReroute();
  QORSysBftier(NegatedDiezele(*this), "QORMfBRep::RecoverBRepDuringUpdateErrorGeomReroute - ENTREE", 0);
  QORMfRerouteUtils::SetUpdateRequest(0);
  // A feature that already carries the error of an earlier build keeps as its sick body a result that edits
  // have moved on from since: what lies where its element lay then may be anything (the floor's corner that a
  // taller pad lifted to where a rounded-away top corner was), so its old geometry designates nothing.
  if (resolved == kResolved || !error || !resolutionScope || !_recoveryAllowed || HasUpdateError()) {
    QORSysBftier(9001, kNotApplied, 0);
    return kDone;
  }

  int inverted = 0;
  const QORIBRepAccess_var found = FindAccessByMapping(GeometricFactoryOf(*this), resolutionScope, allowed, inverted);
  ConsumeGeomRerouteAllowed();
  if (!found) {
    QORSysBftier(9002, kNotApplied, 0);
    return kDone;
  }
  if (!RepointTo(found, resolutionScope, inverted, resolved)) return kDone;
  ResolveAgain(found, resolutionScope, resolved, error, configuration, cells, selectors, flags);
  if (resolved == kResolved)
    QORSysBftier(NegatedDiezele(*this), "QORMfBRep::RecoverBRepDuringUpdateErrorGeomReroute - TalentInAction", 0);
  return kDone;
}

QORIBRepAccess_var QORMfBRep::FindAccessByMapping(const QORGeoFactory_var& factory, QORBrpScope* scope, bool allowed,
                                                  int& inverted) {
  const QORIMfBRep_var self(static_cast<QORIMfBRep*>(this));
  QORIBRepAccess_var access;
  HRESULT status = E_FAIL;
  if (QORMfBRepFLAGS::GEOMETRIC_REROUTE_ON_UPDATE_ERROR()) {
    status = QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping(self, factory, scope, access, 0);
  } else if (allowed) {
    const QORMathVector direction(_referenceDirection[0], _referenceDirection[1], _referenceDirection[2]);
    status = QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Upgrade(self, factory, scope, direction, access, 0);
  } else {
    if (QORMfBRepFLAGS::QORMFBREP_DEBUG_NO_GEOMETRIC_REROUTE_ON_UPDATE_ERROR())
      status = QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Automatic(self, factory, scope, access, 0);
    static const int control = QORMfBRepFLAGS::SEMANTIC_EDGE_GEOM_CONTROL_REROUTE();
    if ((FAILED(status) || !access) && control != 0) {
      access = QORIBRepAccess_var();
      status = QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled(control, self, access, inverted);
    }
  }
  if (FAILED(status)) return {};
  return access;
}

bool QORMfBRep::RepointTo(const QORIBRepAccess_var& access, QORBrpScope* scope, int inverted, int& resolved) {
  try {
    const QORBaseUnknown_var support = SupportOfScope(*this, scope);
    if (resolved == kUnresolved || resolved == 2)
      ModifySelect(access, support, MfDefaultFeatureSupport, kCheckedModify, inverted);
    return true;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    resolved = kUnresolved;
    QORSysBftier(9003, kNotApplied, 0);
    return false;
  }
}

void QORMfBRep::ResolveAgain(const QORIBRepAccess_var& access, QORBrpScope* scope, int& resolved, QORError_var& error,
                             QORSoftwareConfiguration_var& configuration, QORListValQORBaseUnknown_var& cells,
                             QORListValQORReportSelect_var& selectors, QORRawCollint& flags) {
  try {
    GNResolve(scope, configuration.Get(), cells, selectors, flags, 0);
    resolved = kResolved;
    error = nullptr;
    if (QORMfBRepFLAGS::QORMFBREP_REROUTE_ON_FB_IMPACTED() && cells.Size() > 0)
      RerouteFBrepImpactedByFBrepKo::ApplyRerouteFBrepImpactedByFBrepKo(
          kRerouteImpacted, QORZvlTopoServices::GetTopoDimension(cells[1]), scope,
          QORIMfBRep_var(static_cast<QORIMfBRep*>(this)), access);
    QORMfRerouteUtils::SetUpdateRequest(1);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    resolved = kUnresolved;
    if (thrown->IsAKindOf("QORReportConnexityError")) {
      // The new failure stands for the old one in the update error the build records.
      error = thrown.Error();
      thrown.Flush();
      QORSysBftier(9004, kNotApplied, 0);
      return;
    }
    RemoveDelegation();
    DeleteScope();
    configuration = nullptr;
    QORSysBftier(9005, kNotApplied, 0);
    thrown.Rethrow();
  }
}
