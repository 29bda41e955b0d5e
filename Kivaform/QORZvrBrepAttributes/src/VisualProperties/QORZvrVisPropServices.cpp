// The checks of visual properties that the visualization asks for: features whose naming data are in trouble,
// mixed bodies, transformation features and the bag representation of aggregated sets.

#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"

#include <algorithm>

#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepClean.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

/// The visualization behaviour of a part that shows its bodies as bags.
constexpr int kBagVisu = 2;
/// The clean of naming data that the visualization check runs: mode 3, reporting only.
constexpr int kCheckMode = 3;
constexpr int kReportOnly = 0;

bool HasActiveStatus(const QORBaseUnknown_var& feature) {
  unsigned char active = 0;
  QORZvrActivityServices::ActivityStatus(feature, active);
  return active == 1;
}

/// Whether the body holds a solid whose master is active, looking into the operand bodies of its booleans.
bool HoldsAnActiveSolid(const QORBaseUnknown_var& body) {
  const auto descendants = As<QORIDescendants>(body);
  if (!descendants) return false;
  for (const QORISpecObject_var& child : descendants->GetDirectChildren("QORI3DGeometricalElement")) {
    if (const auto boolean = As<QORIPrtBooleanOperation>(child)) {
      if (HoldsAnActiveSolid(QORBaseUnknown_var(boolean->GetBody()))) return true;
      continue;
    }
    if (!IsASolid(QORBaseUnknown_var(child))) continue;
    const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(child, 0);
    if (master && HasActiveStatus(master)) return true;
  }
  return false;
}

bool HasBodyResult(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  return element && element->GetBodyResult();
}

/// A geometrical element other than a sketch is in trouble when its naming data fail their check, unless
/// it is a knowledge parameter.
bool NamingDataInTrouble(const QORISpecObject_var& feature) {
  if (!As<QORIGeometricalElement>(feature) || As<QORISketch>(feature)) return false;
  const QORMfCheckCode code = QORMfBRepClean::CleanFeature(feature, nullptr, nullptr, 0, kCheckMode, kReportOnly);
  return code != MfCheckOK && !As<QORIKnqParm>(feature);
}

/// A sketch of wireframe geometries is in trouble when it shows neither a body nor any output.
bool SketchInTrouble(const QORISpecObject_var& feature) {
  if (!As<QORISketch>(feature)) return false;
  const auto descendants = As<QORIDescendants>(feature);
  if (!descendants || descendants->GetAllChildren(QORI2DWFGeometry::InterfaceName()).IsEmpty()) return false;
  if (!As<QORIGeometricalElement>(feature)) return true;
  if (HasBodyResult(feature)) return false;
  return descendants->GetAllChildren(QORI2DOutput::InterfaceName()).IsEmpty();
}

/// A solid whose body holds an active solid is in trouble when that body has no result to show.
bool SolidRootInTrouble(const QORISpecObject_var& feature) {
  if (!IsASolid(QORBaseUnknown_var(feature))) return false;
  const QORBaseUnknown_var root = QORZvrSetServices::GetSolidRoot(QORBaseUnknown_var(feature));
  if (!root || !HoldsAnActiveSolid(root)) return false;
  return !HasBodyResult(QORMfProceduralServices::GetFeatResultOut(As<QORISpecObject>(root), 0));
}

}  // namespace

unsigned char QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(const QORISpecObject_var& feature) {
  if (!feature) return 0;
  const auto part = QORMfBRepServices::GetPart(QORBaseUnknown_var(feature));
  const auto behaviors = As<QORIZvi3DShapeGPAndVisuBehaviors>(part);
  int behavior = 0;
  return behaviors && SUCCEEDED(behaviors->GetVisuBehavior(behavior)) && behavior == kBagVisu ? 1 : 0;
}

int QORZvrVisPropServices::IsATransformationFeature(QORBaseUnknown_var& object) {
  if (!object || !object->GetMetaObject()) return 0;
  for (const char* type : {"CircPattern", "RectPattern", "UserPattern", "WFSTransfo", "Mirror", "WFSScaling"})
    if (object->IsAKindOf(type)) return 1;
  return 0;
}

HRESULT QORZvrVisPropServices::HasAMixedBody(QORISpecObject_var& feature) {
  constexpr QORTrail trail{"QORZvrVisPropServices::HasAMixedBody() GetDomain() throw an Error"};
  QORBrpScope* scope = QORZvlGNServices::GetScope(QORBaseUnknown_var(feature), nullptr, 0);
  const QORBody_var body = AssociatedBodyOf(scope);
  if (!body) return E_FAIL;
  short highest = 0, lowest = 0;
  bool seen = false;
  for (int position = 1; position <= body->GetNbDomains(); ++position) {
    QORDomain* domain = nullptr;
    try {
      domain = body->GetDomain(position);
    } catch (const QORThrown& error) {
      trail.Leave(100);
      error.Flush();
      return E_FAIL;
    }
    if (!domain) continue;
    const short dimension = domain->GetHighDimension();
    highest = seen ? std::max(highest, dimension) : dimension;
    lowest = seen ? std::min(lowest, dimension) : dimension;
    seen = true;
  }
  return highest != lowest && body->GetNbDomains() > 1 ? S_OK : E_FAIL;
}

HRESULT QORZvrVisPropServices::CheckForFeatureVisuProblems(QORISpecObject_var feature) {
  if (!feature) return E_FAIL;
  const bool trouble = NamingDataInTrouble(feature) || SketchInTrouble(feature) || SolidRootInTrouble(feature);
  return trouble ? 1 : 0;
}
