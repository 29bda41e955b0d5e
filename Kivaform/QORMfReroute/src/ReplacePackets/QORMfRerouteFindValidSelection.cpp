// The selection of a new feature that stands for an old selection: by the new feature's own equivalent
// access, by the end of a wire, in an axis system, by naming, and by geometry when naming cannot tell.

#include <cstring>

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteFindValidElementForReplace.h"
#include "Kivaform/QORMfReroute/QORMfRerouteGeom.h"
#include "Kivaform/QORMfReroute/QORMfRerouteServices.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteEquivalentAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

// Reduces the old selection to a single access, then looks on the new element for an access that
// can take its place, trying one route after another. Candidates from each route but the geometric
// mapping must pass CompareSelectionsForReplace, which wants the same dimension and element type.
// The order matters: a candidate found from the geometry settles the answer, pass or fail, and the
// naming is asked only when there is none. Equivalence applies within one container, designation
// comes after it, and the mapping comes last. The shared `result` list is emptied when a naming
// route fails or throws, so that nothing half-found reaches the next one.
constexpr QORTrail kSelection{"Erreur QORMfRerouteFindValidElementForReplace::FindValidSelectionForReplace;"};
/// The access types of equivalent accesses (the accesses' own), and of the accesses a selection designates on a
/// feature.
constexpr QORMfBRepType kEquivalentMode = kRerouteEquivalentMode;
constexpr QORMfBRepType kDesignatedOption = MfRelimitedBRepType;

/// The geometrical element of a feature; for a body, the result-out feature of its result.
QORIGeometricalElement_var GeometricalElementOf(const QORISpecObject_var& feature) {
  // A geometrical element is returned as it is. Otherwise the chain goes from the body to its
  // result-out attribute, to the object that attribute holds, and to that feature's result out; a
  // missing link anywhere gives null, which the caller takes as "no geometry" and not as an error.
  if (const auto element = As<QORIGeometricalElement>(feature)) return element;
  const auto tool = As<QORIMechanicalTool>(feature);
  const QORISpecAttribute_var out = tool ? tool->GetResultOUT() : QORISpecAttribute_var();
  const QORBaseUnknown_var result = out ? out->GetObject() : QORBaseUnknown_var();
  const auto resultFeature = result ? As<QORISpecObject>(result) : QORISpecObject_var();
  const QORISpecObject_var resultOut =
      resultFeature ? QORMfProceduralServices::GetFeatResultOut(resultFeature, 0) : QORISpecObject_var();
  return resultOut ? As<QORIGeometricalElement>(resultOut) : QORIGeometricalElement_var();
}

/// The old selection as one access: itself, or the one access its B-rep feature designates.
QORIBRepAccess_var OldAccessOf(const QORBaseUnknown_var& oldSelection, const QORIMfBRep_var& oldBRep) {
  if (const auto access = As<QORIBRepAccess>(oldSelection)) return access;
  if (!oldBRep) return {};
  const QORListValQORBaseUnknown_var designated = oldBRep->GetBRep(QORBaseUnknown_var());
  // Lists count from 1, so [1] is the sole entry. A feature that designates no access, or two or
  // more, gives null, and FindValidSelectionForReplace then fails with 9104 instead of picking
  // one.
  return designated.Size() == 1 ? As<QORIBRepAccess>(designated[1]) : QORIBRepAccess_var();
}

// `oldBRep` may be null: it serves only to find a parent axis, and without it the comparison rests
// on dimension and element type alone.
bool Compatible(const QORIMfBRep_var& oldBRep, const QORIBRepAccess_var& oldAccess,
                const QORIBRepAccess_var& candidate) {
  return QORMfRerouteFindValidElementForReplace::CompareSelectionsForReplace(oldBRep, oldAccess, candidate) == S_OK;
}

/// The result is the candidate alone when it is compatible with the old access; else nothing.
HRESULT AnswerWith(const QORIMfBRep_var& oldBRep, const QORIBRepAccess_var& oldAccess,
                   const QORIBRepAccess_var& candidate, QORListValQORBaseUnknown_var& result) {
  // Emptied before the check, so a refused candidate leaves an empty list and not the one of an
  // earlier attempt.
  result.RemoveAll();
  if (!Compatible(oldBRep, oldAccess, candidate)) return E_FAIL;
  result.Append(candidate);
  return S_OK;
}

/// The low dimension of the element's body result: -1 without one and for an axis system.
short LowDimensionOf(const QORIGeometricalElement_var& element) {
  // The -1 of an axis system matters to the caller: it differs from old dimensions 0, 1 and 2, so
  // such a new element passes by the first two branches there and can reach FindInAxisSystem.
  const QORBody_var body = element->GetBodyResult();
  if (!body || QORMfTopoServices::IsAxisSystem(body)) return -1;
  return QORMfTopoServices::GetLowDimension(body);
}

// Compares the exact type name of the implementation, so a type with another name does not count.
// `feature` must not be null.
bool IsJoin(const QORISpecObject_var& feature) { return std::strcmp(feature->GetImpl(0)->IsA(), "WFSAssemble") == 0; }

/// Whether `input` is among the 3D geometrical inputs of the join `join`.
bool IsInputOfJoin(const QORISpecObject_var& join, const QORISpecObject_var& input) {
  if (!IsJoin(join)) return false;
  const auto analyse = As<QORIStructureAnalyse>(join);
  if (!analyse) return false;
  QORListValQORBaseUnknown_var inputs;
  analyse->AnalyseParents("QORI3DGeometricalElement", inputs);
  // Locate gives a position counted from 1, so anything above 0 means that the input was found.
  return inputs.Locate(input) > 0;
}

/// The answer of the geometric mapping of the old access onto the new feature, when the switches allow it:
/// always, or only across a join. E_FAIL when no mapping is tried.
HRESULT SelectionByMapping(const QORISpecObject_var& oldFeature, const QORIBRepAccess_var& oldAccess,
                           const QORISpecObject_var& newSpec, QORListValQORBaseUnknown_var& result) {
  // The join is looked for both ways, since a join may replace one of its inputs or an input may
  // replace the join. With the general switch on, the inputs are not analysed at all.
  const bool allowed = QORMfBRepFLAGS::QORMFBREP_REROUTE_AUTO_GEOM() ||
                       (QORMfBRepFLAGS::QORMFBREP_REROUTE_AUTO_GEOM_FOR_JOIN() &&
                        (IsInputOfJoin(oldFeature, newSpec) || IsInputOfJoin(newSpec, oldFeature)));
  if (!allowed) return E_FAIL;
  QORIBRepAccess_var mapped;
  const HRESULT answer = QORMfRerouteGeom::GetBRepAccessOnFeatureFromBRepAccessByMapping(oldAccess, newSpec, mapped, 1);
  // The mapped access is added whatever `answer` says and is not compared with the old one, so the
  // caller has to go by the returned code and not by the list being filled.
  if (mapped) result.Append(mapped);
  return answer;
}

/// In one container, the equivalent accesses of the old access on the new feature; the last compatibility
/// check decides. S_FALSE when the naming gives no equivalents to try.
HRESULT SelectionByEquivalence(const QORIMfBRep_var& oldBRep, const QORIBRepAccess_var& oldAccess,
                               const QORISpecObject_var& newSpec, QORListValQORBaseUnknown_var& result) {
  // S_FALSE is kept apart from E_FAIL because the caller goes on to the next route only on
  // S_FALSE; E_FAIL ends the search.
  if (!oldAccess->IsSolvable(newSpec, kEquivalentMode)) return S_FALSE;
  HRESULT answer = E_FAIL;
  // Each pass starts from an empty list and overwrites `answer`. With three equivalents of which
  // the first two are compatible and the third is not, the outcome is E_FAIL and an empty list. An
  // empty set of equivalents also gives E_FAIL, not S_FALSE.
  for (const QORBaseUnknown_var& object : oldAccess->GetBReps(newSpec, kEquivalentMode)) {
    result.RemoveAll();
    const auto equivalent = As<QORIBRepAccess>(object);
    answer = equivalent ? AnswerWith(oldBRep, oldAccess, equivalent, result) : E_FAIL;
  }
  return answer;
}

/// The one access, among those the old access designates on the new feature, of its dimension and type.
HRESULT SelectionByDesignation(const QORIBRepAccess_var& oldAccess, const QORISpecObject_var& newSpec,
                               QORListValQORBaseUnknown_var& result) {
  for (const QORBaseUnknown_var& object : oldAccess->GetBReps(newSpec, kDesignatedOption)) {
    const auto designated = As<QORIBRepAccess>(object);
    // The null B-rep leaves out the parent-axis test, so only dimension and element type filter
    // here.
    if (designated && Compatible(QORIMfBRep_var(), oldAccess, designated)) result.Append(object);
  }
  // Duplicates go before the count, so the same access designated twice still counts as one, while
  // two different ones are ambiguous and fail. The list is not emptied on entry, so whatever it
  // already holds counts too.
  result.RemoveDuplicates();
  if (result.Size() == 1) return S_OK;
  result.RemoveAll();
  return E_FAIL;
}

}  // namespace

HRESULT QORMfRerouteFindValidElementForReplace::FindValidSelectionForReplace(const QORISpecObject_var& oldFeature,
                                                                             const QORBaseUnknown_var& newSelection,
                                                                             const QORBaseUnknown_var& oldSelection,
                                                                             QORListValQORBaseUnknown_var& result) {
  if (!oldFeature || !newSelection || !oldSelection) return kSelection.Fail(9101);
  const auto oldBRep = As<QORIMfBRep>(oldSelection);
  const QORIBRepAccess_var oldAccess = OldAccessOf(oldSelection, oldBRep);
  if (!oldAccess) return kSelection.Fail(9104);
  const int oldDimension = oldAccess->GetDimension();
  const QORIGeometricalElement_var oldGeometry = GeometricalElementOf(oldFeature);
  const auto newSpec = As<QORISpecObject>(newSelection);
  if (!newSpec) {
    const auto newAccess = As<QORIBRepAccess>(newSelection);
    // With a bare access there is no feature to search on, so this comparison is final: the right
    // dimension with another element type gives E_FAIL, and another dimension gives 9106.
    if (newAccess && newAccess->GetDimension() == oldDimension)
      return AnswerWith(oldBRep, oldAccess, newAccess, result);
    // Neither a feature nor an access of the old dimension: nothing on which to look further.
    return kSelection.Fail(9106);
  }
  const QORIGeometricalElement_var newGeometry = GeometricalElementOf(newSpec);
  if (oldGeometry && newGeometry) {
    const short newDimension = LowDimensionOf(newGeometry);
    QORIBRepAccess_var candidate;
    // For an old vertex (0), a new point (0) takes the first branch and a new curve (1) the
    // second, where the orientation picks the end. An old edge (1) with a new surface (2) takes
    // neither, and gets a candidate only if the old feature is an axis system.
    if (newDimension == oldDimension)
      QORMfBRepRerouteServices::EquivalentObjSel(newSpec, candidate);
    else if (newDimension == 1 && oldDimension == 0)
      candidate = UseOrientationToFind(oldAccess, newGeometry);
    else if (As<QORIMf3DAxisSystem>(oldFeature))
      FindInAxisSystem(oldFeature, oldAccess, newSpec, candidate);
    // The return value of FindInAxisSystem is not needed, as a null candidate says the same. Once
    // there is a candidate its verdict stands: an incompatible one returns E_FAIL without trying
    // the naming.
    if (candidate) return AnswerWith(oldBRep, oldAccess, candidate, result);
  }
  const QORIContainer_var oldContainer = oldFeature->GetFeatContainer();
  if (!oldContainer) return kSelection.Fail(9105);
  const QORIContainer_var newContainer = newSpec->GetFeatContainer();
  if (!newContainer) return kSelection.Fail(9106);
  try {
    // Equivalents are asked for only when both features share a container. With different
    // containers, an S_FALSE or a throw, control moves on to the designation.
    if (oldContainer == newContainer) {
      const HRESULT answer = SelectionByEquivalence(oldBRep, oldAccess, newSpec, result);
      if (answer != S_FALSE) return answer;
    }
  } catch (const QORThrown& thrown) {
    // A throw from the naming counts as "no answer" and not as a failure of the search; the list
    // is emptied because the loop may have left a candidate in it.
    thrown.Flush();
    result.RemoveAll();
  }
  try {
    if (newGeometry && SelectionByDesignation(oldAccess, newSpec, result) == S_OK) return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    result.RemoveAll();
  }
  // The designation needs only the new geometry, but the mapping needs both, so a missing one ends
  // the search here.
  if (!oldGeometry || !newGeometry) return E_FAIL;
  return SelectionByMapping(oldFeature, oldAccess, newSpec, result);
}

HRESULT QORMfRerouteFindValidElementForReplace::CompareSelectionsForReplace(const QORBaseUnknown_var& brep,
                                                                            const QORBaseUnknown_var& oldSelection,
                                                                            const QORBaseUnknown_var& newSelection) {
  if (!oldSelection || !newSelection) return E_FAIL;
  QORIMfBRep_var axisFather;
  // The father is kept only when it is an axis and a B-rep feature as well; in other cases
  // `axisFather` stays null and the support test below is skipped.
  if (const auto feature = brep ? As<QORISpecObject>(brep) : QORISpecObject_var())
    if (const QORISpecObject_var father = feature->GetFather())
      if (As<QORIMfAxis>(father)) axisFather = As<QORIMfBRep>(father);
  // Lets either side be a feature used as a selection, which is turned into its equivalent access;
  // null when there is none.
  const auto accessOf = [](const QORBaseUnknown_var& selection) {
    QORIBRepAccess_var access = As<QORIBRepAccess>(selection);
    if (!access)
      if (const auto feature = As<QORISpecObject>(selection))
        QORMfBRepRerouteServices::EquivalentObjSel(feature, access);
    return access;
  };
  const QORIBRepAccess_var oldAccess = accessOf(oldSelection);
  const QORIBRepAccess_var newAccess = accessOf(newSelection);
  if (!oldAccess || !newAccess) return E_FAIL;
  const int dimension = oldAccess->GetDimension();
  // -1 is refused explicitly, since two accesses of dimension -1 would otherwise pass as equal.
  if (dimension == -1 || newAccess->GetDimension() != dimension ||
      !newAccess->IsElementType(oldAccess->GetElementType()))
    return E_FAIL;
  // Under an axis, a new access whose support is not valid gets a second chance: S_OK if comparing
  // `brep` with the old access gives 0. The new access plays no part in that comparison.
  if (axisFather && !QORMfBRepRerouteServices::IsSubElemSupportValidForReplace(axisFather, newAccess))
    return QORMfRerouteServices::CompareSelections(brep, oldAccess, 5) == 0 ? S_OK : E_FAIL;
  return S_OK;
}

bool QORMfRerouteFindValidElementForReplace::FindInAxisSystem(const QORISpecObject_var& oldFeature,
                                                              const QORIBRepAccess_var& oldAccess,
                                                              const QORISpecObject_var& newFeature,
                                                              QORIBRepAccess_var& result) {
  const auto oldElement =
      As<QORIMf3DAxisSystem>(oldFeature) ? As<QORIGeometricalElement>(oldFeature) : QORIGeometricalElement_var();
  const auto newElement = newFeature && As<QORIMf3DAxisSystem>(newFeature) ? As<QORIGeometricalElement>(newFeature)
                                                                           : QORIGeometricalElement_var();
  if (!oldElement || !newElement) return false;
  int dimension = -1, sameFond = 0;
  // The corrected dimension decides the kind of element sought, not the plain GetDimension the
  // caller used.
  if (FAILED(QORMfBRepServices::GetCorrectedDimension(oldAccess, dimension, sameFond))) return false;
  const QORBody_var oldBody = oldElement->GetBodyResult();
  const QORBody_var newBody = newElement->GetBodyResult();
  if (!oldBody || !newBody) return false;
  const auto elementOf = [](const QORIGeometricalElement_var& element, const QORBody_var& body,
                            QORAxisSystemElement code) {
    // Stops at the first cell that carries the code and decodes it on the given element; null when
    // no cell has it.
    for (QORCell* cell : body->GetAllCells())
      if (QORMfTopoServices::GetAxisSystemElemCode(body, QORCell_var(cell)) == static_cast<int>(code))
        return QORBRepDecode(QORCell_var(cell), element);
    return QORIBRepAccess_var();
  };
  // There is one origin to look for, so it is taken from the new system without first being
  // matched in the old one.
  if (dimension == 0) {
    result = elementOf(newElement, newBody, QORAxisSystemElement::Origin);
    return static_cast<bool>(result);
  }
  if (dimension != 1 && dimension != 2) return false;
  const QORAxisSystemElement first =
      dimension == 1 ? QORAxisSystemElement::FirstAxis : QORAxisSystemElement::FirstPlane;
  // Finds which of the three axes or planes the old access is, then takes the same rank in the new
  // system. For the second axis, rank 0 does not match, rank 1 does, and the new element with code
  // FirstAxis + 1 is returned. This relies on the three codes of each kind being consecutive in
  // the enumeration.
  for (int rank = 0; rank < 3; ++rank) {
    const auto code = static_cast<QORAxisSystemElement>(static_cast<int>(first) + rank);
    const QORIBRepAccess_var oldOne = elementOf(oldElement, oldBody, code);
    if (!oldOne || !oldOne->IsSameBRep(oldAccess)) continue;
    // Once the old rank is known no other is tried: if the new system lacks that element, `result`
    // is null and the answer is false.
    result = elementOf(newElement, newBody, code);
    return static_cast<bool>(result);
  }
  return false;
}
