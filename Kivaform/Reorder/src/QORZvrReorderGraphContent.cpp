// What moves along with a reordered group, what a set contains, and which features are modifications.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINewDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"

namespace {

// Expands features and sets into the features they contain, and sorts lists by whether their
// elements are modifications. MovingContentOf picks the expansion by kind: descendants for an
// ordered set, graph children for a boolean operation, on-the-fly features for the rest.
// AddMovingContent uses it to enlarge a group in place, while GetAllContent descends by recursion
// and shares just the on-the-fly part.
constexpr const char* kFtrList = "_FtrList";
constexpr const char* kSpecObject = "QORISpecObject";

QORListValQORBaseUnknown_var AllSpecObjectsBelow(const QORBaseUnknown_var& set) {
  QORListValQORBaseUnknown_var below;
  if (const auto descendants = As<QORIDescendants>(set))
    for (const auto& child : descendants->GetAllChildren(kSpecObject)) below.Append(child);
  return below;
}

/// The graph children of a boolean operation, less the sketches whose father stays outside them.
QORListValQORBaseUnknown_var OperatedContent(const QORBaseUnknown_var& operation) {
  // The children are gathered in full before the sketches are judged, since a father may come
  // later than its sketch. Of a pad, its own sketch and a sketch whose father is elsewhere, the
  // last is dropped; a sketch without a father is kept.
  QORListValQORBaseUnknown_var children;
  for (const auto& child : QORMfGraphServices::GetAllGraphChildren(operation))
    if (As<QORISpecObject>(child)) children.Append(child);
  QORListValQORBaseUnknown_var kept;
  for (const auto& child : children) {
    if (As<QORISketch>(child)) {
      const QORISpecObject_var father = As<QORISpecObject>(child)->GetFather();
      if (father && !children.Locate(father)) continue;
    }
    kept.Append(child);
  }
  return kept;
}

QORListValQORBaseUnknown_var OnTheFlyContent(const QORBaseUnknown_var& element) {
  QORListValQORBaseUnknown_var content;
  QORListValQORISpecObject_var features;
  const auto feature = As<QORISpecObject>(element);
  if (As<QORIGeometricalElement>(element) && QORMfGraphServices::ContainsOnTheFlyFeatures(feature, features))
    for (const auto& made : features) content.Append(made);
  return content;
}

QORListValQORBaseUnknown_var MovingContentOf(const QORBaseUnknown_var& element) {
  if (IsOrderedSet(element)) return AllSpecObjectsBelow(element);
  if (As<QORIPrtBooleanOperation>(element)) return OperatedContent(element);
  return OnTheFlyContent(element);
}

// Kinds are matched by the type name of the implementation object; an object that has none does
// not move along.
bool MovesAlong(const QORBaseUnknown_var& object) {
  const auto implementation = object ? object->GetImpl(0) : nullptr;
  return implementation && (implementation->IsAKindOf("GeometricalElement3D") ||
                            implementation->IsAKindOf("MechanicalRoot") || implementation->IsAKindOf("Relation"));
}

}  // namespace

HRESULT QORZvrReorderGraphServices::AddMovingContent(QORListValQORBaseUnknown_var& list) {
  // The loop reads the old list while the copy grows, so inserted content is not itself expanded.
  QORListValQORBaseUnknown_var work = list;
  for (const auto& element : list) {
    // Looked up anew because earlier insertions have shifted the places. From S, T, with a and b
    // in S, the copy becomes S, a, b, T, and T is then found at 4.
    int at = work.Locate(element);
    for (const auto& content : MovingContentOf(element))
      if (MovesAlong(content)) work.InsertAt(++at, content);
  }
  list = work;
  return S_OK;
}

// Appends a container before its content, depth first: a set S holding a, then an operation O on a
// body B holding c, give S, a, O, B, c. Unlike AddMovingContent it does not filter by MovesAlong.
// An object without the descendants interface adds nothing and is no error.
HRESULT QORZvrReorderGraphServices::GetAllContent(const QORBaseUnknown_var& set,
                                                  QORListValQORBaseUnknown_var& content) {
  const auto descendants = As<QORIDescendants>(set);
  if (!descendants) return S_OK;
  for (const auto& spec : descendants->GetDirectChildren(kSpecObject)) {
    const QORBaseUnknown_var child = spec;
    content.Append(child);
    if (IsOrderedSet(child)) {
      GetAllContent(child, content);
    } else if (const auto operation = As<QORIPrtBooleanOperation>(child)) {
      if (const QORISpecObject_var body = operation->GetBody()) {
        content.Append(body);
        GetAllContent(body, content);
      }
    } else {
      // A feature that the child reports but does not aggregate is left out here.
      for (const auto& made : OnTheFlyContent(child))
        if (QORMfGraphServices::IsAggregatedBy(As<QORISpecObject>(made), spec)) content.Append(made);
    }
  }
  return S_OK;
}

HRESULT QORZvrReorderGraphServices::GetOrderedChildren(const QORBaseUnknown_var& father, const char* interfaceName,
                                                       QORListValQORBaseUnknown_var& children) {
  QORListValQORISpecObject_var found;
  const auto ordered = As<QORINewDescendants>(father);
  // The attribute's list is used when the father has both the attribute and the interface to read
  // it; lacking either, the direct children serve. E_FAIL means that neither way exists, while a
  // father without children gives S_OK.
  if (AttributeKeyOf(father, kFtrList) && ordered) {
    ordered->ListChildren(interfaceName, found, QORUnicodeString(kFtrList));
  } else if (const auto descendants = As<QORIDescendants>(father)) {
    found = descendants->GetDirectChildren(interfaceName);
  } else {
    return E_FAIL;
  }
  for (const auto& child : found) children.Append(child);
  return S_OK;
}

HRESULT QORZvrReorderGraphServices::GetModifyingFeatures(const QORListValQORBaseUnknown_var& list,
                                                         QORListValQORBaseUnknown_var& out) {
  for (const auto& element : list)
    if (IsModification(element)) out.Append(element);
  return S_OK;
}

// `out` is emptied before the list is read, so the two must be different objects.
HRESULT QORZvrReorderGraphServices::RemoveModifyingFeatures(const QORListValQORBaseUnknown_var& list,
                                                            QORListValQORBaseUnknown_var& out) {
  out.RemoveAll();
  for (const auto& element : list)
    if (!IsModification(element)) out.Append(element);
  return S_OK;
}

HRESULT QORZvrReorderGraphServices::GetUnabsorbedModifyingFeatures(const QORListValQORBaseUnknown_var& list,
                                                                   QORListValQORBaseUnknown_var& out) {
  for (const auto& element : list) {
    if (!IsModification(element)) continue;
    QORBaseUnknown_var absorbing;
    const HRESULT absorbed = QORZvrAbsorptionServices::GetAbsorbing(element, absorbing, 0, nullptr);
    // For an element absorbed by X, X in the list drops it and X elsewhere keeps it. The test on
    // `out` matters for entries the caller had put there, as those added by this loop are in the
    // list anyway.
    const bool outsideTheList = absorbed == S_OK && !list.Locate(absorbing) && !out.Locate(absorbing);
    // An answer other than S_OK or S_FALSE drops the element.
    if ((outsideTheList || absorbed == S_FALSE) && !out.Locate(element)) out.Append(element);
  }
  return S_OK;
}
