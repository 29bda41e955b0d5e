// The pointed boxes of a replace: the basic accesses merged where they designate one element under one
// role, each access boxed with the pointing boxes it stands for, and a box of their own for the B-rep
// features the selector analysis did not cover.

#include <vector>

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrReplace/QORMcoPointedObject.h"
#include "Kivaform/QORZvrReplace/QORMcoPointingObject.h"

namespace {

constexpr QORTrail kForReplace{"Erreur QORMfRerouteAggregate::MakeAssociatedPointedBoxForReplace;"};
constexpr const wchar_t* kLengthsDiffer = L"ioBRepAccessList et ioBRepAccessRolesList sont de tailles differentes";

/// Breadcrumbs that tell which way the element of a B-rep feature was found through its selector.
constexpr int kSelectorWithoutCandidate = 667;
constexpr int kSelectorWithoutSingleCandidate = 666;

void RequireOneRolePerAccess(const QORListValQORBaseUnknown_var& accesses, const QORListValQORUnicodeString& roles) {
  if (accesses.Size() != roles.Size()) QORMfRaiseInternal(kLengthsDiffer);
}

/// Sameness of two accesses as the reroute reads it: the same element in the default comparison mode.
bool IsSameElement(const QORIBRepAccess_var& first, const QORBaseUnknown_var& second) {
  const auto other = second ? As<QORIBRepAccess>(second) : QORIBRepAccess_var();
  return first && other && first->IsSameBRep(other);
}

std::int32_t FirstFlagOf(const QORBaseUnknown_var& access) {
  const auto forReplace = access ? As<QORIBRepAccessForReplace>(access) : QORIBRepAccessForReplace_var();
  return forReplace ? forReplace->GetFirstFlag() : 0;
}

void ClearFirstFlag(const QORBaseUnknown_var& access) {
  if (const auto forReplace = access ? As<QORIBRepAccessForReplace>(access) : QORIBRepAccessForReplace_var())
    forReplace->SetFirstFlag(0);
}

/// An intersection edge leaves on the access the orientation it corrects it by.
void CopyEdgeFlag(const QORBaseUnknown_var& element, const QORIBRepAccess_var& access) {
  const auto edge = element ? As<QORIMfPrivIntersectionEdge>(element) : QORIMfPrivIntersectionEdge_var();
  const auto forReplace = access ? As<QORIBRepAccessForReplace>(access) : QORIBRepAccessForReplace_var();
  if (!edge || !forReplace) return;
  int flag = 0;
  if (SUCCEEDED(edge->GetCumulatedCorrectingOrientation(flag, access))) forReplace->SetFirstFlag(flag);
}

QORMcoPointingObject* PointingBoxAt(const QORListValQORBaseUnknown_var& boxes, int position) {
  return dynamic_cast<QORMcoPointingObject*>(boxes[position].Get());
}

QORBaseUnknown_var ElementOf(const QORMcoPointingObject& box) { return box.GetPointingElement(); }

QORBaseUnknown_var ElementOf(const QORMcoPointedObject& box) { return box.GetPointedElement(); }

bool IsIntersectionEdgeFeature(const QORBaseUnknown_var& object) {
  return object && static_cast<bool>(As<QORIMfPrivIntersectionEdge>(object));
}

/// Merges access j into access i when both designate one element under one role.
bool MergeDuplicate(int i, int j, QORListValQORBaseUnknown_var& accesses, QORListValQORUnicodeString& roles,
                    QORRawCollint& groupValues, QORRawCollint& groupStarts, QORRawCollint& counts) {
  if (!(roles[i] == roles[j]) || !IsSameElement(As<QORIBRepAccess>(accesses[i]), accesses[j])) return false;
  const int size = QORMfRerouteAggregate::GroupSize(groupValues, groupStarts, j);
  for (int position = 1; position <= size; ++position) {
    const int value = QORMfRerouteAggregate::GroupValue(groupValues, groupStarts, j, position);
    bool present = false;
    for (int k = 1; k <= QORMfRerouteAggregate::GroupSize(groupValues, groupStarts, i); ++k)
      present = present || QORMfRerouteAggregate::GroupValue(groupValues, groupStarts, i, k) == value;
    if (!present) QORMfRerouteAggregate::GroupInsert(groupValues, groupStarts, i, value);
  }
  QORMfRerouteAggregate::GroupRemove(groupValues, groupStarts, j);
  accesses.RemovePosition(j);
  roles.RemovePosition(j);
  counts.RemovePosition(j);
  return true;
}

/// The pair of a B-rep feature boxed in this call and the element that points through it.
struct BoxedPair {
  QORISpecObject_var brep;
  QORISpecObject_var pointing;
};

/// What a B-rep feature designates on the replaced feature: its one candidate, the one left when those
/// designating one element are thinned out, else what its selector resolves to.
QORIBRepAccess_var DesignatedElement(const QORISpecObject_var& brepFeature, const QORISpecObject_var& replaced) {
  const auto brep = As<QORIMfBRep>(brepFeature);
  QORISpecObject_var target = replaced;
  if (QORMfRerouteIsClassicBRep(brepFeature)) target = QORMfProceduralServices::GetFeatResultOut(replaced, 0);
  QORListValQORBaseUnknown_var candidates = brep->GetBRep(target);
  if (const auto edge = As<QORIMfPrivIntersectionEdge>(brepFeature)) {
    QORIMfBRep_var own;
    const bool ownFound = SUCCEEDED(edge->GetIntersectionEdgeInit(own)) && own;
    if (ownFound) candidates = own->GetBRep(target);
    if (candidates.IsEmpty() || !(QORMfBRepFLAGS::NO_SEMANTIC_EDGE_REPLACE() || ownFound)) return {};
    return As<QORIBRepAccess>(candidates[1]);
  }
  if (candidates.Size() == 1) return As<QORIBRepAccess>(candidates[1]);
  int code = kSelectorWithoutCandidate;
  if (candidates.Size() > 1) {
    for (int index = candidates.Size() - 1; index >= 1; --index)
      for (int later = index + 1; later <= candidates.Size(); ++later)
        if (candidates[later] && IsSameElement(As<QORIBRepAccess>(candidates[index]), candidates[later])) {
          candidates.RemovePosition(index);
          break;
        }
    if (candidates.Size() == 1) return As<QORIBRepAccess>(candidates[1]);
    code = kSelectorWithoutSingleCandidate;
  }
  const auto priv = As<QORIMfBRepPriv>(brepFeature);
  QORZvrHandedSelector selector;
  if (priv) selector.Hold(*priv, priv->GetSelector());
  QORIBRepAccess_var resolved;
  if (selector) {
    QORMfRerouteAggregate::ResolveBasicSelector(replaced, nullptr, selector, resolved);
    selector.GiveBack();
  }
  if (resolved) kForReplace.Leave(code);
  return resolved;
}

/// A new access object for the same element, so that what is set on it stays off the access of another box;
/// the element itself when none can be made.
QORIBRepAccess_var AccessOfItsOwn(const QORIBRepAccess_var& element) {
  const auto priv = As<QORIBRepAccessPriv>(element);
  QORUnicodeString noView;
  QORIBRepAccess_var copy;
  if (priv && SUCCEEDED(priv->GetBRepAccessForSupportMode(0, MfElementFromTopology, noView, copy)) && copy) return copy;
  return element;
}

/// The box, among those there, that the element of the B-rep feature joins; null when it needs its own. An
/// element kept apart from a box of the other kind of selection becomes an access of its own.
QORMcoPointedObject* BoxToJoin(const QORISpecObject_var& brep, const QORISpecObject_var& pointing,
                               QORIBRepAccess_var& element, const QORListValQORBaseUnknown_var& boxes, int before,
                               const std::vector<BoxedPair>& pairs) {
  const bool separate = QORMfBRepFLAGS::ZVR_REPLACE_SEPARATE_SELECTION_NORMAL_AND_INTERSECTION() == 1;
  const bool edge = IsIntersectionEdgeFeature(brep);
  for (int index = 1; index <= boxes.Size(); ++index) {
    auto* box = dynamic_cast<QORMcoPointedObject*>(boxes[index].Get());
    if (!box || !IsSameElement(element, ElementOf(*box))) continue;
    const int pair = index - before;
    if (index <= before || pair > static_cast<int>(pairs.size())) return box;
    const BoxedPair& boxed = pairs[static_cast<std::size_t>(pair - 1)];
    if (pointing == boxed.brep || boxed.pointing == brep) continue;
    // A normal selection and an intersection edge on one element stay in boxes of their own.
    if (separate && edge != IsIntersectionEdgeFeature(boxed.brep)) {
      element = AccessOfItsOwn(element);
      continue;
    }
    return box;
  }
  return nullptr;
}

/// Adds the box to the pointing box under each role of the B-rep feature that its father accepts for it.
void PointUnderEachRole(const QORISpecObject_var& brep, const QORISpecObject_var& father,
                        QORMcoPointingObject& pointing, QORMcoPointedObject& box) {
  QORListValQORUnicodeString names;
  QORMfBRepRerouteServices::GetPointingAttrsOnBRepFeature(brep, names);
  const auto validator = As<QORIReplace>(father);
  const QORBaseUnknown_var element = ElementOf(box);
  for (const QORUnicodeString& role : names) {
    int valid = 1;
    QORUnicodeString message;
    if (validator) validator->IsElementValidForReplace(role, element, message, valid, QORBaseUnknown_var());
    if (valid == 1) pointing.AddPointedObject(role, &box);
  }
}

}  // namespace

void QORMfRerouteAggregate::RemoveBRepAccessDuplicates(QORListValQORBaseUnknown_var& accesses,
                                                       QORListValQORUnicodeString& roles, QORRawCollint& groupValues,
                                                       QORRawCollint& groupStarts, QORRawCollint& inclusionCounts) {
  RequireOneRolePerAccess(accesses, roles);
  inclusionCounts.RemoveAll();
  for (int index = 1; index <= accesses.Size(); ++index) inclusionCounts.Append(0);
  if (accesses.Size() > 1) {
    for (int i = 1; i <= accesses.Size(); ++i) {
      const auto own = accesses[i] ? As<QORIBRepAccessPriv>(accesses[i]) : QORIBRepAccessPriv_var();
      if (!own) continue;
      QORZvrHandedSelector selector(*own, own->GetSelector());
      for (int j = accesses.Size(); j >= 1; --j) {
        if (j == i || !accesses[j]) continue;
        const auto other = As<QORIBRepAccessPriv>(accesses[j]);
        if (!other) continue;
        QORZvrHandedSelector including(*other, other->GetSelector());
        if (selector && including && selector->IsIncludedIn(*including)) inclusionCounts[i] += 1;
        including.GiveBack();
        MergeDuplicate(i, j, accesses, roles, groupValues, groupStarts, inclusionCounts);
      }
      selector.GiveBack();
    }
  }
  RequireOneRolePerAccess(accesses, roles);
}

void QORMfRerouteAggregate::AssociatePointedBox(const QORIBRepAccess_var& access, const QORUnicodeString& role, int m,
                                                const QORListValQORBaseUnknown_var& pointingBoxes,
                                                QORRawCollint& groupValues, QORRawCollint& groupStarts,
                                                const QORRawCollint& ownerSelectorIndex,
                                                QORListValQORBaseUnknown_var& knownAccesses,
                                                QORListValQORBaseUnknown_var& pointedBoxes) {
  if (!access) return;
  const QORBaseUnknown_var element = access;
  QORBaseUnknown_var box;
  bool known = false;
  for (int index = 1; index <= knownAccesses.Size() && !known; ++index) {
    const auto knownAccess = knownAccesses[index] ? As<QORIBRepAccess>(knownAccesses[index]) : QORIBRepAccess_var();
    if (!knownAccess || !IsSameElement(knownAccess, element)) continue;
    known = true;
    // A known element keeps its replace flag only while every access of it boxed with it has it too.
    if (FirstFlagOf(knownAccesses[index]) != 0 && FirstFlagOf(element) == 0) ClearFirstFlag(knownAccesses[index]);
    if (index <= pointedBoxes.Size()) box = pointedBoxes[index];
    if (!box) return;
  }
  if (!known) box = QORMake<QORMcoPointedObject>(element.Get());
  auto* pointed = dynamic_cast<QORMcoPointedObject*>(box.Get());
  if (pointed && ownerSelectorIndex.Size() == pointingBoxes.Size()) {
    for (int position = 1; position <= GroupSize(groupValues, groupStarts, m); ++position) {
      const int value = GroupValue(groupValues, groupStarts, m, position);
      if (value == -1) continue;
      for (int j = 1; j <= pointingBoxes.Size(); ++j) {
        QORMcoPointingObject* pointing = ownerSelectorIndex[j] == value ? PointingBoxAt(pointingBoxes, j) : nullptr;
        if (!pointing) continue;
        pointed->AddMcoPointingElement(role, pointing);
        pointing->AddPointedElement(role, pointed);
        CopyEdgeFlag(ElementOf(*pointing), access);
      }
    }
  }
  pointedBoxes.Append(box);
  knownAccesses.Append(element);
}

void QORMfRerouteAggregate::MakeAssociatedPointedBoxForReplace(const QORISpecObject_var& replacedFeature,
                                                               const QORListValQORBaseUnknown_var& featureBReps,
                                                               QORListValQORBaseUnknown_var& pointedBoxes) {
  if (!replacedFeature || featureBReps.IsEmpty()) return;
  const int before = pointedBoxes.Size();
  std::vector<BoxedPair> pairs;
  for (const QORBaseUnknown_var& object : featureBReps) {
    const auto brep = object ? As<QORISpecObject>(object) : QORISpecObject_var();
    if (!brep || !As<QORIMfBRep>(brep) || !As<QORIMfBRepPriv>(brep)) continue;
    QORListValQORUnicodeString roles;
    QORMfBRepRerouteServices::GetPointingAttrsOnBRepFeature(brep, roles);
    const QORISpecObject_var father = brep->GetFather();
    if (roles.IsEmpty() || !father || !As<QORIReplace>(father)) continue;
    const auto pointing = QORMake<QORMcoPointingObject>(father.Get());
    try {
      QORIBRepAccess_var element = DesignatedElement(brep, replacedFeature);
      if (!element) continue;
      QORMcoPointedObject* box = BoxToJoin(brep, father, element, pointedBoxes, before, pairs);
      const bool edge = IsIntersectionEdgeFeature(object);
      if (box) {
        const QORBaseUnknown_var boxElement = ElementOf(*box);
        if (FirstFlagOf(boxElement) != 0 && !edge) ClearFirstFlag(boxElement);
        box->AddPointingObject(pointing.Get());
      } else {
        if (edge) CopyEdgeFlag(object, element);
        const auto made = QORMake<QORMcoPointedObject>(element.Get());
        made->AddPointingObject(pointing.Get());
        made->SetPointedOrientation(1);
        pointedBoxes.Append(made);
        pairs.push_back({brep, father});
        box = made.Get();
      }
      PointUnderEachRole(brep, father, *pointing, *box);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
  }
}
