// What lies around the sub-element a B-rep feature names: the faces beside an edge or around a vertex, the
// edges that bound a face, the face accesses near it, its card, the sharpness and orientations of an edge,
// and the sketch elements a face comes from. Each kind answers those that make sense for its sub-element;
// the base answers empty.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORListMembership.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBorderRedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDomain.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFsur.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFvertex.h"
#include "Kivaform/QORZvrBrepAccess/QORMfRedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfRsur.h"
#include "Kivaform/QORZvrBrepAccess/QORMfVolume.h"
#include "Kivaform/QORZvrBrepAccess/QORMfWireRedge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

/// The select-init mode of the face accesses: reuse accesses, decode what is missing.
constexpr QORMfBRepSelectInitMode kAccessInitMode = static_cast<QORMfBRepSelectInitMode>(3);

constexpr int kEdgeCard = 2;
constexpr int kFaceCard = 1;

/// The feature's selector for a scope, given back on every path.
class HeldSelector : public QORZvrHandedSelector {
 public:
  // The selector is fetched here and held by the base, so this object must outlive each use of the
  // raw pointer that Get() returns.
  HeldSelector(QORMfBRep& feature, QORBrpScope* scope) : QORZvrHandedSelector(feature, feature.GetSelector(scope)) {}
};

/// Runs a query that fills `list`; an error of the host's error class empties it before passing on.
template <class Query>
void FilledOrEmptied(QORListValQORBaseUnknown_var& list, Query&& query) {
  try {
    query();
  } catch (const QORThrown& thrown) {
    // Only a family error empties the list, but the exception is rethrown in either case, so a
    // caller of the query never takes a failure for an empty answer.
    if (QORMfFamilyErrors::IsFamilyError(thrown)) list.RemoveAll();
    throw;
  }
}

/// The scope in which the feature resolves for `feature`, null when none or when it is a foreign one.
QORBrpScope* CheckedResolutionScope(QORMfBRep& brep, const QORISpecObject_var& feature) {
  QORBrpScope* scope = brep.GetResolutionScope(feature);
  // A scope that fails the container check is reported like a missing one, which lets callers test
  // for null alone.
  return scope && SUCCEEDED(brep.CheckScopeContainer(scope)) ? scope : nullptr;
}

// ---- Edges --------------------------------------------------------------------------------------------

QORListValQORBaseUnknown_var EdgeFacesInScope(QORMfBRep& edge, QORBrpScope* scope, int side) {
  QORListValQORBaseUnknown_var faces;
  // A missing scope or one of a foreign container is no error here: the answer is an empty list,
  // and no selector is asked for.
  if (!scope || FAILED(edge.CheckScopeContainer(scope))) return faces;
  FilledOrEmptied(faces, [&] {
    HeldSelector selector(edge, scope);
    // GetSelector may give nothing for this scope; the list then stays empty.
    if (selector.Get()) QORMfBRepResolve::GetFacesToEdge(selector.Get(), scope, side, faces);
  });
  return faces;
}

/// The cells of the feature in the scope of `feature`; `strict` refuses an element that is not a cell.
QORListValQORBaseUnknown_var OwnCells(QORMfBRep& brep, const QORISpecObject_var& feature, bool strict) {
  QORListValQORBaseUnknown_var cells;
  FilledOrEmptied(cells, [&] {
    QORListValQORBaseUnknown_var resolved;
    // Resolution may give elements that are not cells, so the result goes into a list of its own
    // and is filtered below.
    brep.Resolve(feature, resolved, 0);
    for (const QORBaseUnknown_var& element : resolved) {
      // Of three resolved elements whose second is no cell, a strict call throws at the second,
      // while a lenient call returns the first and third in their order.
      if (CellOf(element))
        cells.Append(element);
      else if (strict)
        QORThrowNullHandle(QORCell::InterfaceName());
    }
  });
  return cells;
}

// Cells and orientations are filled by one resolve call, made with the feature's own resolve mode,
// so the two lists have to be read together. Without a scope or a selector both are left as they
// were on entry, which for the cells means empty.
QORListValQORBaseUnknown_var EdgeOrientations(QORMfBRep& edge, const QORISpecObject_var& feature,
                                              QORRawCollint& orientations) {
  QORListValQORBaseUnknown_var cells;
  QORBrpScope* scope = edge.GetResolutionScope(feature);
  if (scope) {
    if (FAILED(edge.CheckScopeContainer(scope))) return cells;
    FilledOrEmptied(cells, [&] {
      HeldSelector selector(edge, scope);
      // The resolve call also delivers domains; they are needed for its signature and dropped
      // here.
      QORListValQORBaseUnknown_var domains;
      if (selector.Get())
        QORMfBRepResolve::ResolveEdgeOrientations(selector.Get(), scope, edge.GetBRepResolveMode(), cells, orientations,
                                                  domains);
    });
  }
  // Only a call without a feature delegates geometry, taking it from the first cell. These lists
  // count from 1, so Size() > 0 is enough to make cells[1] valid.
  if (!feature && cells.Size() > 0) edge.AddDelegationFromObject(As<QORCell>(cells[1]));
  return cells;
}

// Without a scope or a selector the question can't be put to the resolver, and the fixed value 2
// is the answer. Otherwise the resolver's own verdict is passed on unchanged.
QORMfSharpnessType EdgeSharpness(QORMfBRep& edge, const QORISpecObject_var& feature) {
  QORBrpScope* scope = edge.GetResolutionScope(feature);
  if (!scope) return static_cast<QORMfSharpnessType>(2);
  HeldSelector selector(edge, scope);
  if (!selector.Get()) return static_cast<QORMfSharpnessType>(2);
  return QORMfBRepResolve::IsSharp(selector.Get(), scope);
}

/// The face accesses that the resolution of the feature's nodes gives; `card` < 0 takes no card index.
QORListValQORBaseUnknown_var NodeFaces(QORMfBRep& brep, const QORISpecObject_var& feature, int card) {
  QORListValQORBaseUnknown_var faces;
  QORBrpScope* scope = CheckedResolutionScope(brep, feature);
  if (!scope) return faces;
  // Features from MFBRepVersion_KVL15 on have their accesses made in the current access version;
  // older ones ask for the unknown version, so their stored B-rep version decides how the nodes
  // are resolved.
  const double version =
      brep.GetBRepVersion() >= MFBRepVersion_KVL15 ? BRepAccessVersion_CURRENT : BRepAccessVersion_UNKNOWN;
  QORListValQORBaseUnknown_var accesses;
  FilledOrEmptied(faces, [&] {
    HeldSelector selector(brep, scope);
    if (!selector.Get()) return;
    // A negative card selects the overload that has no card argument, rather than being passed on
    // as an index. The face kinds call with -1 for this reason; edges and vertices pass on what
    // their caller gave.
    if (card < 0)
      QORMfBRepResolve::ResolveNodes(selector.Get(), scope, kAccessInitMode, version, accesses);
    else
      QORMfBRepResolve::ResolveNodes(selector.Get(), scope, card, kAccessInitMode, version, accesses);
  });
  // Resolving nodes can give accesses of other kinds and null entries; only those that answer
  // QORIRSur are kept, in the order they came.
  for (const QORBaseUnknown_var& access : accesses)
    if (access && As<QORIRSur>(access)) faces.Append(access);
  return faces;
}

// ---- Faces --------------------------------------------------------------------------------------------

/// The edges that bound the faces, each once, in the body of the feature's scope.
QORListValQORBaseUnknown_var BoundingEdges(QORMfBRep& brep, const QORISpecObject_var& feature,
                                           const QORListValQORBaseUnknown_var& faces) {
  QORListValQORBaseUnknown_var edges;
  QORBrpScope* scope = brep.GetResolutionScope(feature);
  // Without a scope the body is a null handle, and the faces are still asked for their bounds with
  // it.
  const QORBody_var body = scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
  for (const QORBaseUnknown_var& face : faces) {
    if (!face) continue;
    // Each face is asked alone, in a list of one, and its edges are merged into the result. Two
    // faces of four edges each that share one edge give 4 + 4 - 1 = 7 edges.
    QORListValQORBaseUnknown_var one;
    one.Append(face);
    AppendOnce(edges, QORMfTopoServices::GetBoundaryCells(one, body));
  }
  return edges;
}

}  // namespace

// ---- Relimited edge -----------------------------------------------------------------------------------------

QORListValQORBaseUnknown_var QORMfRedge::GetFaces(QORBrpScope* scope, int side) {
  return EdgeFacesInScope(*this, scope, side);
}
// Finds the scope for the feature, then leaves the container check and the selector to the
// overload that takes a scope. No scope gives an empty list.
QORListValQORBaseUnknown_var QORMfRedge::GetFaces(const QORISpecObject_var& feature, int side) {
  QORBrpScope* scope = GetResolutionScope(feature);
  return scope ? GetFaces(scope, side) : QORListValQORBaseUnknown_var();
}
// Passes an empty feature handle, so GetResolutionScope chooses the scope. The other overloads
// without a feature in these classes work the same way.
QORListValQORBaseUnknown_var QORMfRedge::GetFaces(int side) { return GetFaces(QORISpecObject_var(), side); }
// Strict: an element that resolves to something other than a cell raises an error, where
// QORMfFedge passes over it.
QORListValQORBaseUnknown_var QORMfRedge::GetEdges(const QORISpecObject_var& feature) {
  return OwnCells(*this, feature, true);
}
QORListValQORBaseUnknown_var QORMfRedge::GetEdgeOrientations(const QORISpecObject_var& feature,
                                                             QORRawCollint& orientations) {
  return EdgeOrientations(*this, feature, orientations);
}
// Having no feature, this overload is the one through which EdgeOrientations also delegates the
// first cell to the edge; the overload with a real feature leaves the delegation alone.
QORListValQORBaseUnknown_var QORMfRedge::GetEdgeOrientations(QORRawCollint& orientations) {
  return EdgeOrientations(*this, QORISpecObject_var(), orientations);
}
QORMfSharpnessType QORMfRedge::IsSharp(const QORISpecObject_var& feature) { return EdgeSharpness(*this, feature); }
// `card` goes through as it is, so a negative value here also asks for the faces without a card
// index.
QORListValQORBaseUnknown_var QORMfRedge::GetRSurs(const QORISpecObject_var& feature, int card) {
  return NodeFaces(*this, feature, card);
}
QORListValQORBaseUnknown_var QORMfRedge::GetRSurs(int card) { return GetRSurs(QORISpecObject_var(), card); }
int QORMfRedge::GetCard() { return kEdgeCard; }

// ---- Functional edge ----------------------------------------------------------------------------------------

QORListValQORBaseUnknown_var QORMfFedge::GetFaces(QORBrpScope* scope, int side) {
  return EdgeFacesInScope(*this, scope, side);
}
QORListValQORBaseUnknown_var QORMfFedge::GetFaces(const QORISpecObject_var& feature, int side) {
  QORBrpScope* scope = GetResolutionScope(feature);
  return scope ? GetFaces(scope, side) : QORListValQORBaseUnknown_var();
}
QORListValQORBaseUnknown_var QORMfFedge::GetFaces(int side) { return GetFaces(QORISpecObject_var(), side); }
// Lenient, unlike QORMfRedge: elements that are not cells are left out, so the list can be shorter
// than what was resolved.
QORListValQORBaseUnknown_var QORMfFedge::GetEdges(const QORISpecObject_var& feature) {
  return OwnCells(*this, feature, false);
}
QORListValQORBaseUnknown_var QORMfFedge::GetEdgeOrientations(const QORISpecObject_var& feature,
                                                             QORRawCollint& orientations) {
  return EdgeOrientations(*this, feature, orientations);
}
QORListValQORBaseUnknown_var QORMfFedge::GetEdgeOrientations(QORRawCollint& orientations) {
  return EdgeOrientations(*this, QORISpecObject_var(), orientations);
}
QORMfSharpnessType QORMfFedge::IsSharp(const QORISpecObject_var& feature) { return EdgeSharpness(*this, feature); }
// Takes the accesses from the feature's own GetBRepNodes and keeps the faces, where QORMfRedge
// resolves the nodes through NodeFaces. A change to NodeFaces therefore doesn't reach this kind.
QORListValQORBaseUnknown_var QORMfFedge::GetRSurs(const QORISpecObject_var& feature, int card) {
  QORListValQORBaseUnknown_var faces;
  // The scope is looked up only to answer empty early when there is none; GetBRepNodes receives
  // the feature, not this scope.
  if (!GetResolutionScope(feature)) return faces;
  for (const QORBaseUnknown_var& access : GetBRepNodes(feature, card))
    if (access && As<QORIRSur>(access)) faces.Append(access);
  return faces;
}
QORListValQORBaseUnknown_var QORMfFedge::GetRSurs(int card) { return GetRSurs(QORISpecObject_var(), card); }
int QORMfFedge::GetCard() { return kEdgeCard; }

// ---- Faces --------------------------------------------------------------------------------------------------

namespace {

// Resolves in a given scope and drops what is not a cell, without raising. Nothing in it is
// particular to faces: QORMfVolume uses it to get its volume cells.
QORListValQORBaseUnknown_var FaceCellsInScope(QORMfBRep& face, QORBrpScope* scope) {
  QORListValQORBaseUnknown_var cells;
  FilledOrEmptied(cells, [&] {
    QORListValQORBaseUnknown_var resolved;
    face.Resolve(scope, resolved, 0);
    for (const QORBaseUnknown_var& element : resolved)
      if (CellOf(element)) cells.Append(element);
  });
  return cells;
}

}  // namespace

// The faces of a face are its own cells, so the side argument has no meaning and is ignored.
QORListValQORBaseUnknown_var QORMfRsur::GetFaces(QORBrpScope* scope, int) { return FaceCellsInScope(*this, scope); }
// Strict, while the overload by scope drops elements that are not cells: the same face can raise
// an error here and give a shorter list there.
QORListValQORBaseUnknown_var QORMfRsur::GetFaces(const QORISpecObject_var& feature, int) {
  return OwnCells(*this, feature, true);
}
QORListValQORBaseUnknown_var QORMfRsur::GetFaces(int) { return GetFaces(QORISpecObject_var(), 0); }
// Works in two steps, first the face's own cells, then their bounds, so an error while resolving
// the face passes straight through.
QORListValQORBaseUnknown_var QORMfRsur::GetEdges(const QORISpecObject_var& feature) {
  return BoundingEdges(*this, feature, GetFaces(feature, 0));
}
// Ignores the card and passes -1, which makes NodeFaces resolve without a card index.
QORListValQORBaseUnknown_var QORMfRsur::GetRSurs(const QORISpecObject_var& feature, int) {
  return NodeFaces(*this, feature, -1);
}
// The card is handed on only to fit the signature; the overload it reaches does not read it.
QORListValQORBaseUnknown_var QORMfRsur::GetRSurs(int card) { return GetRSurs(QORISpecObject_var(), card); }
int QORMfRsur::GetCard() { return kFaceCard; }
// The utility works on the QORIMfBRep interface of this feature and fills the list; if it adds
// nothing, the answer is an empty list.
QORListValQORBaseUnknown_var QORMfRsur::GetSketchElements() {
  QORListValQORBaseUnknown_var elements;
  QORMfBRepUtils::GetSketchElement(As<QORIMfBRep>(this), elements);
  return elements;
}

// Answers like QORMfRsur and through the same helpers, so a change to one of those helpers changes
// both face kinds.
QORListValQORBaseUnknown_var QORMfFsur::GetFaces(QORBrpScope* scope, int) { return FaceCellsInScope(*this, scope); }
QORListValQORBaseUnknown_var QORMfFsur::GetFaces(const QORISpecObject_var& feature, int) {
  return OwnCells(*this, feature, true);
}
QORListValQORBaseUnknown_var QORMfFsur::GetFaces(int) { return GetFaces(QORISpecObject_var(), 0); }
QORListValQORBaseUnknown_var QORMfFsur::GetEdges(const QORISpecObject_var& feature) {
  return BoundingEdges(*this, feature, GetFaces(feature, 0));
}
QORListValQORBaseUnknown_var QORMfFsur::GetRSurs(const QORISpecObject_var& feature, int) {
  return NodeFaces(*this, feature, -1);
}
QORListValQORBaseUnknown_var QORMfFsur::GetRSurs(int card) { return GetRSurs(QORISpecObject_var(), card); }
int QORMfFsur::GetCard() { return kFaceCard; }
QORListValQORBaseUnknown_var QORMfFsur::GetSketchElements() {
  QORListValQORBaseUnknown_var elements;
  QORMfBRepUtils::GetSketchElement(As<QORIMfBRep>(this), elements);
  return elements;
}

// ---- Vertex -------------------------------------------------------------------------------------------------

QORListValQORBaseUnknown_var QORMfFvertex::GetFaces(QORBrpScope* scope, int card) {
  QORListValQORBaseUnknown_var faces;
  // Same rule as for edges: a null or foreign scope answers empty instead of raising.
  if (!scope || FAILED(CheckScopeContainer(scope))) return faces;
  FilledOrEmptied(faces, [&] {
    HeldSelector selector(*this, scope);
    QORMfBRepResolve::GetFacesToVertex(selector.Get(), scope, card, faces);
  });
  return faces;
}
// The card passes through to the overload by scope, which alone checks the container and holds the
// selector.
QORListValQORBaseUnknown_var QORMfFvertex::GetFaces(const QORISpecObject_var& feature, int card) {
  QORBrpScope* scope = GetResolutionScope(feature);
  return scope ? GetFaces(scope, card) : QORListValQORBaseUnknown_var();
}
QORListValQORBaseUnknown_var QORMfFvertex::GetFaces(int card) { return GetFaces(QORISpecObject_var(), card); }
QORListValQORBaseUnknown_var QORMfFvertex::GetEdges(const QORISpecObject_var& feature) {
  // The edges at a vertex are not resolved directly: they are the common neighbours of the faces
  // around it, in the body of the same scope. Card 0 is used to ask for those faces.
  const QORListValQORBaseUnknown_var faces = GetFaces(feature, 0);
  // With no faces there is nothing to be a neighbour of, so the scope and body are not looked up.
  if (faces.IsEmpty()) return {};
  QORBrpScope* scope = GetResolutionScope(feature);
  return QORMfTopoServices::GetCommonNeighbors(faces, scope ? QORMfGNServices::GetBody(scope) : QORBody_var());
}
QORListValQORBaseUnknown_var QORMfFvertex::GetRSurs(const QORISpecObject_var& feature, int card) {
  return NodeFaces(*this, feature, card);
}
QORListValQORBaseUnknown_var QORMfFvertex::GetRSurs(int card) { return GetRSurs(QORISpecObject_var(), card); }

// ---- Volume, domain and border edge ------------------------------------------------------------------------

namespace {

/// The faces that bound each volume cell of `cells` in the body.
QORListValQORBaseUnknown_var VolumeFaces(const QORListValQORBaseUnknown_var& cells, const QORBody_var& body) {
  QORListValQORBaseUnknown_var faces;
  for (const QORBaseUnknown_var& cell : cells) {
    // Entries that are not cells are skipped, so a list that mixes kinds still gives the faces of
    // its cells.
    if (!CellOf(cell)) continue;
    QORListValQORBaseUnknown_var one;
    one.Append(cell);
    // A face that bounds two of the volume cells is met twice but kept once.
    AppendOnce(faces, QORMfTopoServices::GetBoundaryCells(one, body));
  }
  return faces;
}

// Turns a missing scope into a null body, which spares callers a test before GetBody.
QORBody_var BodyOfScope(QORBrpScope* scope) { return scope ? QORMfGNServices::GetBody(scope) : QORBody_var(); }

}  // namespace

// Both lookups use the same scope: it resolves the volume cells, and its body is where their faces
// are sought.
QORListValQORBaseUnknown_var QORMfVolume::GetFaces(QORBrpScope* scope, int) {
  return VolumeFaces(FaceCellsInScope(*this, scope), BodyOfScope(scope));
}
QORListValQORBaseUnknown_var QORMfVolume::GetFaces(const QORISpecObject_var& feature, int) {
  // The cells come from a strict resolution, so a volume that resolves to something other than
  // cells raises an error before its faces are looked for.
  return VolumeFaces(OwnCells(*this, feature, true), BodyOfScope(GetResolutionScope(feature)));
}
QORListValQORBaseUnknown_var QORMfVolume::GetFaces(int) { return GetFaces(QORISpecObject_var(), 0); }
// Goes down twice, from volume cells to faces and from faces to edges. A box gives 6 faces with 4
// edges each, 24 in all, and as each edge lies on two faces 12 remain.
QORListValQORBaseUnknown_var QORMfVolume::GetEdges(const QORISpecObject_var& feature) {
  return BoundingEdges(*this, feature, GetFaces(feature, 0));
}

QORListValQORBaseUnknown_var QORMfDomain::GetFaces(int) { return GetFaces(QORISpecObject_var(), 0); }

QORListValQORBaseUnknown_var QORMfBorderRedge::GetFaces(const QORISpecObject_var& feature, int side) {
  QORListValQORBaseUnknown_var faces;
  // Only side 0 has an answer for a border edge; another value returns empty before any cell is
  // fetched.
  if (side != 0) return faces;
  try {
    const QORListValQORBaseUnknown_var cells = GetCells(feature);
    // An edge without cells leaves the scope null, and through it the body, so the search below is
    // skipped.
    QORBrpScope* scope = cells.IsEmpty() ? nullptr : GetResolutionScope(feature);
    const QORBody_var body = BodyOfScope(scope);
    if (body)
      for (const QORBaseUnknown_var& face : QORMfTopoServices::GetBoundedCells(cells, body))
        if (CellOf(face)) faces.Append(face);
  } catch (const QORThrown& thrown) {
    // The faces found before the error are the answer.
    if (!thrown->IsAKindOf("QORError")) throw;
    // Only a QORError gets this far. It is flushed because it ends here and is not passed on to
    // the caller.
    thrown.Flush();
  }
  return faces;
}
QORListValQORBaseUnknown_var QORMfBorderRedge::GetFaces(int side) { return GetFaces(QORISpecObject_var(), side); }

// ---- Wire edge ----------------------------------------------------------------------------------------------

QORListValQORBaseUnknown_var QORMfWireRedge::GetEdges(const QORISpecObject_var& feature) { return GetCells(feature); }
