// Which elements point at the element to replace, and which of them may and should be re-pointed.

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Frame/QORZvrLevelManagerLumo.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Delegation/QORIZviGeometryAccess.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Modeler/TreeEditing/QORIZviOrderedLink.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrReplace/QORMcoRelationsAnalyse.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrReplace/src/QORMcoReplaceInterfaces.h"
#include "Kivaform/QORZvrReplace/src/QORMcoReplacePosition.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// Chooses which recorded pointings of the element to replace are to be re-pointed.
// SetToReplaceElement records them in a box, GetAuthorizedPointings keeps those whose element
// accepts a replace, and GetPointingElemForReplace then removes the ones ruled out by the
// clipboard, cycle, limit and father tests. Roles and pointings travel as two parallel lists
// counted from 1, so an entry must leave both at the same index. IsPointingToReroute applies
// similar cycle and limit rules to a single pair, and the counting methods run the full choice
// again on each call.
bool IsOfAnyType(const QORBaseUnknown_var& element, std::initializer_list<const char*> types) {
  if (!element) return false;
  QORBaseUnknown* implementation = element->GetImpl(0);
  for (const char* type : types)
    if (implementation->IsAKindOf(type)) return true;
  return false;
}

QORBaseUnknown_var OwnerOf(const QORBaseUnknown_var& element) {
  QORBaseUnknown_var owner;
  QORMcoRelationsAnalyse(element.Get()).OwnerElement(owner);
  return owner;
}

/// The pairs that the feature modeler's inverse links give: each feature attribute that points at the
/// element, neither aggregating it nor written by its owner's build.
void InverseLinksOf(const QORBaseUnknown_var& element, QORListValQORUnicodeString& roles,
                    QORListValQORBaseUnknown_var& pointings) {
  const auto feature = As<QORISpecObject>(element);
  if (!feature) return;
  // An owner that points through two attributes is recorded twice, once under each attribute name,
  // so that each role can be re-pointed separately.
  for (const QORISpecAttribute_var& attribute : feature->InverseAttrLink("QORISpecObject", "", "")) {
    const auto owner = attribute ? attribute->GetOwner() : QORISpecObject_var();
    if (!owner || IsComponentKey(attribute) || attribute->GetQuality() == QORAttr::Out) continue;
    roles.Append(QORUnicodeString(attribute->GetName()));
    pointings.Append(ImplementationOf(owner.Get()));
  }
}

/// True when the element is a feature of the clipboard.
bool LiesInTheClipboard(const QORBaseUnknown_var& element) {
  // The father's container is tested, not the element's own, so a feature without a father never
  // counts as lying in the clipboard.
  const auto feature = As<QORISpecObject>(element);
  const auto father = feature ? feature->GetFather() : QORISpecObject_var();
  const auto container = father ? father->GetFeatContainer() : QORIContainer_var();
  return container && QORSpecIsClipSource(container.Get());
}

bool AnswersByName(const QORBaseUnknown_var& object, const char* interfaceName) {
  return static_cast<bool>(QORQueryAnswerer(object.Get(), interfaceName));
}

void RemoveEntry(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& pointings, int index) {
  roles.RemovePosition(index);
  pointings.RemovePosition(index);
}

}  // namespace

void QORMcoReplaceObject::SetToReplaceElement(const QORBaseUnknown_var& element) {
  const auto box = QORMake<QORMcoPointedObject>(element.Get());
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var pointings;
  // There is no fallback: if the element does not answer the named interface, the lists stay empty
  // and the inverse links are not tried.
  if (inverse_)
    QORMcoReplaceInterfaces::GetPointingElements(element, *inverse_, roles, pointings);
  else
    InverseLinksOf(element, roles, pointings);
  // Stops at the shorter list, so a role without its pointing is ignored: 3 roles and 2 pointings
  // give 2 entries.
  for (int index = 1; index <= roles.Size() && index <= pointings.Size(); ++index)
    box->AddPointingElement(roles[index], pointings[index].Get());
  pointed_ = box;
  ClearComputedOnce();
}

HRESULT QORMcoReplaceObject::GetAuthorizedPointings(QORListValQORUnicodeString& roles,
                                                    QORListValQORBaseUnknown_var& pointings) const {
  const QORListValQORBaseUnknown_var* boxes = GetPointingObjects();
  // Returns before the lists are cleared, so without a box the caller's lists keep their content.
  // GetPointingElemForReplace clears them itself for that reason.
  if (!boxes) return S_OK;
  roles.RemoveAll();
  pointings.RemoveAll();
  const QORBaseUnknown_var toReplace = GetToReplaceElement();
  for (const QORBaseUnknown_var& entry : *boxes) {
    const auto* box = dynamic_cast<const QORMcoPointingObject*>(entry.Get());
    const QORBaseUnknown_var element = box ? box->GetPointingElement() : nullptr;
    if (!element) continue;
    for (int index = 1; index <= box->GetNumberPointedObjects(); ++index) {
      QORUnicodeString role;
      QORMcoPointedObject_var held;
      if (FAILED(box->GetPointedObject(index, role, held))) continue;
      // A pointing element may hold several boxes; only the roles that hold this object's own box
      // concern the element to replace.
      if (held != pointed_) continue;
      // Allowed by default: an element without QORIReplacable cannot refuse, but it must still
      // answer QORIReplace to be listed.
      int allowed = 1;
      if (const auto replacable = As<QORIReplacable>(element)) replacable->AllowReplace(role, toReplace, allowed);
      if (allowed && As<QORIReplace>(element)) {
        roles.Append(role);
        pointings.Append(ImplementationOf(element));
      }
    }
  }
  return S_OK;
}

void QORMcoReplaceObject::DropClipboardPointings(QORListValQORUnicodeString& roles,
                                                 QORListValQORBaseUnknown_var& pointings) const {
  // Runs from the end, so a removal does not shift the entries still to be visited.
  for (int index = pointings.Size(); index >= 1; --index)
    if (LiesInTheClipboard(pointings[index])) RemoveEntry(roles, pointings, index);
}

// Decides when no order can be computed between the reference and the pointing. Mode 1 keeps
// everything but the listed types, mode 3 keeps nothing but its own listed types, and other modes
// keep the pointing.
bool QORMcoReplaceObject::KeptWhenPositionFails(const QORBaseUnknown_var& pointing) const {
  switch (partialReplace_) {
    case 1:
      return !IsOfAnyType(pointing, {"Relation", "MEASURE", "ListType"});
    case 3:
      return IsOfAnyType(pointing, {"MfInput", "Add", "QORTechnoResultOutput"});
    default:
      return true;
  }
}

bool QORMcoReplaceObject::KeepForCycle(const CycleInfo& cycle, const QORUnicodeString& role,
                                       const QORBaseUnknown_var& pointing, int mode) const {
  int position = 0;
  bool keep = true;
  // The pointing must stand strictly after the reference. With the reference at place 3 and the
  // pointing at 5 the position is 2 and it is kept; at the same place it is 0 and the pointing
  // goes.
  if (FAILED(ComputeRelativePosition(cycle.reference, pointing, position, 1, 0)))
    keep = KeptWhenPositionFails(pointing);
  else
    keep = position > 0;
  // Applies even when the position could not be computed, so it can still drop a pointing that
  // KeptWhenPositionFails let through.
  if (mode == 3 && TestsAbsorbings(role, pointing) &&
      LiesAfterAnAbsorbing(cycle.reference, pointing, destroyed_.get(), 1))
    keep = false;
  if (partialReplace_ >= 1 && partialReplace_ <= 3)
    if (const auto ordered = As<QORIZviOrderedLink>(pointing))
      if (ordered->ReferencesSpecification(role.ConvertToChar().c_str()) == 0) keep = false;
  return keep;
}

// True means the pointing is to be dropped. Without a limit, or when a position cannot be
// computed, it answers false and the pointing stays.
bool QORMcoReplaceObject::IsBeforeLimit(const QORBaseUnknown_var& pointing) const {
  if (!limit_) return false;
  int position = 0;
  // Checks only that the element to replace can be ordered against the limit; the value is
  // discarded, as the next call resets position.
  if (FAILED(ComputeRelativePosition(limit_, GetToReplaceElement(), position, 1, 0))) return false;
  // With the limit at place 4, a pointing at 2 gives -2 and counts as before it, as does one at
  // the limit itself, while one at 6 gives 2 and stays. Mode 3 and the support flag let sketch and
  // result-set cases find a position too.
  return SUCCEEDED(ComputeRelativePosition(limit_, pointing, position, 3, 1)) && position <= 0;
}

void QORMcoReplaceObject::DropPointingsBeforeFatherReplacing(const CycleInfo& cycle, QORListValQORUnicodeString& roles,
                                                             QORListValQORBaseUnknown_var& pointings) {
  if (!QORZvrLevelManagerLumo::ZVR_REPLACE_FBREP_IN_OS() || pointings.IsEmpty() || !father_) return;
  const QORBaseUnknown_var fatherReplacing = father_->GetForReplaceElement(0);
  QORBaseUnknown_var set;
  // The test needs an ordered set around the reference, since the comparisons below rest on
  // feature order.
  if (!fatherReplacing || FAILED(QORZvrSetServices::GetDirectSet(cycle.reference, set)) ||
      QORZvrSetServices::IsAnOrderedSet(set, 0) != S_OK)
    return;
  const QORBaseUnknown_var fatherToReplace = father_->GetToReplaceElement();
  for (int index = pointings.Size(); index >= 1; --index) {
    const auto brep = As<QORIMfBRep>(pointings[index]);
    QORISpecObject_var support;
    if (brep) brep->GetMasterSupport(support);
    // Only B-rep pointings supported by something other than the father's element to replace are
    // examined; the rest stay.
    if (!support || support == fatherToReplace) continue;
    const auto visible = As<QORISpecVisible>(pointings[index]);
    QORBaseUnknown_var shown;
    if (!visible || FAILED(visible->GetVisibleRepresentative(nullptr, shown)) || !shown) continue;
    QORListValQORISpecObject_var ancestors;
    QORMfGNServices::GetGNAncestorsFeatures(As<QORISpecObject>(shown), ancestors);
    QORListValQORBaseUnknown_var others;
    for (const auto& ancestor : ancestors)
      if (ancestor != fatherToReplace) others.Append(ancestor);
    // A pointing that already descends from the father's replacing element is kept, whatever its
    // other ancestors are.
    if (others.Locate(fatherReplacing)) continue;
    for (const auto& ancestor : others) {
      int position = 0;
      // A negative position means the ancestor stands before the replacing element: places 3 and 5
      // give -2, and one such ancestor is enough to drop the pointing.
      if (SUCCEEDED(ComputeRelativePosition(fatherReplacing, ancestor, position, 0, 0)) && position < 0) {
        RemoveEntry(roles, pointings, index);
        // The entry at this index is gone, so going on with the ancestors could remove a
        // neighbouring pair.
        break;
      }
    }
  }
}

HRESULT QORMcoReplaceObject::GetPointingElemForReplace(QORListValQORUnicodeString& roles,
                                                       QORListValQORBaseUnknown_var& pointings, int mode, int keepLists,
                                                       const QORPathElement* path) {
  // With keepLists set, the caller's own pairs are filtered in place instead of being collected
  // from the box.
  if (!keepLists) {
    roles.RemoveAll();
    pointings.RemoveAll();
    GetAuthorizedPointings(roles, pointings);
  }
  if (QORZvrLevelManagerCommon::NO_REPLACE_IGNORE_IN_CLIPBOARD()) DropClipboardPointings(roles, pointings);
  const CycleInfo cycle = GetInfosForCycleDetection(path, mode);
  for (int index = std::min(roles.Size(), pointings.Size()); index >= 1; --index) {
    const QORBaseUnknown_var pointing = pointings[index];
    const QORBaseUnknown_var owner = OwnerOf(pointing);
    // An owner among the parents of the replacing side would come to depend on itself if it were
    // re-pointed, so it is dropped before any position is computed.
    if ((mode == 1 || mode == 3) && owner && cycle.parents.Locate(owner)) {
      RemoveEntry(roles, pointings, index);
      continue;
    }
    // Mode 0 skips the position rules but not the limit. Mode 2 tests positions without the
    // parents check above.
    if ((mode != 0 && !KeepForCycle(cycle, roles[index], pointing, mode)) || IsBeforeLimit(pointing))
      RemoveEntry(roles, pointings, index);
  }
  DropPointingsBeforeFatherReplacing(cycle, roles, pointings);
  return S_OK;
}

// The counterpart of KeptWhenPositionFails for a single reroute. It differs in mode 3, where a
// pointing outside the listed types gets a second chance through its father's type and its
// contract.
bool QORMcoReplaceObject::RerouteWhenPositionFails(const QORBaseUnknown_var& pointing) const {
  switch (partialReplace_) {
    case 1:
      return !IsOfAnyType(pointing, {"Relation", "MEASURE", "ListType"});
    case 3: {
      if (IsOfAnyType(pointing, {"MfInput", "Add", "QORTechnoResultOutput"})) return true;
      const auto feature = As<QORISpecObject>(pointing);
      const auto father = feature ? feature->GetFather() : QORISpecObject_var();
      if (!father || (!father->IsSubTypeOf("ZvrOffsetGN") && !father->IsSubTypeOf("QORZvrRGE"))) return false;
      const auto geometry = As<QORIZviGeometryAccess>(pointing);
      if (!geometry) return false;
      QORIZviContract_var contract;
      geometry->GetContract(contract);
      // When the flag is 1, any contract passes; otherwise one that answers QORIZviContractDynamic
      // refuses the reroute.
      return QORMfBRepFLAGS::ZVR_REPLACE_ON_FTA_FBCDYNAMIC_ON_INSERT() == 1 ||
             !AnswersByName(contract, "QORIZviContractDynamic");
    }
    default:
      return true;
  }
}

int QORMcoReplaceObject::IsPointingToReroute(const QORUnicodeString& role, const QORBaseUnknown_var& pointing) {
  // The null path selects the object's own replacing path, whose parents are cached, so testing
  // many pairs in a row collects them once.
  const CycleInfo cycle = GetInfosForCycleDetection(nullptr, cycleDetection_);
  const QORBaseUnknown_var owner = OwnerOf(pointing);
  if ((cycleDetection_ == 1 || cycleDetection_ == 3) && owner && cycle.parents.Locate(owner)) return 0;
  if (cycleDetection_ != 0) {
    int ok = 1;
    // The position is that of the owner, not of the pointing itself. ok is written only on
    // success, hence the two separate tests that follow.
    const HRESULT checked =
        CheckPointingPosition(cycle.reference, role, owner, cycleDetection_ == 3, 1, destroyed_.get(), ok);
    if (FAILED(checked) && !RerouteWhenPositionFails(pointing)) return 0;
    if (SUCCEEDED(checked) && ok == 0) return 0;
  }
  if (limit_) {
    int position = 0;
    // The first call only proves that the element to replace can be ordered against the limit. The
    // second sets position for the owner: limit at 4 and owner at 4 give 0, which is below 1 and
    // refuses the reroute.
    if (SUCCEEDED(ComputeRelativePosition(limit_, GetToReplaceElement(), position, 1, 0)) &&
        SUCCEEDED(ComputeRelativePosition(limit_, owner, position, 1, 0)) && position < 1)
      return 0;
  }
  return 1;
}

QORMcoReplaceObject::CycleInfo QORMcoReplaceObject::GetInfosForCycleDetection(const QORPathElement* path, int mode) {
  // A sub-element takes the cycle information of its father, which uses its own replacing path
  // when none is given. Without a father the result is empty.
  if (QORMcoRelationsAnalyse::IsABRepAccess(GetToReplaceElement()))
    return father_ ? father_->GetInfosForCycleDetection(path, mode) : CycleInfo{};
  const bool ownPath = !path;
  const QORPathElement* used = ownPath ? forReplacePath_.Get() : path;
  CycleInfo cycle;
  if (mode == 0 || !used) return cycle;
  // The walk moves a cursor inside the path, so it runs on a clone and leaves the shared path
  // where it was.
  const QORPathElement_var walk = used->Clone();
  walk->InitToLeafElement();
  cycle.reference = walk->NextFatherElement();
  // A B-rep access is passed over by one step, so that the reference is the next element up the
  // path.
  if (QORMcoRelationsAnalyse::IsABRepAccess(cycle.reference)) cycle.reference = walk->NextFatherElement();
  if ((mode != 1 && mode != 3) || !As<QORIStructureAnalyse>(cycle.reference)) return cycle;
  // The cache belongs to the object's own path; parents for a path given by the caller are
  // computed afresh and not stored.
  if (ownPath && parentsCache_) {
    cycle.parents = *parentsCache_;
    return cycle;
  }
  QORMcoRelationsAnalyse(cycle.reference.Get()).AllParentsWithBody(cycle.parents);
  // The reference joins its own parents, so a pointing owned by the reference itself is dropped as
  // well.
  cycle.parents.Append(cycle.reference);
  if (ownPath) parentsCache_ = std::make_unique<QORListValQORBaseUnknown_var>(cycle.parents);
  return cycle;
}

int QORMcoReplaceObject::NumberOfReplacePointingElements(int mode) {
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var pointings;
  GetPointingElemForReplace(roles, pointings, mode, 0, nullptr);
  return pointings.Size();
}

// Adds the direct children through the one-argument overload, so their own children are not
// counted.
int QORMcoReplaceObject::NumberOfReplacePointingElements(int mode, int withChildren) {
  int count = NumberOfReplacePointingElements(mode);
  if (withChildren)
    for (const QORMcoReplaceObject_var& child : children_)
      if (child) count += child->NumberOfReplacePointingElements(mode);
  return count;
}

// Appends to the caller's list without clearing it, and lists an owner once even when several of
// its pointings are chosen.
HRESULT QORMcoReplaceObject::GetPublicPointingElemForReplace(QORListValQORBaseUnknown_var& owners, int mode) {
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var pointings;
  const HRESULT result = GetPointingElemForReplace(roles, pointings, mode, 0, nullptr);
  for (const auto& pointing : pointings)
    if (const auto owner = OwnerOf(pointing); owner && !owners.Locate(owner)) owners.Append(owner);
  return result;
}

// Takes the owners straight from the box, with no authorization, cycle or limit test, so it can
// list more than GetPublicPointingElemForReplace.
HRESULT QORMcoReplaceObject::GetPublicPointingElements(QORListValQORBaseUnknown_var& owners) {
  if (const QORListValQORBaseUnknown_var* boxes = GetPointingObjects())
    for (const QORBaseUnknown_var& entry : *boxes) {
      const auto* box = dynamic_cast<const QORMcoPointingObject*>(entry.Get());
      const QORBaseUnknown_var element = box ? box->GetPointingElement() : nullptr;
      if (const auto owner = element ? OwnerOf(element) : nullptr; owner && !owners.Locate(owner)) owners.Append(owner);
    }
  return S_OK;
}
