// The resolutions of an intersection edge that do without the general face-against-face intersection: the
// border edges of a split feature, the simplified intersection of the two faces bordering one edge, and the
// simple edge that a B-rep feature or explicit cells designate.

#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORPGMTopologicalBasic.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/FindBRepAccessSpecific.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectResolve.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoResolve.h"
#include "Kivaform/QORZvrBrepAccess/src/QORStopCode.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfConnectedGroups.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

// The stop codes keep to one range per resolution, helpers included: 9001 to 9099 for the split
// borders, 9101 to 9199 for the simple edge and 9301 to 9399 for the simplified intersection. A
// new code must be unique within its range, or a failure can no longer be traced to one test.
constexpr QORTrail kSplitTrail{"QORMfIntersectResolve::AretesBordSplit"};
constexpr QORTrail kSimplifiedTrail{"QORMfIntersectResolve::ResolveIntersectionSimplified"};
constexpr QORTrail kSimpleTrail{"QORMfIntersectResolve::ResolveSimpleEdge"};

/// The switch values of these resolutions, read once a process.
struct Switches {
  // From 2 upwards, ancestry is looked up through node locations; below 2 it goes through
  // GetAncestors. At 0, Classify also ignores the tolerance.
  int simplifiedLevel = 2;
  // Above 0, Classify accepts a face that descends from both operands, provided the other face
  // descends from exactly one.
  int simplifiedTolerance = 0;
  // With 0, the simple edge takes the first bounded cell whatever the version. With 1, the version
  // decides. From 2 upwards, the first bordering face is kept.
  int borderedFacesMode = 1;
  int oldTangentEdgeOrientation = 1;
  int orientationFix = 0;
};

// The function-local static is initialised once, even when threads race for it, and the reference
// stays valid afterwards. A flag changed later in the process has no effect here.
const Switches& CachedSwitches() {
  static const Switches switches = [] {
    Switches read;
    const int simplified = QORMfBRepFLAGS::SEMANTIC_EDGE_SIMPLIFIED();
    // Two settings share one flag: the units digit is the level and the tens digit the tolerance.
    // A value of 12 gives level 2 and tolerance 1.
    read.simplifiedLevel = simplified % 10;
    read.simplifiedTolerance = (simplified / 10) % 10;
    read.borderedFacesMode = QORMfBRepFLAGS::SEMANTIC_EDGE_GETBORDEREDFACES();
    read.oldTangentEdgeOrientation = QORMfBRepFLAGS::SEMANTIC_EDGE_ORIENTATION_OLD_TGTEDGE();
    read.orientationFix = QORMfBRepFLAGS::ZVR_SEMANTIC_EDGE_ORIENTATION_R22SP5_FIX();
    return read;
  }();
  return switches;
}

/// Below it, the problem of a split feature in another naming graph is not told to the caller.
constexpr int kNonFatalProblemConfiguration = 8;

using QORStopCode::FailureLeaving;

/// The orientation of the edge in the shell of the face: its side in the face times the face's orientation
/// in its shell. 0 when the edge does not border the face.
int OrientationInShell(const QORBody* body, const QOREdge* edge, const QORFace* face, int faceOrientation) {
  QORListPtrQORFace faces;
  QORRawCollint sides;
  // The faces and their sides come back as parallel lists, so a face's position also indexes its
  // side.
  QORPGMTopTools::GetBorderedFaces(body, edge, faces, sides, 1);
  const int position = faces.Locate(const_cast<QORFace*>(face));
  if (position == 0) return 0;
  // Only -1 reverses the side; any other face orientation, 0 included, counts as 1. A side of -1
  // in a face oriented -1 gives 1, and in a face oriented 1 it gives -1.
  return sides[position] * (faceOrientation == -1 ? -1 : 1);
}

/// The number of connected sets that the edges make: two edges touch when they share a vertex.
int CountConnectedSets(const QORBody* body, const std::vector<QOREdge*>& edges) {
  // Edges that share no vertex directly still fall into one set when others link them. Edges A-B,
  // B-C and D-E make two sets.
  return QORMfCountConnectedGroups(edges, [&](const QOREdge* first, const QOREdge* second) {
    const QORListPtrQORVertex around = body->GetEdgeVertices(second);
    for (QORVertex* vertex : body->GetEdgeVertices(first))
      if (around.Locate(vertex)) return true;
    return false;
  });
}

}  // namespace

// ---- Border edges of a split feature -----------------------------------------------------------------------

HRESULT QORMfIntersectResolve::AretesBordSplit(int, const QORISpecObject_var& split, QORBrpScope* scope,
                                               QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                               QORListValQORBaseUnknown_var& shells, int& problem) {
  // Of all the failures below, only 9051 can set a problem, so a caller may get a failure with the
  // problem still 0.
  problem = 0;
  return FailureLeaving(kSplitTrail, 9099, [&]() -> int {
    if (!scope) return 9001;
    if (!split) return 9002;
    QORBrpScope* own = QORMfGNServices::GetScope(split, nullptr, 0);
    if (!own) return 9003;
    QORListPtrQORBrpObject collected;
    // Only type 0 nodes that belong to the split's own scope are collected; nodes that the scope
    // lists but another scope owns are passed over.
    for (QORBrpObject* node : own->GetNodes(QORBrpScope::Cells)) {
      if (!node) return 9004;
      if (node->GetNodeType() != 0) continue;
      if (!node->GetScope()) return 9005;
      if (node->GetScope() == own) collected.Append(node);
    }
    // The first collected node stands for all of them in the graph test. With nothing collected
    // the test is skipped, and the method ends in success with nothing appended, if the scope has
    // a body.
    if (!collected.IsEmpty() && collected[1]->GetGraph() != scope->GetGraph()) {
      if (QORMfBRepFLAGS::SEMANTIC_EDGE_RATTRAP_NONFATAL_CONFIGURATION() >= kNonFatalProblemConfiguration) problem = 4;
      return 9051;
    }
    QORListPtrQORBrpObject used;
    // When the resolution runs in the split's own scope the nodes serve as they are. Otherwise
    // each is carried over by its location, which may yield no node or several in the target
    // scope.
    if (scope == own) {
      used = collected;
    } else {
      for (QORBrpObject* node : collected) {
        if (!node) return 9006;
        const QORBrpLocation_var location = QORBrpLocation::OfNode(node, 2);
        // A node without a location is dropped silently and is no failure, so fewer edges may come
        // back than the split has.
        if (location)
          for (QORBrpObject* located : location->Locate(*scope)) used.Append(located);
      }
    }
    QORListValQORBaseUnknown_var candidates;
    for (QORBrpObject* node : used) {
      if (!node) return 9007;
      for (const QORBaseUnknown_var& object : node->GetAssociatedObjects()) {
        if (!object) return 9008;
        candidates.Append(object);
      }
    }
    const QORBody_var body = QORMfGNServices::GetBody(scope);
    if (!body) return 9009;
    for (const QORBaseUnknown_var& candidate : candidates) {
      QORCell* cell = CellOf(candidate);
      if (!cell) return 9010;
      // A node may be associated with cells of other dimensions; these are skipped, not refused.
      if (cell->GetDimension() != QORCellDimension::Edge) continue;
      auto* edge = dynamic_cast<QOREdge*>(cell);
      if (!edge) return 9011;
      // The first cell that the edge bounds serves as the reference face: both the shell and the
      // orientation are taken from it, so the two agree.
      const QORListPtrQORCell bounded = QORPGMTopologicalBasic::GetBnddCells(edge, body.Get());
      auto* face = bounded.IsEmpty() ? nullptr : dynamic_cast<QORFace*>(bounded[1]);
      if (!face) return 9012;
      int faceOrientation = 0;
      QORDomain* shell = QORPGMTopTools::GetShell(body.Get(), face, &faceOrientation);
      if (!shell) return 9013;
      // The three lists grow together, and only once every test on this candidate has passed, so
      // the entries added here match by position. A failure on a later candidate leaves the
      // earlier entries in place.
      cells.Append(candidate);
      orientations.Append(OrientationInShell(body.Get(), edge, face, faceOrientation));
      shells.Append(QORBaseUnknown_var(shell));
    }
    return 0;
  });
}

// ---- Simplified intersection -------------------------------------------------------------------------------

namespace {

/// The one ancestor in the reference scope of a face's node; 0 when found, else the failure code (and the
/// problem code set when the face has none).
int FindAncestor(QORBrpObject* node, QORBrpScope* reference, int level, QORBrpObject*& ancestor, int& problem) {
  // At level 2 and above, the location decides if it finds exactly one node, and finding none is a
  // failure with problem 1. Several located nodes are not an error yet: control falls through to
  // GetAncestors, which is also the only search at lower levels.
  ancestor = nullptr;
  if (level >= 2) {
    if (const QORBrpLocation_var location = QORBrpLocation::OfNode(node, 2)) {
      const QORListPtrQORBrpObject located = location->Locate(*reference);
      if (located.IsEmpty()) {
        problem = 1;
        return 9360;
      }
      if (located.Size() == 1) {
        ancestor = located[1];
        return 0;
      }
    } else {
      // A node without a location has no ancestor at this level.
      problem = 1;
      return 9360;
    }
  }
  QORListPtrQORBrpObject ancestors;
  QORMfGNServices::GetAncestors(node, reference, 0, ancestors);
  if (ancestors.IsEmpty()) {
    problem = 1;
    return 9325;
  }
  // Several ancestors are ambiguous and fail without a problem code, unlike the case of no
  // ancestor, which sets problem 1.
  if (ancestors.Size() > 1) return 9326;
  ancestor = ancestors[1];
  return 0;
}

/// Whether the ancestor descends from the operand whose scope is given.
int DescendsFrom(QORBrpObject* ancestor, QORBrpScope* operandScope, int level) {
  if (level >= 2) {
    const QORBrpLocation_var location = QORBrpLocation::OfNode(ancestor, 2);
    // At this level exactly one located node counts as descent; several count as none. The lower
    // level below accepts any number of ancestors above zero.
    return location && location->Locate(*operandScope).Size() == 1 ? 1 : 0;
  }
  QORListPtrQORBrpObject ancestors;
  QORMfGNServices::GetAncestors(ancestor, operandScope, 0, ancestors);
  return ancestors.IsEmpty() ? 0 : 1;
}

/// 12 when the first face comes from A and the second from B, 21 the other way, 0 when undecided.
int Classify(const int r[2][2], const Switches& switches) {
  // The first index of r is the operand (0 for A, 1 for B) and the second is the face. With r =
  // {{1, 0}, {0, 1}}, face 0 comes from A alone and face 1 from B alone, which gives 12.
  const auto fromA = [&](int face) { return r[0][face] == 1 && r[1][face] == 0; };
  const auto fromB = [&](int face) { return r[0][face] == 0 && r[1][face] == 1; };
  const auto fromBoth = [&](int face) { return r[0][face] == 1 && r[1][face] == 1; };
  if (fromA(0) && fromB(1)) return 12;
  if (fromB(0) && fromA(1)) return 21;
  // A face that descends from both operands takes the side that the other face leaves free. With r
  // = {{1, 0}, {1, 1}}, face 1 is B's alone, so face 0 stands for A and the result is 12. Two
  // faces that both descend from both operands stay undecided.
  if (switches.simplifiedTolerance > 0 && switches.simplifiedLevel != 0) {
    if (fromBoth(0) && fromB(1)) return 12;
    if (fromBoth(0) && fromA(1)) return 21;
    if (fromBoth(1) && fromA(0)) return 12;
    if (fromBoth(1) && fromB(0)) return 21;
  }
  return 0;
}

}  // namespace

// The designated edge leads to its two bordering faces, each face to its node, and each node to an
// ancestor in the reference scope. The ancestors' descent from the operands then tells which face
// belongs to A and which to B, and only these two faces are intersected. The output problem is 1
// when a face has no ancestor and 3 when the intersection fails; other failures leave it at 0.
HRESULT QORMfIntersectResolve::ResolveIntersectionSimplified(
    int version, QORBrpScope* scope, const QORIBRepAccess_var& access, unsigned long, const QORISpecObject_var& first,
    const QORListValQORISpecObject_var& a, const QORListValQORISpecObject_var& b, QORListValQORBaseUnknown_var& cells,
    QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains, int& problem) {
  problem = 0;
  const Switches& switches = CachedSwitches();
  return FailureLeaving(kSimplifiedTrail, 9399, [&]() -> int {
    if (!access) return 9301;
    if (!first) return 9302;
    if (!scope) return 9303;
    if (a.Size() != 1 && b.Size() != 1) return 9304;
    const QORISpecObject_var operands[2] = {a.IsEmpty() ? QORISpecObject_var() : a[1],
                                            b.IsEmpty() ? QORISpecObject_var() : b[1]};
    if (!operands[0] || !operands[1]) return 9305;
    const QORBody_var body = QORMfGNServices::GetBody(scope);
    if (!body) return 9306;
    const QORListValQORCell_var designated = access->GetBRepCells(scope, QORMfBRepType(5));
    if (designated.Size() != 1) return 9310;
    auto* edge = dynamic_cast<QOREdge*>(designated[1].Get());
    if (!edge) return 9311;
    QORListPtrQORFace faces;
    QORRawCollint sides;
    // The method needs one face for each operand, so an edge with one bordering face, or with more
    // than two, is refused.
    if (QORPGMTopTools::GetBorderedFaces(body.Get(), edge, faces, sides, 1) != 2) return 9315;
    if (!faces[1] || !faces[2]) return 9316;
    QORBrpObject* faceNodes[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
      QORListPtrQORBrpObject nodes;
      scope->FindNodesAssociatedToObject(QORBaseUnknown_var(faces[k + 1]), nodes);
      if (nodes.IsEmpty()) return 9317;
      // Several nodes for one face would make its ancestry ambiguous, so the method stops instead
      // of picking one.
      if (nodes.Size() > 1) return 9318;
      faceNodes[k] = nodes[1];
    }
    // The ancestors are sought in the scope of the feature's output result; a feature without one
    // serves as its own output.
    QORISpecObject_var output = QORMfProceduralServices::GetFeatResultOut(first, 0);
    if (!output) output = first;
    QORBrpScope* reference = QORMfGNServices::GetScope(output, nullptr, 0);
    if (!reference) return 9320;
    QORBrpObject* ancestors[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k)
      if (const int failure = FindAncestor(faceNodes[k], reference, switches.simplifiedLevel, ancestors[k], problem))
        return failure;
    // Filled with one row per operand and one column per face, the layout that Classify reads.
    int r[2][2] = {{0, 0}, {0, 0}};
    for (int m = 0; m < 2; ++m) {
      QORBrpScope* operandScope = QORMfGNServices::GetScope(operands[m], nullptr, 0);
      if (!operandScope) return 9330;
      for (int k = 0; k < 2; ++k) r[m][k] = DescendsFrom(ancestors[k], operandScope, switches.simplifiedLevel);
    }
    const int order = Classify(r, switches);
    if (order == 0) return 9340;
    // The kernel lists count from 1. An order of 12 gives faces[1] to A and faces[2] to B, and 21
    // swaps them, so that A's face is passed first whatever order the kernel returned.
    QORListValQORBaseUnknown_var fromA{QORBaseUnknown_var(faces[order == 12 ? 1 : 2])};
    QORListValQORBaseUnknown_var fromB{QORBaseUnknown_var(faces[order == 12 ? 2 : 1])};
    if (FAILED(QORMfTopoResolve::GetCellsIntersect(version, body.Get(), fromA, fromB,
                                                   QORIMfIntersectionEdge::GeneratedEdges, cells, &orientations,
                                                   &domains))) {
      // Emptying the list keeps cells of a failed intersection from reaching the caller; it also
      // removes whatever the caller had put there.
      cells.RemoveAll();
      problem = 3;
      return 9350;
    }
    return 0;
  });
}

// ---- Simple edge -------------------------------------------------------------------------------------------

namespace {

/// The face whose shell orients the edge: the first bordering face, or the first bounded cell when the
/// kernel's order of the bordering faces is not the stabilized one.
int ChooseFace(const QORBody* body, QOREdge* edge, bool borderedGate, const Switches& switches, QORFace*& face) {
  QORListPtrQORFace faces;
  QORRawCollint sides;
  QORPGMTopTools::GetBorderedFaces(body, edge, faces, sides, 1);
  if (faces.IsEmpty()) return 9134;
  face = faces[1];
  // The first bordering face is kept when the mode is 2 or more, or when it is 1 and the version
  // passes the gate. At mode 0 the gate is ignored and the first bounded cell is preferred. An
  // edge with a single face has no order to settle.
  if (faces.Size() >= 2 && switches.borderedFacesMode <= 1 && !(borderedGate && switches.borderedFacesMode != 0)) {
    const QORListPtrQORCell bounded = QORPGMTopologicalBasic::GetBnddCells(edge, body);
    if (bounded.Size() != faces.Size()) return 9135;
    // The breadcrumb is left only when the two orders really differ in their first face; otherwise
    // the choice is the same either way.
    if (faces[1] && static_cast<QORCell*>(faces[1]) != bounded[1]) {
      face = dynamic_cast<QORFace*>(bounded[1]);
      QORSysBftier(-2013,
                   "QORMfIntersectResolve::ResolveSimpleEdge warning keep not stabilized order for adjacent faces", 0);
    }
  }
  return face ? 0 : 9108;
}

/// Whether the topological faces of the B-rep feature leave the orientation of an edge whose chosen face is
/// not among them as it is, by version and switches; each case that keeps it leaves its breadcrumb.
bool KeepsUncorrectedOrientation(int version, const Switches& switches) {
  // This test comes first, so an old version keeps its orientation whatever the value of
  // orientationFix.
  if (version < MfIE_R20SP4HFAA && switches.oldTangentEdgeOrientation != 0) {
    QORSysBftier(-2021, "QORMfIntersectResolve::ResolveSimpleEdge iorn edge simple non corrigee old tgtedge", 0);
    return true;
  }
  // Past this version neither value of orientationFix counts. Up to and including it, 1 keeps the
  // orientation for every version that gets here, while 2 keeps it for this exact version only.
  if (version > MfIE_R22SP4HFCC) return false;
  if (switches.orientationFix == 1) {
    QORSysBftier(-2022, "QORMfIntersectResolve::ResolveSimpleEdge iorn edge simple non corrigee fix", 0);
    return true;
  }
  if (version == MfIE_R22SP4HFCC && switches.orientationFix == 2) {
    QORSysBftier(-2023, "QORMfIntersectResolve::ResolveSimpleEdge iorn edge simple non corrigee fix version", 0);
    return true;
  }
  return false;
}

}  // namespace

// The edges come from the explicit cells when given, and the feature is then not read; otherwise
// the feature designates them. Each edge gets a face, that face's shell and an orientation in the
// shell. The orientation may then be reversed, to match a previous resolution or else to follow
// the feature's topological faces.
HRESULT QORMfIntersectResolve::ResolveSimpleEdge(int version, const QORIMfBRep_var& feature, QORBrpScope* scope,
                                                 QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                                 QORListValQORBaseUnknown_var& shells,
                                                 QORListValQORBaseUnknown_var* previousCells,
                                                 QORRawCollint* previousOrientations, QORListPtrQORCell* explicitCells,
                                                 int strict) {
  const bool borderedGate = QORMfIntersectEdgeServices::OKVersionGetBorderedFacesJJ(version) != 0;
  const Switches& switches = CachedSwitches();
  return FailureLeaving(kSimpleTrail, 9199, [&]() -> int {
    if (!scope) return 9101;
    QORListPtrQORCell designated;
    if (explicitCells) {
      designated = *explicitCells;
    } else {
      if (!feature) return 9102;
      const QORBaseUnknown_var owner = QORMfBRepServices::FindFeature(scope, 0);
      if (!owner) return 9103;
      for (const QORBaseUnknown_var& cell : feature->GetCells(As<QORISpecObject>(owner)))
        designated.Append(CellOf(cell));
    }
    // The output cells are written before the designated cells are checked, so a later failure can
    // leave them filled with no matching orientations or shells.
    if (FAILED(QORMfBrepTools::ListPCellToListVUnknown(designated, cells, 0))) return 9104;
    const QORBody_var body = QORMfGNServices::GetBody(scope);
    if (!body) return 9105;
    std::vector<QOREdge*> edges;
    for (int i = 1; i <= designated.Size(); ++i) {
      QORCell* cell = designated[i];
      if (!cell) return 9106;
      if (cell->GetDimension() != QORCellDimension::Edge) return 9110;
      auto* edge = dynamic_cast<QOREdge*>(cell);
      if (!edge) return 9107;
      edges.push_back(edge);
    }
    if (edges.size() > 1) {
      const int sets = CountConnectedSets(body.Get(), edges);
      if (sets != 1) {
        if (strict) return 9111;
        // Without strict, separate sets are tolerated and their number is recorded negated: three
        // sets leave -3.
        QORSysBftier(-sets, "QORMfIntersectResolve::ResolveSimpleEdge non-connexite", 0);
      }
    }
    // Counts down so that each edge missing from the previous cells leaves its own number: -1,
    // then -2.
    int oddity = -1;
    for (QOREdge* edge : edges) {
      QORFace* face = nullptr;
      if (const int failure = ChooseFace(body.Get(), edge, borderedGate, switches, face)) return failure;
      int faceOrientation = 0;
      QORDomain* shell = QORPGMTopTools::GetShell(body.Get(), face, &faceOrientation);
      if (!shell) return 9109;
      const int uncorrected = OrientationInShell(body.Get(), edge, face, faceOrientation);
      int orientation = uncorrected;
      // A previous resolution takes precedence over the feature's faces. Explicit cells that come
      // without one keep the computed orientation, as no feature is there to correct it.
      if (previousCells && previousOrientations) {
        const int position = previousCells->Locate(QORBaseUnknown_var(edge));
        if (position == 0) {
          QORSysBftier(oddity--, "QORMfIntersectResolve::ResolveSimpleEdge tres tres tres bizarre", 0);
        } else if (position <= previousOrientations->Size() && (*previousOrientations)[position] != orientation) {
          orientation = -orientation;
          QORSysBftier(-2011, "QORMfIntersectResolve::ResolveSimpleEdge iorn edge simple corrigee1", 0);
        }
      } else if (!explicitCells) {
        QORListPtrQORCell topoFaces, secondFaces;
        // The orientation was computed from a face that the feature does not name, hence the
        // reversal. The version test stands last so that its breadcrumbs appear only when a
        // reversal was really at stake. If the faces cannot be read, the orientation stays as
        // computed.
        if (SUCCEEDED(FindBRepAccessSpecific::GetTopoFaces(feature, scope, topoFaces, secondFaces)) &&
            !topoFaces.Locate(face) && !KeepsUncorrectedOrientation(version, switches)) {
          orientation = -orientation;
          QORSysBftier(-2012, "QORMfIntersectResolve::ResolveSimpleEdge iorn edge simple corrigee2", 0);
        }
        // This older rule applies where ChooseFace does not hold to the first bordering face: mode
        // 0, or mode 1 without the version gate.
        if ((!borderedGate && switches.borderedFacesMode < 2) || switches.borderedFacesMode == 0) {
          QORListPtrQORCell oldFaces;
          if (SUCCEEDED(FindBRepAccessSpecific::GetTopoFacesOLD(feature, scope, oldFaces)) && oldFaces.Size() == 2 &&
              oldFaces[1] != static_cast<QORCell*>(face) && orientation != -uncorrected) {
            orientation = -uncorrected;
            QORSysBftier(-2014, "QORMfIntersectResolve::ResolveSimpleEdge iorn edge simple corrigeeOLD qui est faux !",
                         0);
          }
        }
      }
      orientations.Append(orientation);
      shells.Append(QORBaseUnknown_var(shell));
    }
    return 0;
  });
}
