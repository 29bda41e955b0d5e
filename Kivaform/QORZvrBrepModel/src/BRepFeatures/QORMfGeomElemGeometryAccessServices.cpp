// The naming nodes of a geometrical element in a result and whether its own scope carries its result's cells,
// shared by the geometry accesses.

#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScopeTrace.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGeomElemGeometryAccess.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

constexpr const char* kNodesText = "QORMfGeomElemGeometryAccess::GetNodes";

/// The features whose result is made of cells of their own although their scope is the element's.
constexpr const char* kOwnResultTypes[] = {"WFSBoundary", "WFSExtract", "WFSMidSurface", "WFSIntersect"};

int NoNodes(int code) {
  QORSysBftier(code, kNodesText, 0);
  return 0;
}

/// Whether the master feature is another geometrical element whose scope in the graph is missing or its own.
bool MasterOwnsItsScope(const QORISpecObject_var& feature, QORBrpGraph* graph) {
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  if (!master || master == feature) return false;
  const auto element = As<QORIGeometricalElement>(master);
  if (!element) return false;
  QORBrpScope* found = QORMfGNServices::FindScope(master, graph);
  return !found || found == element->GetScope();
}

bool MakesItsOwnResult(const QORISpecObject_var& feature, QORBrpGraph* graph) {
  if (MasterOwnsItsScope(feature, graph)) return true;
  if (feature->IsSubTypeOf("WFSOperation")) return true;
  if (const auto behavior = As<QORIMf3DBehavior>(feature); behavior && SUCCEEDED(behavior->IsADatum())) return true;
  for (const char* type : kOwnResultTypes)
    if (feature->IsSubTypeOf(type)) return true;
  return false;
}

}  // namespace

int QORMfGeomElemGeometryAccessServices::WithModifications(QORBaseUnknown_var object, int& flag) {
  flag = 0;
  const auto element = As<QORIGeometricalElement>(object);
  if (!element) return 0;
  if (const auto behaviour = As<QORIMfResultBehaviour>(object)) {
    int modified = 0;
    if (SUCCEEDED(behaviour->GetModificationStatus(modified))) {
      flag = modified != 0 ? 1 : 0;
      return 1;
    }
  }
  QORBrpScope* scope = element->GetScope();
  QORBrpGraph* graph = scope ? scope->GetGraph() : nullptr;
  if (!graph) return 0;
  const auto feature = As<QORISpecObject>(object);
  QORBrpScope* found = feature ? QORMfGNServices::FindScope(feature, graph) : nullptr;
  if (!found) {
    flag = scope != QORMfBRepUtils::GetScopeResultOut(object, 0) ? 1 : 0;
    return 1;
  }
  if (found != scope) return 0;
  flag = MakesItsOwnResult(feature, graph) ? 1 : 0;
  return 1;
}

int QORMfGeomElemGeometryAccessServices::GetNodes(QORBaseUnknown_var object, const QORIGeometricalElement_var& target,
                                                  QORListPtrQORBrpScope& scopes, QORListPtrQORBrpObject& nodes) {
  const auto element = As<QORIGeometricalElement>(object);
  if (!element) return NoNodes(5101);
  QORBrpScope* scope = element->GetScope();
  if (!scope) return NoNodes(5105);
  if (!scope->GetGraph()) return NoNodes(5102);
  int flag = 0;
  if (!WithModifications(object, flag)) return 0;
  QORBrpScope* traced = scope;
  if (target) {
    traced = QORMfBRepUtils::GetScopeResultOut(target, 0);
    if (!traced) return NoNodes(5107);
  }
  if (flag == 0) {
    QORBrpGetScopeTrace(scope, traced, QORBrpTraceCellNodes, nodes);
    scopes.Append(traced);
  } else if (traced == scope) {
    for (QORBrpObject* node : scope->GetNodes(QORBrpScope::Cells)) {
      if (!node) continue;
      nodes.Append(node);
      scopes.Append(scope);
    }
  } else {
    QORBrpGetScopeTrace(scope, traced, QORBrpTraceAllNodes, nodes);
    scopes.Append(traced);
  }
  return nodes.Size();
}
