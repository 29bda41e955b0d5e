// How the searches of the geometric reroute relate cells to the features that made them through the naming
// graph: feature identifiers of cells, edges between faces and features, and their validity.

#include "Kivaform/QORMfReroute/src/QORMfRerouteGeomUtils.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include <array>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportBRedge.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

// Answers two kinds of question about a B-rep body: which feature identifier stands behind a cell
// or a selector, and which edges lie between given faces or features. Cell lookups go through
// FeatureIdOfCell, whose callers turn the step it stopped at into their own error code with
// FailedStep. The edge search by feature asks IsNeighborFaceDeriveFromFeature about the loop
// edges, which crosses the edge with FaceAcross and looks up the face it lands on. Selector
// lookups take a separate path through support locations and need neither scope nor body. Nothing
// is kept between calls: results leave through the caller's arguments, and the derivation tests
// return a plain E_FAIL for "no", apart from the trail codes for a question that could not be
// settled.
constexpr QORTrail kFaceAndFace{"Erreur QORMfRerouteGeomUtils::GetEdgeFromFaceAndFace;"};
constexpr QORTrail kFaceAndFeature{"Erreur QORMfRerouteGeomUtils::GetEdgeFromFaceAndFeature;"};
constexpr QORTrail kFatherSpecId{"Erreur QORMfRerouteGeomUtils::GetFatherSpecId;"};
constexpr QORTrail kSimplifSpecId{"Erreur QORMfRerouteGeomUtils::GetSimplifSpecId;"};
constexpr QORTrail kSpecIdOfCell{"Erreur QORMfRerouteGeomUtils::GetSpecIdOfCell;"};
constexpr QORTrail kValidFeature{"Erreur QORMfRerouteGeomUtils::IsAValidFeature;"};
constexpr QORTrail kEdgeDerive{"Erreur QORMfRerouteGeomUtils::IsEdgeDeriveFromFeature;"};
constexpr QORTrail kNeighborDerive{"Erreur QORMfRerouteGeomUtils::IsNeighborFaceDeriveFromFeature;"};

/// How far the feature identifier of a cell was found.
enum class IdentifierStep { Found, NoNode, NullNode, NoInitialFeature, NoGeometricalElement, NoScope };

/// The identifier of the feature that made the cell: the initial feature of the cell's first node in the
/// scope, read from its own naming scope.
IdentifierStep FeatureIdOfCell(QORBrpScope* scope, QORCell* cell, std::uint32_t& identifier) {
  QORListPtrQORBrpObject nodes;
  // The count is tested before nodes[1] is read, because these lists are numbered from 1 and an
  // empty one has no first entry.
  if (scope->FindNodesAssociatedToObject(QORBaseUnknown_var(cell), nodes) < 1) return IdentifierStep::NoNode;
  QORBrpObject* node = nodes[1];
  if (!node) return IdentifierStep::NullNode;
  const QORISpecObject_var initial =
      QORMfGNServices::GetInitialFeature(node, QORMfNodeReportType(0), MfFathersOrSons_InitialOnly);
  if (!initial) return IdentifierStep::NoInitialFeature;
  // A feature that is no geometrical element (a shape feature) has the scope the naming graph holds for it.
  const auto element = As<QORIGeometricalElement>(initial);
  QORBrpScope* own = element ? element->GetScope() : QORMfGNServices::GetScope(initial, nullptr, 0);
  // The two codes tell which way the scope was sought: NoScope when the geometrical element itself
  // gave none, NoGeometricalElement when the naming graph had none for a feature of another kind.
  if (!own) return element ? IdentifierStep::NoScope : IdentifierStep::NoGeometricalElement;
  identifier = own->GetIdentifier().GetULong32();
  return IdentifierStep::Found;
}

/// The breadcrumb code of each step of the common search, in the order of IdentifierStep from NoNode.
using StepCodes = std::array<int, 5>;

// Must not be called with Found, whose value 0 would index before the array. NoNode is 1 and takes
// codes[0], NoScope is 5 and takes codes[4]; with the codes of GetSpecIdOfCell that gives 9202 and
// 9206. Reordering IdentifierStep therefore changes the codes reported by every caller.
HRESULT FailedStep(const QORTrail& trail, IdentifierStep step, const StepCodes& codes) {
  return trail.Fail(codes[static_cast<int>(step) - 1]);
}

/// The face on the other side of the edge from `face` in the body; null when none.
QORFace* FaceAcross(QORBody* body, QORCell* face, QORCell* edge) {
  auto* asEdge = dynamic_cast<QOREdge*>(edge);
  if (!asEdge) return nullptr;
  // The first face that differs wins, so where more than two faces meet on the edge the others are
  // not looked at. An edge bordered by `face` alone gives null.
  for (QORFace* other : body->GetEdgeFaces(asEdge))
    if (other != face) return other;
  return nullptr;
}

// Locate gives a position counted from 1, so 0 means the face is not among those of the edge.
bool Bounds(QORBody* body, QOREdge* edge, QORCell* face) {
  return body->GetEdgeFaces(edge).Locate(dynamic_cast<QORFace*>(face)) != 0;
}

void Empty(QORListPtrQORCell* edges) {
  if (edges) edges->RemoveAll();
}

/// The identifier of the feature of a selector's first support location; 0 when it has none.
std::uint32_t SupportFeatureId(const QORReportSelect& selector) {
  QORList<QORBrpLocation_var> locations;
  selector.FindBrpLocations(locations, QORReportSelect::SupportLocations);
  // Identifier 0 stands for "no feature" here, which is why the callers treat a 0 as a failure and
  // not as an identifier.
  return locations.IsEmpty() || !locations[1] ? 0 : locations[1]->GetFeatureId();
}

/// The identifiers of the two supports of an intersection edge; the code of the failing step, or 0.
int IntersectionSupportIds(const QORReportIRedge& edge, unsigned int& first, unsigned int& second) {
  const QORList<QORString> supports = edge.GetSupportLabel();
  // Codes differ by cause: 95734 for a number of supports other than two, 91804 for a label that
  // gives no selector, 91805 for a support without a feature. `first` may already be written when
  // the second support fails, so the caller has to reset both.
  if (supports.Size() != 2) return 95734;
  std::array<unsigned int*, 2> identifiers{&first, &second};
  for (int index = 1; index <= 2; ++index) {
    const QORReportSelect_var support = QORReportSelect::GetSelect(supports[index].c_str());
    if (!support) return 91804;
    const std::uint32_t identifier = SupportFeatureId(*support);
    if (!identifier) return 91805;
    *identifiers[index - 1] = identifier;
  }
  return 0;
}

/// The permanent of the match table: whether faces and features can be paired one to one.
int Pairings(const std::array<std::array<int, 3>, 3>& match, int size) {
  // Entries are 0 or 1, rows are faces and columns are features, so the result counts the complete
  // pairings. Rows {1,1} and {1,0} give 1*0 + 1*1 = 1: the second face takes the first feature and
  // the first face the other. Rows {1,0} and {1,0} give 0, since both faces match only the first
  // feature. Any size other than 1 or 2 is read as 3.
  if (size == 1) return match[0][0];
  if (size == 2) return match[0][0] * match[1][1] + match[0][1] * match[1][0];
  return match[0][0] * (match[1][1] * match[2][2] + match[1][2] * match[2][1]) +
         match[0][1] * (match[1][0] * match[2][2] + match[1][2] * match[2][0]) +
         match[0][2] * (match[1][0] * match[2][1] + match[1][1] * match[2][0]);
}

}  // namespace

HRESULT QORMfRerouteGeomUtils::GetEdgeFromFaceAndFace(const QORListValQORBaseUnknown_var& firstFaces,
                                                      const QORListValQORBaseUnknown_var& secondFaces,
                                                      QORBrpScope* scope, QORListPtrQORCell* edges) {
  if (!scope || !edges || firstFaces.IsEmpty() || secondFaces.IsEmpty()) return kFaceAndFace.Fail(91101);
  try {
    const QORBody_var body = QORMfGNServices::GetBody(scope);
    if (!body) return kFaceAndFace.Fail(91102);
    for (const QORBaseUnknown_var& object : firstFaces) {
      auto* face = dynamic_cast<QORFace*>(object.Get());
      if (!face) continue;
      for (const QORListPtrQOREdge& loop : body->GetFaceLoops(face))
        for (QOREdge* edge : loop)
          for (const QORBaseUnknown_var& other : secondFaces) {
            auto* second = CellOf(other);
            // A face present in both lists is not compared with itself; otherwise all of its own
            // edges would count as shared.
            if (!second || second == face || !Bounds(body.Get(), edge, second)) continue;
            edges->Append(edge);
            // One bordering second face is enough; going on would append the same edge again for
            // another match.
            break;
          }
    }
    // The test looks at the whole list, which is not emptied on entry, so the caller should pass
    // an empty one.
    if (edges->IsEmpty()) return kFaceAndFace.Fail(91103);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    Empty(edges);
    return kFaceAndFace.Fail(91104);
  }
}

// Succeeds only when exactly one edge is left in the list. Without feature identifiers every loop
// edge of the faces is a candidate; with them, each run of consecutive edges that border one of
// the features is represented by its first edge. In a loop where only edges 2 and 3 pass, edge 2
// is appended and the call succeeds; where edges 1 and 3 pass but not 2, both are appended and the
// call fails with 9504. Every failure past the argument check leaves the list empty.
HRESULT QORMfRerouteGeomUtils::GetEdgeFromFaceAndFeature(const QORListValQORBaseUnknown_var& faces, QORBrpScope* scope,
                                                         const QORRawCollint& featureIds, QORListPtrQORCell* edges) {
  if (faces.IsEmpty() || !scope || !edges) return kFaceAndFeature.Fail(9501);
  const auto failed = [&](int code) {
    Empty(edges);
    return kFaceAndFeature.Fail(code);
  };
  try {
    const QORBody_var body = QORMfGNServices::GetBody(scope);
    if (!body) return failed(9502);
    // Loops that begin right after a loop that ended on a bordering edge: a run that may go on across them.
    int continuedRuns = 0;
    // Declared outside both loops on purpose of the count: it carries the state of the last edge
    // from one loop to the next, and from one face to the next, while inRun starts afresh with
    // each loop.
    bool lastPassed = false;
    for (const QORBaseUnknown_var& object : faces) {
      auto* face = dynamic_cast<QORFace*>(object.Get());
      if (!face) continue;
      for (const QORListPtrQOREdge& loop : body->GetFaceLoops(face)) {
        if (lastPassed) ++continuedRuns;
        bool inRun = false;
        for (QOREdge* edge : loop) {
          // Only S_OK passes. An edge with no face across it, or whose neighbour has no known
          // feature, ends the run like a plain "no" and does not stop the search.
          const bool passes = featureIds.IsEmpty() ||
                              IsNeighborFaceDeriveFromFeature(scope, body.Get(), face, edge, &featureIds) == S_OK;
          if (passes && (featureIds.IsEmpty() || !inRun)) edges->Append(edge);
          inRun = passes;
        }
        lastPassed = inRun;
      }
    }
    if (edges->Size() == 1) return S_OK;
    if (edges->IsEmpty()) return failed(9503);
    // The count serves this report alone; the result is 9504 with or without it.
    if (continuedRuns) QORSysBftier(-continuedRuns, "QORMfRerouteGeomUtils::GetEdgeFromFaceAndFeature warning", 0);
    return failed(9504);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return failed(9504);
  }
}

// An intersection edge fills `first` and `second`, a border edge fills `first` only, and any other
// selector succeeds with all three at 0. `third` is 0 on every path. On success the selector stays
// held for the caller; on failure it has been given back and the identifiers are 0.
HRESULT QORMfRerouteGeomUtils::GetFatherSpecId(const QORIMfBRep_var& featureBRep, QORZvrHandedSelector& selector,
                                               unsigned int& first, unsigned int& second, unsigned int& third) {
  first = second = third = 0;
  // Whatever the caller's selector still held is released before anything can fail, so an early
  // return does not leave an old selection in it.
  selector.GiveBack();
  if (!featureBRep) return kFatherSpecId.Fail(91801);
  const auto priv = As<QORIMfBRepPriv>(featureBRep);
  if (!priv) return kFatherSpecId.Fail(918011);
  const auto failed = [&](int code) {
    selector.GiveBack();
    first = second = third = 0;
    return kFatherSpecId.Fail(code);
  };
  try {
    selector.Hold(*priv, priv->GetSelector());
    if (!selector) return failed(91802);
    if (const auto* intersection = dynamic_cast<QORReportIRedge*>(selector.Get())) {
      if (const int code = IntersectionSupportIds(*intersection, first, second)) return failed(code);
    } else if (dynamic_cast<QORReportBRedge*>(selector.Get())) {
      first = SupportFeatureId(*selector);
      if (!first) return failed(91807);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return failed(91820);
  }
}

// Walks the parents depth first and appends the identifiers of the locations that have none. A
// location whose parents are a leaf of feature 12 and a location with leaves 15 and 18 yields 12,
// 15, 18. Duplicates are kept, and the list is not emptied at the start, which the recursion
// relies on to accumulate.
HRESULT QORMfRerouteGeomUtils::GetSimplifSpecId(const QORBrpLocation* location, QORRawCollint* identifiers) {
  if (!location || !identifiers) return kSimplifSpecId.Fail(91001);
  const int parents = location->GetNbParents();
  if (parents == 0) {
    identifiers->Append(static_cast<int>(location->GetFeatureId()));
    return S_OK;
  }
  for (int position = 1; position <= parents; ++position) {
    const QORBrpLocation* parent = location->GetParent(position);
    if (!parent || FAILED(GetSimplifSpecId(parent, identifiers))) {
      // A failure at any depth empties the whole list, including what earlier branches added, so a
      // partial result does not reach the caller.
      identifiers->RemoveAll();
      return kSimplifSpecId.Fail(parent ? 91003 : 91002);
    }
  }
  return S_OK;
}

HRESULT QORMfRerouteGeomUtils::GetSpecIdOfCell(QORCell* cell, QORBrpScope* scope, unsigned int& identifier) {
  if (!cell || !scope) return kSpecIdOfCell.Fail(9201);
  std::uint32_t found = 0;
  const IdentifierStep step = FeatureIdOfCell(scope, cell, found);
  if (step != IdentifierStep::Found) return FailedStep(kSpecIdOfCell, step, {9202, 9203, 9204, 9205, 9206});
  // Written only on success; after a failure the caller's value is unchanged.
  identifier = found;
  return S_OK;
}

HRESULT QORMfRerouteGeomUtils::IsAValidFeature(const QORBaseUnknown_var& namingContext, QORBrpScope* scope,
                                               unsigned int identifier, QORISpecObject_var& feature) {
  if (!scope || identifier == 0) return kValidFeature.Fail(91201);
  try {
    const auto context = As<QORINamingContext>(namingContext);
    if (!context) return kValidFeature.Fail(91202);
    const QORBaseUnknown_var found = QORMfBRepServices::FindFeature(identifier, context, 0, 0);
    if (!found) return kValidFeature.Fail(91205);
    const auto spec = As<QORISpecObject>(found);
    if (!spec) return kValidFeature.Fail(91206);
    if (spec->IsSubTypeOf("MechanicalFormFeature")) return kValidFeature.Fail(91207);
    // Set before the checks on the master, so a caller that gets E_FAIL below still receives the
    // feature found. The failures above leave the argument as it was.
    feature = spec;
    const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(spec, 0);
    QORListValQORISpecObject_var brepFeatures;
    if (master && master != spec)
      if (const auto descendants = As<QORIDescendants>(master))
        brepFeatures = descendants->GetAllChildren("QORIMfBRep");
    // A single B-rep feature is accepted without a look at its father.
    if (brepFeatures.Size() == 1) return S_OK;
    // Every B-rep feature of the master must stand on the master or on one and the same other feature.
    const std::uint32_t masterNumber = QORMfBRepServices::GetDiezele(master);
    std::uint32_t otherNumber = 0;
    bool otherFather = false;
    for (const QORISpecObject_var& brep : brepFeatures) {
      const QORISpecObject_var father = brep ? brep->GetFather() : QORISpecObject_var();
      if (!father) continue;
      // A B-rep feature standing directly on the feature itself rules it out at once.
      if (father == spec) return E_FAIL;
      const std::uint32_t number = QORMfBRepServices::GetDiezele(father);
      if (number == masterNumber) continue;
      if (otherFather && number != otherNumber) return E_FAIL;
      otherFather = true;
      otherNumber = number;
    }
    // At least one father other than the master is needed. With master number 40, fathers 40, 52,
    // 52 give S_OK; 40, 52, 57 stop at 57 with E_FAIL; 40 alone, or an empty list, ends here with
    // E_FAIL.
    return otherFather ? S_OK : E_FAIL;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kValidFeature.Fail(91208);
  }
}

HRESULT QORMfRerouteGeomUtils::IsEdgeDeriveFromFeature(int method, QORBrpScope* scope, QORBody* body, QORCell* edge,
                                                       unsigned int first, unsigned int second, unsigned int third) {
  if (!scope || !body || !edge) return kEdgeDerive.Fail(9701);
  // With no first identifier there is nothing to compare, and the edge is accepted.
  if (first == 0) return S_OK;
  try {
    const std::array<unsigned int, 3> identifiers{first, second, third};
    // The identifiers must be filled from the front: a 0 in `second` makes the count 1 whatever
    // `third` holds.
    const int count = second == 0 ? 1 : third == 0 ? 2 : 3;
    const QORListValQORBaseUnknown_var faces =
        QORMfTopoServices::GetBoundedCells(QORBaseUnknown_var(edge), QORBody_var(body));
    // Pairing is one to one, so an edge between two faces needs exactly two identifiers.
    if (faces.Size() != count) return kEdgeDerive.Fail(9702);
    std::array<std::array<int, 3>, 3> match{};
    for (int row = 0; row < count; ++row) {
      auto* face = CellOf(faces[row + 1]);
      if (!face) return kEdgeDerive.Fail(9703);
      // Method 1 compares the identifier of the face's initial feature. Method 2 asks whether each
      // identifier occurs among the basic locations of the face's node, so one face may match
      // several features, and the pairing must then be counted and not read off row by row. Any
      // other method leaves the table at zero and ends in E_FAIL.
      if (method == 1) {
        std::uint32_t found = 0;
        const IdentifierStep step = FeatureIdOfCell(scope, face, found);
        if (step != IdentifierStep::Found) return FailedStep(kEdgeDerive, step, {9704, 9705, 9706, 9707, 9708});
        for (int column = 0; column < count; ++column) match[row][column] = found == identifiers[column] ? 1 : 0;
      } else if (method == 2) {
        QORListPtrQORBrpObject nodes;
        if (scope->FindNodesAssociatedToObject(QORBaseUnknown_var(face), nodes) < 1) return kEdgeDerive.Fail(9704);
        if (!nodes[1]) return kEdgeDerive.Fail(9705);
        const QORBrpLocation_var location = QORBrpLocation::OfNode(nodes[1], 2);
        if (!location) return kEdgeDerive.Fail(9709);
        for (int column = 0; column < count; ++column) {
          QORList<QORBrpLocation_var> basics;
          match[row][column] = location->FindBasicLocations(identifiers[column], basics) > 0 ? 1 : 0;
        }
      }
    }
    return Pairings(match, count) ? S_OK : E_FAIL;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kEdgeDerive.Fail(9710);
  }
}

// Looser than the overload above: one bounding face made by the feature is enough, whatever the
// others are. The faces are tried in order, so a lookup that fails before a match ends the search
// with its code.
HRESULT QORMfRerouteGeomUtils::IsEdgeDeriveFromFeature(QORBrpScope* scope, QORBody* body, QORCell* edge,
                                                       unsigned int identifier) {
  if (!scope || !body || !edge) return kEdgeDerive.Fail(9701);
  try {
    for (const QORBaseUnknown_var& object :
         QORMfTopoServices::GetBoundedCells(QORBaseUnknown_var(edge), QORBody_var(body))) {
      std::uint32_t found = 0;
      const IdentifierStep step = FeatureIdOfCell(scope, CellOf(object), found);
      if (step != IdentifierStep::Found) return FailedStep(kEdgeDerive, step, {9702, 9702, 9703, 9704, 9705});
      if (found == identifier) return S_OK;
    }
    return E_FAIL;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kEdgeDerive.Fail(9706);
  }
}

HRESULT QORMfRerouteGeomUtils::IsNeighborFaceDeriveFromFeature(QORBrpScope* scope, QORBody* body, QORCell* face,
                                                               QORCell* edge, const QORRawCollint* identifiers) {
  if (!scope || !body || !face || !edge || !identifiers) return kNeighborDerive.Fail(9601);
  try {
    QORFace* neighbour = FaceAcross(body, face, edge);
    if (!neighbour) return kNeighborDerive.Fail(9602);
    std::uint32_t found = 0;
    const IdentifierStep step = FeatureIdOfCell(scope, neighbour, found);
    if (step != IdentifierStep::Found) return FailedStep(kNeighborDerive, step, {9603, 9603, 9604, 9605, 9606});
    // E_FAIL here means the neighbour's feature is known but not listed. The cast matches the
    // list, which holds identifiers as int.
    return identifiers->Locate(static_cast<int>(found)) ? S_OK : E_FAIL;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kNeighborDerive.Fail(9607);
  }
}
