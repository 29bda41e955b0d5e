// The look-ups of the B-rep services: the feature of a number or a scope, and the containers and graph
// that go with an object.

#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"

namespace {

// One message serves the three refusals of the scope look-up, so the number tells them apart: 2001
// for a null scope, 2002 for an identifier of 0, 2003 for a scope without a graph. The caller gets
// a null feature in each case, the same answer as for a feature that was not found.
constexpr const char* kFindFeatureError = "QORMfBRepServices::FindFeature, erreur";

/// The feature of a number in a naming context; null for 0 or a number no feature can carry.
QORBaseUnknown_var FindSpecObject(std::uint32_t number, const QORINamingContext_var& context) {
  // The host search takes a signed number, so the bound is tested before the cast: 0x7FFFFFFF
  // (2147483647) still passes, while 0x80000000 would no longer fit in an int32 and gives null
  // instead.
  if (!context || number == 0 || number > 0x7FFFFFFFu) return {};
  return QORSpecFindByNumber(context.Get(), static_cast<std::int32_t>(number));
}

}  // namespace

QORIContainer_var QORMfBRepServices::FindBRepContainer(QORBrpGraph* graph) {
  return QORZvlGNServices::FindBRepContainer(graph);
}

std::uint32_t QORMfBRepServices::GetDiezele(const QORBaseUnknown_var& feature) {
  return QORZvlGNServices::GetDiezele(feature);
}

void QORMfBRepServices::Completed(const QORBaseUnknown_var& object, int mode) {
  QORZvlGNServices::Completed(object, mode);
}

void QORMfBRepServices::Completed(const QORBaseUnknown_var& object, const QORBaseUnknown_var& owner, int mode) {
  QORZvlGNServices::Completed(object, owner, mode);
}

QORIContainer_var QORMfBRepServices::FindSpecContainer(QORBrpGraph* graph) {
  return QORZvlGNServices::FindSpecContainer(graph);
}

QORBaseUnknown_var QORMfBRepServices::FindFeatureFromSpecID(QORBrpScope* scope) {
  return QORZvlGNServices::FindFeatureFromSpecID(scope);
}

bool QORMfBRepServices::SpecContainerAuthorized(const QORBaseUnknown_var& document) {
  return QORZvlGNServices::SpecContainerAuthorized(document);
}

QORIContainer_var QORMfBRepServices::GetBRepContainer(const QORBaseUnknown_var& object) {
  return QORMfBRepUtils::GetBRepContainer(object);
}

// Null can mean that no container was found or that the object found does not offer QORIContainer;
// the two cases are not told apart.
QORIContainer_var QORMfBRepServices::GetSpecContainer(const QORBaseUnknown_var& object) {
  return As<QORIContainer>(QORMfBRepUtils::GetSpecContainer(object));
}

QORBaseUnknown_var QORMfBRepServices::FindFeature(std::uint32_t number, const QORINamingContext_var& context, int mode,
                                                  int flag) {
  (void)flag;
  // With FindAlways the host is not asked at all, since the test stops at its left side. With
  // another mode the naming context itself is put to SpecContainerAuthorized, and a refusal ends
  // in the null below.
  const bool authorized = mode == FindAlways || QORZvlGNServices::SpecContainerAuthorized(context);
  if (authorized) return FindSpecObject(number, context);
  // Not authorised, with mode 2: the feature accesses of the B-rep container would answer. The host gives
  // B-rep containers no feature-access factory, so no feature is found.
  return {};
}

// Turns a scope into what the number look-up needs: its identifier as the number, and the spec
// container of its graph as the naming context.
QORBaseUnknown_var QORMfBRepServices::FindFeature(QORBrpScope* scope, int mode) {
  if (!scope) {
    QORSysBftier(2001, kFindFeatureError, 0);
    return {};
  }
  // The identifier is read before the graph, so a scope that lacks both is reported as 2002, not
  // 2003.
  const std::uint32_t number = scope->GetIdentifier().GetULong32();
  if (number == 0) {
    QORSysBftier(2002, kFindFeatureError, 0);
    return {};
  }
  QORBrpGraph* graph = scope->GetGraph();
  if (!graph) {
    QORSysBftier(2003, kFindFeatureError, 0);
    return {};
  }
  const auto context = As<QORINamingContext>(QORZvlGNServices::FindSpecContainer(graph));
  // Unlike the three cases above, a graph without a usable spec container gives null without a
  // report.
  if (!context) return {};
  return FindFeature(number, context, mode, 0);
}

// Searches the spec container that goes with the graph of the feature's own container. The spec
// must not be null, as it is dereferenced first. No authorisation is asked here, so the answer
// matches a FindFeature call with FindAlways on the same context.
QORBaseUnknown_var QORMfBRepServices::FindFeatureFromSpecID(const QORISpecObject_var& spec, std::uint32_t identifier) {
  const QORIContainer_var container =
      QORZvlGNServices::FindSpecContainer(QORMfBRepUtils::GetGraph(QORIContainer_var(spec->GetFeatContainer())));
  if (!container || identifier == 0) return {};
  return FindSpecObject(identifier, As<QORINamingContext>(container));
}

// Authorised unless the host refuses: a null graph, or a graph without a B-rep container, leaves
// nothing to ask about and counts as a yes.
bool QORMfBRepServices::SpecContainerAuthorized(QORBrpGraph* graph) {
  if (!graph) return true;
  const QORIContainer_var brep = QORZvlGNServices::FindBRepContainer(graph);
  return !brep || QORZvlGNServices::SpecContainerAuthorized(brep);
}

// Null when the spec container of the object is not a part container.
QORISpecObject_var QORMfBRepServices::GetPart(const QORBaseUnknown_var& object) {
  const auto container = As<QORIPrtContainer>(QORMfBRepUtils::GetSpecContainer(object));
  return container ? container->GetPart() : QORISpecObject_var();
}

// A container that gives access to its graph answers for itself, and its answer stands even when
// it is null; the utility is asked only for the other containers.
QORBrpGraph* QORMfFindBrpGraph(const QORIContainer_var& container) {
  if (!container) return nullptr;
  if (const auto brep = As<QORIBrpGraphAccess>(container)) return brep->GetGraph();
  return QORMfBRepUtils::GetGraph(container);
}

// Skips the authorisation by passing FindAlways. A null scope is reported as 2001 on the way.
QORISpecObject_var QORMfFindFeature(QORBrpScope* scope) {
  return As<QORISpecObject>(QORMfBRepServices::FindFeature(scope, QORMfBRepServices::FindAlways));
}

// Tests the scope first, so that a missing one gives null quietly instead of the 2001 report of
// FindFeature.
QORISpecObject_var FeatureOfScope(QORBrpScope* scope) { return scope ? QORMfFindFeature(scope) : QORISpecObject_var(); }

// The container plays no part. An object that is not a geometrical element is left as it is.
void QORMfDeleteScope(const QORIContainer_var&, const QORBaseUnknown_var& object) {
  if (const auto element = As<QORIGeometricalElement>(object)) element->DeleteScope();
}

QORISpecObject_var QORMfBRepServices::GetSpecFromBRepConnector(const QORIBRepAccess_var& access, int sketchMode) {
  if (!access) {
    QORSysBftier(4101, "QORMfBRepServices::GetSpecFromBRepConnector, erreur", 0);
    return {};
  }
  try {
    // The support is the answer by default. It stays when sketchMode is 0, when it is not a
    // sketch, or when the sketch has no element for the topology node of the access.
    QORISpecObject_var result = QORMfSymbolicLinkServices::GetSupport(access);
    if (sketchMode != 0)
      if (const auto sketch = As<QORISketch>(result))
        if (const QORI2DWFGeometry_var element = QORMfBRepUtils::GetSketchSubElem(sketch, access->GetTopologyNode()))
          result = As<QORISpecObject>(element);
    return result;
  } catch (const QORThrown& thrown) {
    // Errors of the QORError kind end here as a null answer; any other kind goes on to the caller.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return {};
  }
}
