// The internal scope of a B-rep feature: the scope, keyed by the feature's #id, of the internal naming graph
// of its B-rep container, which holds the internal body made from the resolved cells and the nodes that name
// them. How it is found, judged valid for a resolution scope, read, rebuilt and deleted.

#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRepFeature.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"
#include "Kivaform/QORZvrBrepAccess/src/QORMfBRepBuildMemo.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// Dimension arguments of the internal-topology queries.
constexpr int kAnyDimension = -1;
constexpr int kKindDimension = -2;

/// The check level that checks a new internal scope against its body.
constexpr std::uint32_t kCheckNewScope = 2;

/// The containers a feature keeps its internal naming data in.
struct InternalContainers {
  QORIContainer_var spec;
  QORIContainer_var geometry;
  QORIContainer_var brep;
};

InternalContainers InternalContainersOf(QORMfBRep& feature) {
  InternalContainers containers;
  const QORISpecObject_var self = As<QORISpecObject>(QORBaseUnknown_var(feature.Identity()));
  const QORIContainer_var container = self ? self->GetFeatContainer() : QORIContainer_var();
  if (!container) return containers;
  QORMfBRepUtils::GetInternalAssociatedContainers(container, containers.spec, containers.geometry, containers.brep);
  return containers;
}

/// The feature's scope in its internal graph, keyed by its #id; null when it has none.
QORBrpScope* InternalScopeIn(QORBrpGraph& graph, QORMfBRep& feature) {
  return graph.FindScope(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature.Identity())));
}

/// Deletes the internal scope that `find` gives, when it gives one. An error there is dumped and flushed, the
/// finding included.
template <class Find>
void DeleteInternalScope(QORMfBRep& feature, QORBrpGraph& graph, Find find) {
  try {
    if (QORBrpScope* scope = find())
      QORMfGNServices::DeleteScope(As<QORISpecObject>(QORBaseUnknown_var(feature.Identity())), &graph, scope, nullptr);
  } catch (const QORThrown& thrown) {
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) feature.Dump(1);
    thrown.Flush();
  }
}

QORTopology_var AsTopology(const QORBaseUnknown_var& object) { return QORMfKernelCast<QORTopology>(object); }

/// A super B-rep feature of several bodies prepares the resolution output before the internal body is made.
void PrepareSuperBRepOutput(QORMfBRep& feature, QORBrpScope* resolutionScope, QORListValQORBaseUnknown_var& cells,
                            QORListValQORReportSelect_var& selectors, QORRawCollint& flags,
                            QORSoftwareConfiguration* configuration) {
  const QORBaseUnknown_var superBRep = feature.GetSuperBRepFeature();
  const auto super = superBRep ? As<QORIMfSuperBRepFeature>(superBRep) : QORIMfSuperBRepFeature_var();
  if (!super) QORMfRaiseNull(L"SuperBRepFeature");
  super->BuildInternalResult(resolutionScope, configuration, cells, selectors, flags);
}

}  // namespace

// ---- Finding the internal scope -----------------------------------------------------------------------------

QORBrpGraph* QORMfBRep::GetGraph() {
  // A running build finds the graph once: the feature stays in its containers while it builds.
  QORMfBRepBuildMemo* memo = QORMfBRepBuildMemo::Of(*this);
  if (memo && memo->graph) return memo->graph;
  const InternalContainers containers = InternalContainersOf(*this);
  QORBrpGraph* graph = containers.brep ? QORMfBRepUtils::GetGraph(containers.brep) : nullptr;
  if (memo) memo->graph = graph;
  return graph;
}

QORBrpScope* QORMfBRep::GetInternalScope() {
  QORBrpGraph* graph = GetGraph();
  return graph ? InternalScopeIn(*graph, *this) : nullptr;
}

QORBrpScope* QORMfBRep::GetValidInternalScope(QORBrpScope* resolutionScope, int mode) {
  const QORISpecObject_var self = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  if (mode != 0 || (self && self->IsUpToDate(QORBaseUnknown_var()))) return GetInternalScope();
  if (_cacheScope && CachedScopeIsStale()) ReleaseSelectorCache();
  const auto given = [&] { return resolutionScope ? resolutionScope : GetResolutionScope(QORBaseUnknown_var()); };
  bool valid = false;
  if (_cacheScope) {
    QORBrpScope* scope = given();
    valid = scope && scope == _cacheScope.Get();
  } else if (HasUpdateError()) {
    // A feature that failed keeps its sick body in its internal scope.
    return GetInternalScope();
  } else {
    const int stored = GetCurrentResolveScopeInfo();
    QORBrpScope* scope = stored ? given() : nullptr;
    valid = scope && static_cast<int>(scope->GetKey()) == stored;
  }
  return valid ? GetInternalScope() : nullptr;
}

QORBody_var QORMfBRep::GetInternalBody(int mode) { return SingleBodyOf(GetValidInternalScope(nullptr, mode)); }

// ---- Reading the internal topology --------------------------------------------------------------------------

int QORMfBRep::GetInternalCells(QORListValQORBaseUnknown_var& topologies, int mode, int dimension, int delegation) {
  return GetInternalTopology(topologies, mode, dimension, delegation);
}

int QORMfBRep::GetInternalTopology(QORListValQORBaseUnknown_var& topologies, int mode, int dimension, int delegation) {
  QORBrpScope* scope = GetValidInternalScope(nullptr, mode);
  const int nodeCount = scope ? scope->GetNbNodes() : 0;
  if (nodeCount == 0) return 0;
  const int kindDimension = GetDimension();
  const int first = topologies.Size() + 1;
  QORListValQORBaseUnknown_var delegated;

  if (nodeCount == 1) {
    if (dimension != kAnyDimension && dimension != kKindDimension && dimension != kindDimension) return 0;
    QORBrpObject* node = scope->GetNode(1);
    if (!node) QORMfRaiseNull(L"node");
    QORListValQORBaseUnknown_var objects;
    QORMfGNServices::GetAssociatedObject(node, objects);
    for (const QORBaseUnknown_var& object : objects) {
      if (!AsTopology(object)) {
        topologies.RemoveAll();
        return 0;
      }
      topologies.Append(object);
    }
  } else {
    for (int position = 1; position <= nodeCount; ++position) {
      QORBrpObject* node = scope->GetNode(position);
      if (!node) QORMfRaiseNull(L"node");
      QORListValQORBaseUnknown_var objects;
      if (QORMfGNServices::GetAssociatedObject(node, objects) == 0) continue;
      const QORTopology_var topology = AsTopology(objects[1]);
      if (!topology) {
        topologies.RemoveAll();
        return 0;
      }
      const int own = QORZvlTopoServices::GetTopoDimension(objects[1]);
      if (dimension == kAnyDimension || (dimension == kKindDimension && own == kindDimension) || own == dimension)
        topologies.Append(objects[1]);
      if (delegation && own == kindDimension) delegated.Append(objects[1]);
    }
  }
  const int found = topologies.Size() - first + 1;
  if (delegation && found > 0) {
    const QORListValQORBaseUnknown_var& gathered = nodeCount == 1 ? topologies : delegated;
    const QORBaseUnknown_var geometry =
        QORMfDelegServices::GetCellGeometryForDelegation(gathered, GetBRepVersion() >= MFBRepVersion_KVL15 ? 1 : 0);
    if (geometry) AddDelegationFromObject(geometry);
  }
  return found;
}

// ---- Deleting and rebuilding --------------------------------------------------------------------------------

void QORMfBRep::DeleteScope() {
  QORBrpGraph* graph = GetGraph();
  if (!graph) return;
  DeleteInternalScope(*this, *graph, [&] { return InternalScopeIn(*graph, *this); });
}

QORBrpScope* QORMfBRep::UpdateInternalScope(QORBrpScope* resolutionScope, QORListValQORBaseUnknown_var& cells,
                                            QORListValQORReportSelect_var& selectors, QORRawCollint& flags,
                                            QORSoftwareConfiguration* configuration) {
  // The internal graph and the old scope are looked up once: making the internal body touches neither.
  QORBrpGraph* graph = GetGraph();
  QORBrpScope* oldScope = graph ? InternalScopeIn(*graph, *this) : nullptr;
  if (cells.Size() == 0) {
    if (oldScope) DeleteInternalScope(*this, *graph, [&] { return oldScope; });
    return nullptr;
  }
  if (cells.Size() != selectors.Size()) QORMfRaiseInternal(L"nbTopos!=nbSelectors");
  if (selectors.Size() != flags.Size()) QORMfRaiseInternal(L"nbSelectors!=nbInfos");

  const double version = GetBRepVersion();
  const QORMfBRepBuildType buildType = GetBRepBuildType();
  const QORMfBRepInverseMode inverseMode = GetBRepInverseMode();
  if (IsSuperBRepMode(MfSBWithMultiBody)) {
    PrepareSuperBRepOutput(*this, resolutionScope, cells, selectors, flags, configuration);
    // The super B-rep feature's own build may have replaced the scope found before it.
    if (oldScope) oldScope = InternalScopeIn(*graph, *this);
  }

  const QORISpecObject_var self = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(self);
  int axisSystemCode = 0;
  int orientationMark = 0;
  const QORBody_var body =
      QORMfBRepUtils::CreateInternalBody(QORGeoFactory_var(factory), buildType, inverseMode, version, configuration,
                                         resolutionScope, cells, selectors, axisSystemCode, orientationMark);
  if (orientationMark == -1) _orientationState = -1;

  // A feature with a bridge at exactly this version keeps its old scope beside the new one.
  const bool keepOldScope = version == MFBRepVersion_KVL13 && QORMfBRepUtils::HasBridge(self, 0);
  if (oldScope && !keepOldScope) DeleteInternalScope(*this, *graph, [&] { return oldScope; });

  QORGeometry_var geometry;
  QORBrpScope* scope =
      QORMfBRepUtils::CreateInternalScopeAndNodes(self, body, axisSystemCode, buildType, GetDimension(), version,
                                                  resolutionScope, cells, selectors, flags, geometry);
  ReviewNewInternalScope(scope, buildType);
  if (geometry) AddDelegationFromObject(geometry);
  return scope;
}

void QORMfBRep::ReviewNewInternalScope(QORBrpScope* scope, int buildType) {
  if (QORZvrBrepDump::Debug(ZVRDebug_Scope)) {
    QORMfTrace::trace << "*** Create Scope *** ";
    QORZvrBrepDump::DumpScope("Impl", QORBaseUnknown_var(Identity()), scope);
  }
  if (buildType == MfPermanentBodyType && QORMfBRepCheck::Check(kCheckNewScope)) {
    int status = 0;
    QORMfBRepCheck::CheckTopoGN(As<QORISpecObject>(QORBaseUnknown_var(Identity())), scope, nullptr, QORBody_var(),
                                status);
  }
}
