// The tools of semantic edges and of the reroute of B-rep features.

#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpScopeTrace.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORListMembership.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectResolve.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoGroupEdges.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"

namespace {

// Helpers fail under the trail of the public method they work for: NamesOnlyTheNumbered uses this
// one, and the reroute helpers use kSemanticTrail.
constexpr QORTrail kFacesTrail{"QORMfBrepTools::GetFacesFromFtr"};
constexpr QORTrail kGlobalTrail{"QORMfBrepTools::GetFacesFromFtrGlobal"};
constexpr QORTrail kChooseTrail{"QORMfBrepTools::ChooseFBRepVersusReferenceFeatures"};
constexpr QORTrail kRetrieveTrail{"QORMfBrepTools::RetrieveSomeFBRepImpactedByReferenceFeatures"};
constexpr QORTrail kSemanticTrail{"QORMfBrepTools::GiveMeAllInformationsForSemanticReroute"};
constexpr QORTrail kToHandlesTrail{"QORMfBrepTools::ListPCellToListVUnknown"};
constexpr QORTrail kToCellsTrail{"QORMfBrepTools::ListVUnknownToListPCell"};

/// Resolution modes of an intersection edge.
constexpr int kGeneratedEdges = 1;
// Treated like mode 1 when simplification nodes are filtered, but FeatureSought never replaces the
// feature in this mode.
constexpr int kListAgainstList = 2;
// The one mode that reads the feature numbers and fills the second list of faces.
constexpr int kListAgainstCurrent = 3;
/// Cell kinds of the list conversions.
constexpr int kEdges = 1;
constexpr int kFaces = 2;
/// Body kinds of the semantic reroute.
constexpr int kStandardCellsBody = 1;
constexpr int kGroupedCellsBody = 2;
constexpr int kSickBody = 3;

using QORMfFamilyErrors::Guarded;
using QORMfFamilyErrors::IsFamilyError;

/// The cell of the kind that the pointer is; null when it is another.
bool FitsKind(QORCell* cell, int kind) {
  // A null cell fits no kind, so a list conversion stops on it even with a kind that accepts
  // everything.
  if (!cell) return false;
  if (kind == kEdges) return dynamic_cast<QOREdge*>(cell) != nullptr;
  if (kind == kFaces) return dynamic_cast<QORFace*>(cell) != nullptr;
  // Kinds other than 1 and 2 accept any cell that exists; TakeStandardCells relies on this by
  // passing 0.
  return true;
}

/// The feature whose faces are sought: in resolution mode 1, the result-out feature of the feature when
/// the first operand is a contextual feature whose input is that result.
QORISpecObject_var FeatureSought(const QORISpecObject_var& feature, const QORListValQORISpecObject_var& operands,
                                 int resolutionMode) {
  // Only the first operand is looked at, and the lists count from 1. An empty list or a null first
  // operand keeps the feature as it is.
  if (resolutionMode != kGeneratedEdges || operands.IsEmpty() || !operands[1]) return feature;
  const QORISpecObject_var& operand = operands[1];
  const auto properties = As<QORIShapeFeatureProperties>(operand);
  const auto inOut = As<QORIShapeInOutAccess>(operand);
  if (!inOut) return feature;
  QORISpecObject_var input;
  inOut->GetFeatureInOnCurrentContext(input);
  const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(feature, 0);
  // The replacement needs the operand's input and the feature's result-out to be the same object.
  // If operand P takes B as input and B is also the result-out of feature F, the faces may be
  // sought in B instead of F; in all other cases they are sought in F.
  if (!input || !resultOut || input != resultOut) return feature;
  // Missing properties do not rule the replacement out, since a feature that is itself a shape
  // feature body qualifies without them.
  if ((properties && properties->IsAContextualFeature()) || As<QORIShapeFeatureBody>(feature)) return resultOut;
  return feature;
}

/// Whether every feature the simplification node's location names is among the numbers; 0 and 1, or a
/// breadcrumb's failure.
HRESULT NamesOnlyTheNumbered(QORBrpObject* node, const QORRawCollint& numbers, bool& only) {
  const QORBrpLocation_var location = QORBrpLocation::OfNode(node, 2);
  if (!location) return kFacesTrail.Fail(9021);
  // Starts as true, so a location that names no feature at all counts as naming only the numbered
  // ones.
  only = true;
  for (const QORGnIdentifier& identifier : location->GetAllIdentifiers()) {
    // The loop goes on after a mismatch, so a zero identifier further along is still reported as a
    // failure and not hidden behind a plain "no".
    if (identifier.GetULong32() == 0) return kFacesTrail.Fail(9022);
    // With the numbers 4 and 7, a location naming 4 and 7 stays true, while one naming 4 and 9
    // turns false.
    if (!numbers.Locate(static_cast<int>(identifier.GetULong32()))) only = false;
  }
  return S_OK;
}

}  // namespace

// ---- Face nodes -----------------------------------------------------------------------------------------------

HRESULT QORMfBrepTools::GetFacesFromFtr(QORBrpScope* scope, const QORISpecObject_var& feature,
                                        const QORListValQORISpecObject_var&,
                                        const QORListValQORISpecObject_var& operands, const QORRawCollint& numbers,
                                        const QORRawCollint&, int& resolutionMode, int traceFlag,
                                        QORListPtrQORBrpObject& faces, QORListPtrQORBrpObject& otherFaces, int,
                                        int operandTestMode) {
  // Read once, at the first call, and kept for the life of the process; a later change of the
  // setting has no effect here.
  static const int perfoFirst = QORMfBRepFLAGS::SEMANTIC_EDGE_PERFO_FIRST();
  if (!scope) return kFacesTrail.Fail(9001);
  const QORISpecObject_var sought = FeatureSought(feature, operands, resolutionMode);
  QORBrpScope* own = sought ? QORMfGNServices::GetScope(sought, nullptr, 0) : nullptr;
  if (!own) return kFacesTrail.Fail(9005);
  QORListPtrQORBrpObject traced;
  QORBrpGetScopeTrace(own, scope, traceFlag, traced);
  // Both conditions are needed. GetFacesFromFtrGlobal always passes 1 as the test mode, so for its
  // calls the setting alone decides.
  const bool skipOperandTest = operandTestMode == 1 && perfoFirst != 0;
  for (QORBrpObject* node : traced) {
    if (!node) return kFacesTrail.Fail(9011);
    // The caller's list is not cleared but added to, and this test keeps a face that is reached
    // from several features from being listed twice.
    if (faces.Locate(node) || QORMfGNServices::GetCellDimension(node) != QORCellDimension::Face) continue;
    // A node that is not a simplification node is taken in every mode; the modes differ only in
    // how they treat simplification nodes.
    if (!node->IsASimplificationNode()) {
      faces.Append(node);
    } else if (resolutionMode == kGeneratedEdges || resolutionMode == kListAgainstList) {
      // A simplification node is kept when no generating operand is found for it, that is, when
      // the search gives 0. Otherwise it is dropped and does not go to the second list either.
      if (skipOperandTest || QORMfIntersectResolve::FindGeneratingOperand(node, operands, resolutionMode) == 0)
        faces.Append(node);
    } else if (resolutionMode == kListAgainstCurrent) {
      bool only = false;
      // A failure here leaves the lists with the faces gathered so far, so the caller must not
      // take them as complete.
      if (const HRESULT read = NamesOnlyTheNumbered(node, numbers, only); FAILED(read)) return read;
      if (only)
        faces.Append(node);
      else if (!otherFaces.Locate(node))
        otherFaces.Append(node);
    } else {
      faces.Append(node);
    }
  }
  return S_OK;
}

HRESULT QORMfBrepTools::GetFacesFromFtrGlobal(QORBrpScope* scope, const QORListValQORISpecObject_var& features,
                                              const QORListValQORISpecObject_var& operands,
                                              const QORRawCollint& numbers, const QORRawCollint& otherNumbers,
                                              int resolutionMode, const QORRawCollint& traceFlags,
                                              QORListPtrQORBrpObject& faces, QORListPtrQORBrpObject& otherFaces,
                                              int unused) {
  return Guarded(kGlobalTrail, 96099, [&] {
    for (int index = 1; index <= features.Size(); ++index) {
      // A null feature is skipped and does not fail the whole search, but its position still
      // counts for the trace flags.
      if (!features[index]) continue;
      // GetFacesFromFtr takes the mode by reference, so each feature gets a fresh copy and cannot
      // alter the mode of the next one.
      int mode = resolutionMode;
      // The flags may be fewer than the features; the missing ones count as 0. Three features with
      // the single flag 1 are traced with 1, 0 and 0.
      const int trace = index <= traceFlags.Size() ? traceFlags[index] : 0;
      // The first feature that fails ends the search, and the faces of the features before it stay
      // in the lists.
      if (GetFacesFromFtr(scope, features[index], features, operands, numbers, otherNumbers, mode, trace, faces,
                          otherFaces, unused, 1) != S_OK)
        return kGlobalTrail.Fail(9601);
    }
    return S_OK;
  });
}

// ---- Impacted B-rep features ----------------------------------------------------------------------------------

namespace {

/// The feature, its father or its grandfather is one of the references, each seen as its visible feature.
bool StandsForAReference(const QORISpecObject_var& candidate, const QORListValQORBaseUnknown_var& references) {
  QORISpecObject_var current = candidate;
  // Three levels are tried: the candidate, its father and its grandfather. A reference higher up
  // is not noticed, and a missing father ends the climb early.
  for (int level = 0; level < 3 && current; ++level) {
    const QORISpecObject_var visible = QORKivaServices::GetVisibleFeature(current);
    // Only the candidate's side is turned into its visible feature. The references are compared as
    // given, so a reference that is not itself a visible feature cannot match.
    if (visible && Contains(references, visible)) return true;
    const QORISpecObject_var father = current->GetFather();
    current = father;
  }
  return false;
}

}  // namespace

HRESULT QORMfBrepTools::ChooseFBRepVersusReferenceFeatures(const QORListValQORBaseUnknown_var& references,
                                                           const QORListValQORBaseUnknown_var& candidates,
                                                           QORListValQORBaseUnknown_var& chosen, int mode) {
  return Guarded(kChooseTrail, 9599, [&]() -> HRESULT {
    QORListValQORBaseUnknown_var retained;
    for (const QORBaseUnknown_var& candidate : candidates) {
      const auto spec = candidate ? As<QORISpecObject>(candidate) : QORISpecObject_var();
      // Objects that are not spec objects are dropped as well as those standing for a reference,
      // so the references themselves do not get sorted against their own group.
      if (spec && !StandsForAReference(spec, references)) retained.Append(candidate);
    }
    // With nothing left, the chosen list stays as the caller passed it. It is not cleared here,
    // which is why RetrieveSomeFBRepImpactedByReferenceFeatures clears it first.
    if (retained.IsEmpty()) return S_OK;
    return QORZvrOrderingServices::CategorizeFeaturesVersusGroup(mode, references, retained, &chosen, nullptr, nullptr);
  });
}

namespace {

/// Kinds of the retrieval: every impacted element, every impacted B-rep feature; any other kind, the
/// impacted B-rep features whose selector last failed to resolve.
constexpr int kImpactedFeatures = 1;
// Skips the test for a B-rep feature, so the accesses found are kept too. Those that are not spec
// objects still drop out later, in ChooseFBRepVersusReferenceFeatures.
constexpr int kAnyImpacted = 2;

/// A B-rep feature whose selector's last resolution found its element gone, or no graph to look in.
bool LostItsElement(const QORBaseUnknown_var& object) {
  const auto brep = As<QORIMfBRepPriv>(object);
  if (!brep) return false;
  QORZvrHandedSelector selector(*brep, brep->GetSelector());
  // A feature without a selector counts as not resolved, which is neither of the two flags tested
  // below, so it is not reported as having lost its element.
  const int flag = selector ? selector->GetFlag() : QORReportSelect::NotResolved;
  // The selector is handed back only after its flag has been copied, and before the answer is
  // worked out.
  selector.GiveBack();
  return flag == QORReportSelect::ElementGone || flag == QORReportSelect::NoGraph;
}

}  // namespace

HRESULT QORMfBrepTools::RetrieveSomeFBRepImpactedByReferenceFeatures(const QORListValQORBaseUnknown_var& references,
                                                                     QORListValQORBaseUnknown_var& chosen, int mode,
                                                                     int kind) {
  // Done before any step that can fail, so results of an earlier call do not survive an error or
  // an empty search.
  chosen.RemoveAll();
  return Guarded(kRetrieveTrail, 9599, [&]() -> HRESULT {
    QORListValQORBaseUnknown_var collected;
    for (const QORBaseUnknown_var& reference : references) {
      const auto spec = reference ? As<QORISpecObject>(reference) : QORISpecObject_var();
      if (!spec) continue;
      QORListValQORISpecObject_var features;
      QORListValQORBaseUnknown_var breps;
      QORListValQORBaseUnknown_var accesses;
      // One reference that cannot be examined fails the whole retrieval; there is no partial
      // answer.
      if (FAILED(QORMfRerouteUtils::GetAllFeatureBrepImpacted(1, spec, features, breps, accesses)))
        return kRetrieveTrail.Fail(9510);
      for (const QORListValQORBaseUnknown_var* found : {&breps, &accesses})
        for (const QORBaseUnknown_var& object : *found)
          if (!Contains(collected, object)) collected.Append(object);
    }
    if (collected.IsEmpty()) return S_OK;
    QORListValQORBaseUnknown_var candidates;
    for (const QORBaseUnknown_var& object : collected) {
      QORBaseUnknown_var candidate;
      if (kind == kAnyImpacted)
        candidate = object;
      else if (As<QORIMfBRep>(object) && (kind == kImpactedFeatures || LostItsElement(object)))
        candidate = object;
      if (!candidate) continue;
      // A member of an intersection edge stands for the edge.
      const auto spec = As<QORISpecObject>(candidate);
      const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
      // The replacement comes after the test of the kind, so the member and not the edge has to
      // qualify. Several members of one edge then shrink to a single candidate through AppendOnce.
      if (father && As<QORIMfIntersectionEdge>(father)) candidate = father;
      AppendOnce(candidates, candidate);
    }
    if (candidates.IsEmpty()) return S_OK;
    return ChooseFBRepVersusReferenceFeatures(references, candidates, chosen, mode);
  });
}

// ---- Semantic reroute -----------------------------------------------------------------------------------------

namespace {

/// The group number of each standard cell: i + 100 times the number of groups, then the group of each cell
/// that a group holds.
void NumberGroups(const QORListValQORBaseUnknown_var& standard, const QORListValQORBaseUnknown_var& grouped,
                  const QORRawCollint& sizes, QORRawCollint& groups) {
  // The numbers are appended and later overwritten by position, so the list must be empty on
  // entry; the reroute method clears it. With at least one group, these starting numbers lie above
  // every group number, so a cell outside the groups can be told apart.
  for (int index = 1; index <= standard.Size(); ++index) groups.Append(index + 100 * sizes.Size());
  int group = 1;
  int inGroup = 0;
  // The grouped cells come as one flat list that the sizes cut into groups. For five standard
  // cells and sizes 2 and 1, the start is 201 to 205; if the grouped cells are the first, third
  // and fourth, the result is 1, 202, 1, 2, 205.
  for (const QORBaseUnknown_var& cell : grouped) {
    for (int index = 1; index <= standard.Size(); ++index)
      if (standard[index] == cell) groups[index] = group;
    // The first test keeps the sizes from being read past their end once the last group is full.
    if (group <= sizes.Size() && ++inGroup >= sizes[group]) {
      ++group;
      inGroup = 0;
    }
  }
}

/// The standard cells of a semantic intersection edge, as handles and as the caller's cells.
HRESULT TakeStandardCells(const QORIMfPrivIntersectionEdge_var& edge, int type, QORListValQORBaseUnknown_var& standard,
                          QORRawCollint& orientations, QORListPtrQORCell& cells) {
  // An edge that is not semantic is no error: the lists stay empty, and the caller then skips both
  // the standard body and the grouping.
  if (!QORMfIntersectEdgeServices::IsThisIESemantic(type, 1)) return S_OK;
  if (FAILED(edge->GetStandardCells(standard, orientations))) return kSemanticTrail.Fail(9710);
  // Kind 0 lets edges and faces through alike, but a handle without a cell still fails.
  if (FAILED(QORMfBrepTools::ListVUnknownToListPCell(standard, cells, 0))) return kSemanticTrail.Fail(9711);
  return S_OK;
}

/// The body of the scope the feature resolves in.
HRESULT ResolutionBodyOf(const QORIMfBRep_var& feature, QORBody_var& body) {
  // The resolution scope is asked of the implementation class, so a feature that has only the
  // interface ends with 9720.
  auto* brep = dynamic_cast<QORMfBRep*>(feature.Get());
  QORBrpScope* scope = brep ? brep->GetResolutionScope(QORBaseUnknown_var()) : nullptr;
  if (!scope) return kSemanticTrail.Fail(9720);
  body = QORMfGNServices::GetBody(scope);
  if (!body) return kSemanticTrail.Fail(9721);
  return S_OK;
}

/// The propagation mode of the grouping: -1 for an edge that is not propagated, 1 for a C1 edge (11 when
/// it propagates along tangency), -321 otherwise.
HRESULT PropagationModeOf(const QORIMfPrivIntersectionEdge_var& edge, int& propagation) {
  int c1 = 0;
  int notPropagated = 0;
  if (FAILED(edge->IsContinueC1(c1))) return kSemanticTrail.Fail(9722);
  if (FAILED(edge->IsNotPropagated(notPropagated))) return kSemanticTrail.Fail(9723);
  propagation = -321;
  // Not being propagated wins over C1: an edge with both flags gives -1. The tangency is asked
  // only for a C1 edge that is propagated, where 1 gives 11 and any other value gives 1.
  if (notPropagated == 1) {
    propagation = -1;
  } else if (c1 == 1) {
    unsigned tangent = 0;
    if (FAILED(edge->GetTangentPropagationMode(tangent))) return kSemanticTrail.Fail(9724);
    propagation = tangent == 1 ? 11 : 1;
  }
  return S_OK;
}

/// Groups the standard cells along the propagation and numbers each by its group; with `factory`, the
/// internal body of the grouped cells.
HRESULT GroupStandardCells(int version, int propagation, const QORBody_var& body,
                           const QORListValQORBaseUnknown_var& standard, QORRawCollint& orientations,
                           QORRawCollint& groups, QORGeoFactory* factory, QORBody_var& groupedBody) {
  QORListValQORBaseUnknown_var grouped;
  QORRawCollint sizes;
  // Orientations are used only when there is exactly one for each cell. Otherwise the grouping
  // runs without them, since they could not be matched to the cells by position.
  const bool oriented = orientations.Size() == standard.Size();
  QORRawCollint groupedOrientations;
  if (FAILED(QORMfTopoGroupEdges::MakeGroups(version, propagation, body.Get(), nullptr, nullptr, nullptr, standard,
                                             oriented ? &orientations : nullptr, nullptr, grouped, sizes,
                                             oriented ? &groupedOrientations : nullptr, nullptr, nullptr)))
    return kSemanticTrail.Fail(9741);
  // Numbering comes before the exit below, so a caller who wants no bodies still gets the group
  // numbers.
  NumberGroups(standard, grouped, sizes, groups);
  if (!factory) return S_OK;
  groupedBody = QORMfTopoServices::CreateInternalBody(QORGeoFactory_var(factory), body, grouped, nullptr);
  if (!groupedBody) return kSemanticTrail.Fail(9742);
  return S_OK;
}

/// The sick body of the edge's initial edge; its absence is only noted.
QORBody_var SickBodyOfInitialEdge(const QORIMfPrivIntersectionEdge_var& edge) {
  QORBody_var sick;
  QORIMfBRep_var initial;
  edge->GetIntersectionEdgeInit(initial);
  if (auto* initialEdge = initial ? dynamic_cast<QORMfBRep*>(initial.Get()) : nullptr) initialEdge->GetSickBody(sick);
  // A missing sick body goes back as null after the note, and GiveBodies then leaves it out; the
  // reroute does not fail for it.
  if (!sick)
    QORSysBftier(-9761,
                 "QORMfBrepTools::GiveMeAllInformationsForSemanticReroute SickBodyOfEdgeInit absent, ca peut "
                 "arriver parfois",
                 0);
  return sick;
}

/// The bodies that exist, with their kinds: the sick body, the grouped cells' and the standard cells'.
HRESULT GiveBodies(const QORBody_var& sick, const QORBody_var& groupedBody, const QORBody_var& standardBody,
                   QORListPtrQORBody& bodies, QORRawCollint& bodyKinds) {
  // The order is fixed as sick, grouped, standard, and missing bodies leave no gap. Without a sick
  // body the kinds read 2, 1.
  const std::pair<const QORBody_var*, int> made[] = {
      {&sick, kSickBody}, {&groupedBody, kGroupedCellsBody}, {&standardBody, kStandardCellsBody}};
  for (const auto& [madeBody, bodyKind] : made) {
    if (!*madeBody) continue;
    bodies.Append(madeBody->Get());
    bodyKinds.Append(bodyKind);
  }
  // Both lists grow together, so this holds only if they had the same length on entry; the caller
  // empties both beforehand.
  return bodies.Size() == bodyKinds.Size() ? S_OK : kSemanticTrail.Fail(9765);
}

}  // namespace

HRESULT QORMfBrepTools::GiveMeAllInformationsForSemanticReroute(const QORIMfBRep_var& feature, QORListPtrQORCell& cells,
                                                                QORRawCollint& orientations, QORRawCollint& groups,
                                                                QORListPtrQORBody* bodies, QORRawCollint* bodyKinds) {
  // The three lists are emptied before the first check, so a call that fails early does not leave
  // the answer of a previous one.
  cells.RemoveAll();
  orientations.RemoveAll();
  groups.RemoveAll();
  return Guarded(kSemanticTrail, 9799, [&]() -> HRESULT {
    const auto edge = feature ? As<QORIMfPrivIntersectionEdge>(feature) : QORIMfPrivIntersectionEdge_var();
    if (!edge) return kSemanticTrail.Fail(9701);
    int type = 0;
    if (FAILED(edge->GetIntersectionEdgeType(type))) return kSemanticTrail.Fail(9702);
    QORListValQORBaseUnknown_var standard;
    if (const HRESULT taken = TakeStandardCells(edge, type, standard, orientations, cells); FAILED(taken)) return taken;
    // The two lists go together: give both or neither. One alone fails with 9715, and by then the
    // cells and orientations may already be filled.
    if ((bodies == nullptr) != (bodyKinds == nullptr)) return kSemanticTrail.Fail(9715);
    const bool withBodies = bodies != nullptr;
    if (withBodies) {
      bodies->RemoveAll();
      bodyKinds->RemoveAll();
    }
    // Needed even when no bodies are asked for, because the grouping works on this body.
    QORBody_var body;
    if (const HRESULT found = ResolutionBodyOf(feature, body); FAILED(found)) return found;
    int propagation = 0;
    if (const HRESULT read = PropagationModeOf(edge, propagation); FAILED(read)) return read;
    int version = 0;
    if (FAILED(edge->GetIntersEdgeVersion(version))) return kSemanticTrail.Fail(9725);
    QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(As<QORISpecObject>(feature));
    if (!factory) return kSemanticTrail.Fail(9726);

    QORBody_var standardBody;
    // Built only on request and only when there are cells, so its absence is normal for an edge
    // that is not semantic.
    if (withBodies && !standard.IsEmpty()) {
      standardBody = QORMfTopoServices::CreateInternalBody(QORGeoFactory_var(factory), body, standard, nullptr);
      if (!standardBody) return kSemanticTrail.Fail(9731);
    }
    QORBody_var groupedBody;
    // For an edge that is not propagated the group numbers stay empty. After a success, the list
    // therefore holds either nothing or one number for each standard cell.
    if (propagation != -1 && !standard.IsEmpty()) {
      const HRESULT grouped = GroupStandardCells(version, propagation, body, standard, orientations, groups,
                                                 withBodies ? factory : nullptr, groupedBody);
      if (FAILED(grouped)) return grouped;
    }
    if (!withBodies) return S_OK;
    // The sick body is looked up only here, so a call without body lists never writes the note
    // about its absence. An edge without standard cells can still give this one body.
    return GiveBodies(SickBodyOfInitialEdge(edge), groupedBody, standardBody, *bodies, *bodyKinds);
  });
}

// ---- Features of other kinds ------------------------------------------------------------------------------------

HRESULT QORMfBrepTools::IsANonNamingFeature(QORBaseUnknown* feature, int& nonNaming) {
  static const int value = QORMfBRepFLAGS::SEMANTIC_EDGE_NOT_NAMING_FEATURE_MAKE_TGTEDGE();
  nonNaming = 0;
  // A setting of 0 fails just like a null feature, so a failed return can also mean that the
  // distinction is switched off.
  if (!feature || value == 0) return E_FAIL;
  // From 10 upwards the setting itself is the answer for every feature, with no look at its
  // interfaces: 12 gives 12. With 5, a feature answering to one of the names below gives 1 and
  // others give 0.
  if (value >= 10) {
    nonNaming = value;
    return S_OK;
  }
  for (const char* name : {"QORIDraft", "QORIThick"}) {
    if (QORQueryAnswerer(feature, name)) {
      nonNaming = 1;
      break;
    }
  }
  return S_OK;
}

bool QORMfBrepTools::ShouldBeHiddenFeatureBRep(const QORISpecObject_var& feature) {
  if (!feature || !As<QORIMfBRep>(feature)) return false;
  const QORISpecObject_var father = feature->GetFather();
  // Only the direct father is looked at, so a B-rep feature whose father is of another kind is not
  // hidden, whatever stands above it.
  return father && As<QORIMfBRep>(father);
}

// ---- Cell lists -------------------------------------------------------------------------------------------------

HRESULT QORMfBrepTools::ListPCellToListVUnknown(const QORListPtrQORCell& cells, QORListValQORBaseUnknown_var& handles,
                                                int kind) {
  for (QORCell* cell : cells) {
    // The number tells which kind was asked for, not what was found: 9101 for edges, 9102 for
    // faces, 9103 for the rest. The list is added to and not rolled back, so an edge followed by a
    // face, with kind 1, leaves one handle and fails with 9101.
    if (!FitsKind(cell, kind)) return kToHandlesTrail.Fail(kind == kEdges ? 9101 : kind == kFaces ? 9102 : 9103);
    handles.Append(QORBaseUnknown_var(cell));
  }
  return S_OK;
}

HRESULT QORMfBrepTools::ListVUnknownToListPCell(const QORListValQORBaseUnknown_var& handles, QORListPtrQORCell& cells,
                                                int kind) {
  for (const QORBaseUnknown_var& handle : handles) {
    auto* cell = CellOf(handle);
    // Checked before the append, so the list never receives a null or a cell of the wrong kind.
    // The cells before the failing one stay in it, and the caller must drop them if it needs all
    // or nothing.
    if (!FitsKind(cell, kind)) return kToCellsTrail.Fail(kind == kEdges ? 9111 : kind == kFaces ? 9112 : 9113);
    cells.Append(cell);
  }
  return S_OK;
}
