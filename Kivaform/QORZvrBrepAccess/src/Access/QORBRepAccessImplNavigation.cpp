// What lies around the cells of a cell access: the cells and accesses of each dimension that bound them or
// that they bound, the accesses of their naming nodes, their neighbour faces, their geometries and an
// internal body made of them.

#include <utility>

#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORDimensionTables.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;

/// The naming nodes of an edge or a vertex are those of the faces around it, a wire vertex's those of
/// its wire edges, and a volume's those of its domains (or the volume's own when it has only one).
QORMfBRepAccessElementType NodeElementType(QORMfBRepAccessElementType own, int nodeCount) {
  switch (own) {
    case MfREdgeElement:
    case MfFVertexElement:
      return MfRSurElement;
    case MfWireFVertexElement:
      return MfWireREdgeElement;
    case MfVolumeElement:
      return nodeCount > 1 ? MfRSurElement : MfDomainElement;
    default:
      return own;
  }
}

/// Gives back the selectors a navigation took, whatever happened after.
struct HeldSelectors {
  explicit HeldSelectors(QORBRepAccessImpl& owner) : access(owner) {}
  ~HeldSelectors() { Release(); }
  void Release() {
    own.GiveBack();
    derived = nullptr;
  }
  /// Holds the access's own selector.
  void TakeOwn(QORReportSelect_var taken) { own.Hold(access, std::move(taken)); }
  /// The own selector of the type, given back at once, and the selector derived from it.
  QORReportSelect* Derive(QORMfBRepType type) { return DeriveFrom(access.GetSelector(type)); }
  QORReportSelect* Derive() { return DeriveFrom(access.GetSelector()); }
  QORReportSelect* DeriveFrom(QORReportSelect_var taken) {
    TakeOwn(std::move(taken));
    derived = QORMfBRepResolve::GetSelector(own.Get());
    own.GiveBack();
    return derived.Get();
  }
  QORBRepAccessImpl& access;
  QORZvrHandedSelector own;
  QORReportSelect_var derived;
};

using QORDimensionTables::BRepRecipe;
using QORDimensionTables::CellRecipe;

}  // namespace

void QORBRepAccessImpl::DumpFailure(int line) {
  if (!QORZvrBrepDump::Debug(ZVRDebug_Error)) return;
  Dump(1);
  QORMfTrace::trace << " (" << __FILE__ << " " << line << ")" << QORMfTraceManip::endl;
}

/// The access's own cells in its resolution scope, and the walks from them down and up the topology of the
/// body they lie in (a face's boundary is a question for that body).
struct QORBRepAccessImpl::CellWalk {
  QORBrpScope* resolution = nullptr;
  QORMfBRepType type = MfDefaultBRepType;
  QORBody_var body;
  Objects own;

  Objects Down(const Objects& cells) const { return QORMfTopoServices::GetBoundaryCells(cells, body); }
  Objects Up(const Objects& cells) const { return QORMfTopoServices::GetBoundedCells(cells, body); }
  /// The cells of that dimension of the domain that is the first own cell.
  Objects OfDomain(int dimension) const {
    Objects cells;
    if (own.IsEmpty()) return cells;
    if (const auto* domain = dynamic_cast<QORDomain*>(own[1].Get()))
      for (QORCell* cell : domain->GetCells(static_cast<short>(dimension))) cells.Append(QORBaseUnknown_var(cell));
    return cells;
  }
};

QORListValQORCell_var QORBRepAccessImpl::GetCellsOfDimension(QORBrpScope* scope, int dimension, QORMfBRepType type) {
  if (!scope || IsOfAnotherGraph(scope) || !CheckValidity()) return {};
  QORBrpScope* resolution = GetResolutionScope(scope, 1);
  if (!resolution) return {};
  CellWalk walk{resolution, type, QORMfGNServices::GetBody(resolution), {}};
  walk.own = AsObjects(GetBRepCells(resolution, type));
  return AsCells(CellsOfDimension(walk, dimension));
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::CellsOfDimension(const CellWalk& walk, int dimension) {
  const Objects& own = walk.own;
  switch (QORDimensionTables::RecipeOf(QORDimensionTables::Cells::kRows, GetElementType(), topologyNode_ != nullptr,
                                       GetDimension(), dimension)) {
    case CellRecipe::Own:
      return own;
    case CellRecipe::Down:
      return walk.Down(own);
    case CellRecipe::Down2:
      return walk.Down(walk.Down(own));
    case CellRecipe::Down3:
      return walk.Down(walk.Down(walk.Down(own)));
    case CellRecipe::Up:
      return walk.Up(own);
    case CellRecipe::FacesToEdge:
      return FacesAround(walk, true);
    case CellRecipe::FacesToVertex:
      return FacesAround(walk, false);
    case CellRecipe::OfDomain:
      return walk.OfDomain(dimension);
    case CellRecipe::DownFromAbove:
      return walk.Down(AsObjects(GetCellsOfDimension(dimension + 1)));
    case CellRecipe::Empty:
      break;
  }
  return {};
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::FacesAround(const CellWalk& walk, bool ofEdge) {
  Objects faces;
  HeldSelectors selectors(*this);
  try {
    selectors.TakeOwn(GetSelector(walk.type));
    if (ofEdge)
      QORMfBRepResolve::GetFacesToEdge(selectors.own, walk.resolution, 0, faces);
    else
      QORMfBRepResolve::GetFacesToVertex(selectors.own, walk.resolution, 0, faces);
  } catch (const QORThrown&) {
    selectors.Release();
    DumpFailure(__LINE__);
    throw;
  }
  return faces;
}

QORListValQORCell_var QORBRepAccessImpl::GetCellsOfDimension(const QORISpecObject_var& feature, int dimension,
                                                             QORMfBRepType type) {
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  return scope ? GetCellsOfDimension(scope, dimension, type) : QORListValQORCell_var();
}

QORListValQORCell_var QORBRepAccessImpl::GetCellsOfDimension(int dimension) {
  return GetCellsOfDimension(GetScope(), dimension, MfDefaultBRepType);
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBRepsOfDimension(QORBrpScope* scope, int dimension,
                                                                    QORMfBRepType type) {
  if (!scope || IsOfAnotherGraph(scope) || !CheckValidity()) return {};
  QORBRepAccessFactory* factory = GetFactory();
  QORBrpScope* resolution = GetResolutionScope(scope, 1);
  if (!factory || !resolution) return {};
  const double version = GetVersion();
  const auto cellsAs = [&](QORMfBRepAccessElementType first, QORMfBRepAccessElementType second) {
    Objects accesses;
    for (const QORCell_var& cell : GetCellsOfDimension(resolution, dimension, type)) {
      const QORTopology_var topology(cell.Get());
      QORIBRepAccess_var access =
          factory->GetBRep(topology, resolution, first, MfSelectRelimited, MfSelectInitReuse, version);
      if (!access && second != MfUndeterminedElement)
        access = factory->GetBRep(topology, resolution, second, MfSelectRelimited, MfSelectInitReuse, version);
      if (access) accesses.Append(access);
    }
    return accesses;
  };
  const auto as = [&](QORMfBRepAccessElementType element) { return cellsAs(element, MfUndeterminedElement); };
  Objects found;
  switch (QORDimensionTables::RecipeOf(QORDimensionTables::BReps::kRows, GetElementType(), topologyNode_ != nullptr,
                                       GetDimension(), dimension)) {
    case BRepRecipe::AsVertex:
      found = as(MfFVertexElement);
      break;
    case BRepRecipe::AsEdge:
      found = cellsAs(MfBorderREdgeElement, MfREdgeElement);
      break;
    case BRepRecipe::AsPlainEdge:
      found = as(MfREdgeElement);
      break;
    case BRepRecipe::AsFace:
      found = as(MfRSurElement);
      break;
    case BRepRecipe::AsWireEdge:
      found = as(MfWireREdgeElement);
      break;
    case BRepRecipe::Nodes:
      found = GetNodeBReps(resolution, type);
      break;
    case BRepRecipe::DefaultNodes:
      found = GetNodeBReps(resolution, MfDefaultBRepType);
      break;
    case BRepRecipe::Own:
      found = GetBReps(resolution, type);
      break;
    case BRepRecipe::Itself:
      found = Objects{QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this))};
      break;
    case BRepRecipe::Empty:
      break;
  }
  found.RemoveDuplicates();
  return found;
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBRepsOfDimension(const QORISpecObject_var& feature, int dimension,
                                                                    QORMfBRepType type) {
  QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(feature, 0);
  if (!scope) scope = GetScope();
  return scope ? GetBRepsOfDimension(scope, dimension, type) : Objects();
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBRepsOfDimension(int dimension) {
  return GetBRepsOfDimension(GetScope(), dimension, MfDefaultBRepType);
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNodeBReps(QORBrpScope* scope, QORMfBRepType type) {
  Objects accesses;
  if (!scope || IsOfAnotherGraph(scope) || !CheckValidity()) return accesses;
  const double version = GetVersion();
  QORBrpScope* resolution = GetResolutionScope(scope, 1);
  if (scope == resolution && GetDefaultBRepType(type) != MfFunctionalBRepType) {
    QORBRepAccessFactory* factory = GetFactory();
    if (!factory) return accesses;
    QORListPtrQORBrpObject nodes;
    GetNodes(nodes);
    const QORMfBRepAccessElementType asked = NodeElementType(GetElementType(), nodes.Size());
    for (QORBrpObject* node : nodes) {
      const QORIBRepAccess_var access = factory->GetBRep(node, scope, asked, MfSelectInitReuse, version);
      accesses.Append(access);
    }
    return accesses;
  }
  HeldSelectors selectors(*this);
  try {
    if (QORReportSelect* derived = selectors.Derive(type))
      QORMfBRepResolve::ResolveNodes(derived, scope, MfSelectInitReuseForDecode, version, accesses);
  } catch (const QORThrown& thrown) {
    selectors.Release();
    DumpFailure(__LINE__);
    thrown.Flush();
  }
  return accesses;
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNodeBReps(const QORISpecObject_var& feature, QORMfBRepType type) {
  QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(feature, 0);
  return scope ? GetNodeBReps(scope, type) : Objects();
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNodeBReps() { return GetNodeBReps(GetScope(), MfDefaultBRepType); }

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBReps(QORBrpScope* scope, QORMfBRepType type) {
  Objects accesses;
  if (!scope || !CheckValidity()) return accesses;
  QORBrpScope* resolution = GetResolutionScope(scope, 1);
  if (!resolution) return accesses;
  const double version = GetVersion();
  HeldSelectors selectors(*this);
  try {
    if (scope != resolution || GetDefaultBRepType(type) == MfFunctionalBRepType) {
      if (QORReportSelect* derived = selectors.Derive())
        QORMfBRepResolve::ResolveBRep(derived, scope, 1, MfSelectInitReuseForDecode, version, accesses);
    } else {
      selectors.TakeOwn(GetSelector());
      if (selectors.own)
        QORMfBRepResolve::ResolveBRep(selectors.own, resolution, 1, MfSelectInitReuseForDecode, version, accesses);
    }
  } catch (const QORThrown&) {
    selectors.Release();
    DumpFailure(__LINE__);
    throw;
  }
  accesses.RemoveDuplicates();
  return accesses;
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBReps(const QORISpecObject_var& feature, QORMfBRepType type) {
  QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(feature, 0);
  return scope ? GetBReps(scope, type) : Objects();
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetBReps() { return GetBReps(GetScope(), MfDefaultBRepType); }

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNodeAccesses() {
  Objects accesses;
  QORBRepAccessFactory* factory = GetFactory();
  QORBrpScope* scope = GetScope();
  if (!factory || !scope) return accesses;
  QORListPtrQORBrpObject nodes;
  GetNodes(nodes);
  for (QORBrpObject* node : nodes) {
    const QORIBRepAccess_var access =
        factory->DecodeNodeInScope(node, scope, QORCell_var(), MfUndeterminedElement, MfSelectInitReuseForDecode);
    accesses.Append(access);
  }
  return accesses;
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNeighbourFaces(QORBrpScope* scope, QORRawCollint& counts,
                                                                  QORMfBRepType type) {
  Objects faces;
  if (!scope || IsOfAnotherGraph(scope) || !CheckValidity()) return faces;
  QORBrpScope* resolution = GetResolutionScope(scope, 1);
  const auto counted = [&](const Objects& found) {
    faces.Append(found);
    counts.Append(found.Size());
  };
  const auto boundedInScope = [&] {
    return QORMfTopoServices::GetBoundedCells(AsObjects(GetBRepCells(scope, type)), QORMfGNServices::GetBody(scope));
  };
  const QORMfBRepAccessElementType element = GetElementType();
  if (topologyNode_) {
    if (element == MfRSurElement)
      counted(AsObjects(GetBRepCells(resolution, type)));
    else if (element == MfBorderREdgeElement)
      counted(boundedInScope());
    else if (element == MfVolumeElement || element == MfDomainElement)
      counted(AsObjects(GetCellsOfDimension(scope, QORCellDimension::Face, type)));
    return faces;
  }
  if (!resolution) return faces;
  HeldSelectors selectors(*this);
  try {
    if (scope == resolution && GetDefaultBRepType(type) != MfFunctionalBRepType) {
      switch (element) {
        case MfRSurElement:
          counted(AsObjects(GetBRepCells(resolution, type)));
          break;
        case MfREdgeElement:
          selectors.TakeOwn(GetSelector(type));
          QORMfBRepResolve::GetFacesToEdge(selectors.own, resolution, faces, counts);
          break;
        case MfFVertexElement:
          selectors.TakeOwn(GetSelector(type));
          QORMfBRepResolve::GetFacesToVertex(selectors.own, resolution, faces, counts);
          break;
        case MfBorderREdgeElement:
          counted(boundedInScope());
          break;
        case MfVolumeElement:
        case MfDomainElement:
          counted(AsObjects(GetCellsOfDimension(scope, QORCellDimension::Face, type)));
          break;
        default:
          break;
      }
    } else {
      QORReportSelect* derived = selectors.Derive();
      switch (element) {
        case MfRSurElement:
          counted(AsObjects(GetBRepCells(scope, type)));
          break;
        case MfREdgeElement:
          if (derived) QORMfBRepResolve::GetFacesToEdge(derived, scope, faces, counts);
          break;
        case MfFVertexElement:
          if (derived) QORMfBRepResolve::GetFacesToVertex(derived, scope, faces, counts);
          break;
        case MfBorderREdgeElement:
          counted(boundedInScope());
          break;
        default:
          break;
      }
    }
  } catch (const QORThrown& thrown) {
    selectors.Release();
    DumpFailure(__LINE__);
    thrown.Flush();
  }
  return faces;
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNeighbourFaces(const QORISpecObject_var& feature,
                                                                  QORRawCollint& counts) {
  QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(feature, 0);
  return scope ? GetNeighbourFaces(scope, counts, MfDefaultBRepType) : Objects();
}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetNeighbourFaces(QORRawCollint& counts) {
  return GetNeighbourFaces(GetScope(), counts, MfDefaultBRepType);
}

int QORBRepAccessImpl::GetGeometries(QORBrpScope* scope, QORMfBRepType type, QORListValQORBaseUnknown_var& list) {
  if (!scope || IsOfAnotherGraph(scope)) return 0;
  const QORListValQORCell_var cells = GetBRepCells(scope, type);
  for (const QORCell_var& cell : cells) list.Append(QORMfTopoServices::GetCellGeometry(cell));
  return cells.Size();
}

int QORBRepAccessImpl::GetGeometries(const QORISpecObject_var& feature, QORMfBRepType type,
                                     QORListValQORBaseUnknown_var& list) {
  QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(feature, 0);
  return scope ? GetGeometries(scope, type, list) : 0;
}

int QORBRepAccessImpl::GetGeometries(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& list) {
  return GetGeometries(feature, MfDefaultBRepType, list);
}

int QORBRepAccessImpl::GetGeometries(QORListValQORBaseUnknown_var& list) {
  return GetGeometries(GetScope(), MfDefaultBRepType, list);
}

QORBody_var QORBRepAccessImpl::CreateInternalBody(QORBrpScope* scope, QORMfBRepType type) {
  if (!scope) return {};
  QORListValQORCell_var cells;
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var domains;
  GetCells(scope, type, cells, orientations, domains);
  const QORGeoFactory_var factory = GetGeoFactory();
  if (!factory) return {};
  int axisSystemCode = 0, orientationMark = 0;
  return QORMfTopoServices::CreateInternalBody(factory.Get(), QORMfGNServices::GetBody(scope), AsObjects(cells),
                                               orientations, domains, axisSystemCode, orientationMark,
                                               MFBRepVersion_CURRENT, nullptr);
}

QORBody_var QORBRepAccessImpl::CreateInternalBody(const QORISpecObject_var& feature, QORMfBRepType type) {
  QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(feature, 0);
  return scope ? CreateInternalBody(scope, type) : QORBody_var();
}

QORBody_var QORBRepAccessImpl::CreateInternalBody() { return CreateInternalBody(GetScope(), MfDefaultBRepType); }

bool QORBRepAccessImpl::IsInScope(QORBrpScope* scope) {
  if (!scope) return false;
  if (topologyNode_) return QORMfGNServices::IsInScope(topologyNode_.Get(), scope) != 0;
  QORListPtrQORBrpObject nodes;
  GetNodes(nodes);
  if (nodes.IsEmpty()) return false;
  for (QORBrpObject* node : nodes)
    if (node && !QORMfGNServices::IsInScope(node, scope)) return false;
  return true;
}

bool QORBRepAccessImpl::IsInScope(const QORISpecObject_var& feature) {
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  return scope && IsInScope(scope);
}

QORTopology_var QORBRepAccessImpl::GetFirstTopology() {
  if (QORTopology_var topology = GetTopology()) return topology;
  if (topologyNode_) {
    QORListValQORBaseUnknown_var objects;
    QORMfGNServices::GetAssociatedObject(topologyNode_.Get(), objects);
    return objects.IsEmpty() ? QORTopology_var() : As<QORTopology>(objects[1]);
  }
  const QORListValQORCell_var cells = GetBRepCells();
  return cells.IsEmpty() ? QORTopology_var() : QORTopology_var(cells[1].Get());
}

QORTopology_var QORBRepAccessImpl::GetTopologyInScope(QORBrpScope* scope) {
  if (!scope) return {};
  if (scope == GetResolutionScope(scope, 1)) return GetFirstTopology();
  const auto firstObjectOf = [](QORBrpObject* node) {
    QORListValQORBaseUnknown_var objects;
    if (node) QORMfGNServices::GetAssociatedObject(node, objects);
    return objects.IsEmpty() ? QORTopology_var() : As<QORTopology>(objects[1]);
  };
  if (topologyNode_ && QORMfGNServices::IsInScope(topologyNode_.Get(), scope))
    return firstObjectOf(topologyNode_.Get());
  const auto descendants = GetDescendantAccesses(scope, 2, 2);
  if (descendants.IsEmpty() || !descendants[1]) return {};
  if (topologyNode_) return firstObjectOf(descendants[1]->GetTopologyNode());
  const QORListValQORCell_var cells = descendants[1]->GetBRepCells();
  return cells.IsEmpty() ? QORTopology_var() : QORTopology_var(cells[1].Get());
}
