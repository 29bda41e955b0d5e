// Results made from an access object, scopes that lose only their geometry or refresh their body, bridges
// deleted or their caches cleaned, and the feature number of a scope.

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

// Creates a feature's result from a B-rep access and maintains the scopes and bridges of the
// naming graph. Most methods start from a feature, fetch its scope and reach the graph through
// that scope. The work itself is left to the import services, the scope, the graph or the bridge.
// A missing scope or bridge generally counts as nothing to do rather than as a failure.
constexpr unsigned long kDebugScopes = 256;
/// A bridge that keeps a cache of answers per feature number.
constexpr int kBridgeUsesCache = 1;
/// The deletion mode of a bridge that the graph forgets at once.
constexpr int kDeleteBridgeNow = 1;

/// The import option that a store naming type asks for; false when there is none.
bool ImportOptionOf(QORMfStoreProcReportNamingType namingType, QORMfImportOptions& option) {
  // Type 2 has no entry, so it is refused like any unlisted value and `option` keeps what it held.
  static constexpr struct {
    int namingType;
    QORMfImportOptions option;
  } kOptions[] = {{1, MfImportAssociative},
                  {3, MfImportNotAssociative},
                  {4, MfImportSynchro},
                  {5, MfImportReplace},
                  {6, MfImportOption3}};
  for (const auto& entry : kOptions) {
    if (entry.namingType != static_cast<int>(namingType)) continue;
    option = entry.option;
    return true;
  }
  return false;
}

}  // namespace

HRESULT QORMfGNServices::CreateResultBRep(const QORISpecObject_var& feature, const QORIBRepAccess_var& access,
                                          const QORMathTransformation& transformation,
                                          QORMfStoreProcReportNamingType namingType,
                                          QORSoftwareConfiguration* configuration) {
  if (!feature) return E_FAIL;
  QORMfImportOptions option = MfImportAssociative;
  if (!ImportOptionOf(namingType, option)) return E_FAIL;
  QORListValQORBaseUnknown_var elements;
  elements.Append(access);
  // The import service reports success as 1; any other answer becomes E_FAIL.
  return QORMfImportServices::CreateResult(feature, elements, transformation, option, configuration) == 1 ? S_OK
                                                                                                          : E_FAIL;
}

// A feature takes precedence: its own scope replaces the one passed in. Without a feature the
// given scope is used, and a missing graph is taken from the scope.
void QORMfGNServices::DeleteOnlyGeometry(const QORISpecObject_var& feature, QORBrpGraph* graph, QORBrpScope* scope,
                                         QORBRepAccessFactory* factory) {
  if (feature) scope = GetScope(feature, graph, 0);
  if (!graph && scope) graph = scope->GetGraph();
  if (!graph || !scope) return;
  const QORBaseUnknown_var object = feature;
  // Must come before the association is removed, so that the access services are told while the
  // scope still has its geometry.
  QORMfBRepServices::BeforeDeleteResult(object, scope, QORBody_var(), factory);
  if (QORZvrBrepDump::Debug(kDebugScopes)) {
    QORMfTrace::trace << "*** Delete Geometry of scope *** ";
    QORZvrBrepDump::DumpScope("Impl", object, scope);
  }
  scope->RemoveAssociatedObject();
}

// Fails for a null feature alone; a feature without scope, graph or bridge has nothing to delete
// and answers S_OK.
HRESULT QORMfGNServices::DeleteBridge(const QORISpecObject_var& feature) {
  if (!feature) return E_FAIL;
  QORBrpScope* scope = GetScope(feature, nullptr, 0);
  QORBrpGraph* graph = scope ? scope->GetGraph() : nullptr;
  if (QORBrpBridge* bridge = graph ? graph->GetBridge(scope, 0) : nullptr)
    graph->DeleteBridge(bridge, kDeleteBridgeNow);
  return S_OK;
}

// Gathers the numbers of the container's mechanical features and drops the bridge's cached answers
// for them. A null argument, a bridge that keeps no cache or a container without such features
// leaves the cache as it is and still answers S_OK.
HRESULT QORMfGNServices::CleanBridgeCache(QORIContainer_var container, QORBrpBridge* bridge) {
  if (!bridge || !container || bridge->GetUseCache() != kBridgeUsesCache) return S_OK;
  QORList<std::uint32_t> numbers;
  for (const QORBaseUnknown_var& member : container->ListMembers("QORIMechanicalFeature"))
    numbers.Append(QORZvlGNServices::GetDiezele(member));
  if (!numbers.IsEmpty()) bridge->CleanCache(QORList<std::uint32_t>(numbers));
  return S_OK;
}

void QORMfGNServices::RefreshBody(const QORISpecObject_var& feature) {
  if (!feature) return;
  if (QORBrpScope* scope = GetScope(feature, nullptr, 0)) scope->Refresh();
}

// Gives 0 both for a null scope and for an identifier of 0; only the breadcrumb, 4806 or 4810,
// tells the two apart.
unsigned int QORMfGNServices::GetDiezele(const QORBrpScope* scope) {
  constexpr QORTrail trail{"QORMfGNServices::GetDiezele erreur "};
  if (!scope) return trail.Leave(4806), 0;
  const unsigned int number = scope->GetIdentifier().GetULong32();
  if (number == 0) trail.Leave(4810);
  return number;
}
