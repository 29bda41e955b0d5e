// The check made before a feature moves after a target: no feature may come to use a feature placed after
// it unless its chain can be re-plugged to an earlier element, and no B-rep feature may name a feature placed
// after it.

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/MF0STARTUP/src/QORHBNavigServicesInternal.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace QORHBNavig;

namespace {

constexpr const char* kCatalog = "QORLBReorder";

QORUnicodeString Text(const char* key) { return QORMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, L""); }

/// The display name of a feature that must have one: a feature without alias raises the host's error.
QORUnicodeString DisplayName(const QORISpecObject_var& feature) { return As<QORIAlias>(feature)->GetAlias(); }

/// The display name, or nothing for an object without one.
QORUnicodeString DisplayNameIfAny(const QORBaseUnknown_var& object) {
  const auto alias = As<QORIAlias>(object);
  return alias ? alias->GetAlias() : QORUnicodeString();
}

/// The features a B-rep feature rests on: those it needs and its support, unless the support is the shape
/// body's in/out attribute.
QORListValQORBaseUnknown_var Dependencies(const QORIMfBRep_var& brep) {
  QORListValQORBaseUnknown_var dependencies;
  const auto priv = As<QORIMfBRepPriv>(brep);
  if (!priv) return dependencies;
  QORListValQORISpecObject_var necessary;
  brep->ListNecessaryFeatures(necessary);
  for (const auto& feature : necessary) dependencies.Append(feature);
  if (!priv->IsSupportOnShapeInOut())
    if (const QORISpecObject_var support = brep->GetSupport()) dependencies.Append(support);
  return dependencies;
}

QORListValQORISpecObject_var BRepsBelow(const QORISpecObject_var& feature) {
  return feature->ListComponentsTree(QORIMfBRep::InterfaceName());
}

/// A B-rep feature below the target that names the feature refuses a forward move.
bool NamedBelowTarget(const QORISpecObject_var& feature, const QORISpecObject_var& target) {
  for (const auto& brep : BRepsBelow(target))
    if (Dependencies(As<QORIMfBRep>(brep)).Locate(feature)) return true;
  return false;
}

/// A B-rep feature below the feature that names what will come after it refuses a backward move.
bool NamesLaterFeature(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& list, int to) {
  QORListValQORBaseUnknown_var before;
  for (int index = 1; index < to && index <= list.Size(); ++index) before.Append(list[index]);
  for (const auto& brep : BRepsBelow(feature)) {
    const QORListValQORBaseUnknown_var dependencies = Dependencies(As<QORIMfBRep>(brep));
    if (dependencies.Size() == 0) continue;
    if (before.Size() == 0) return true;
    for (const auto& dependency : dependencies)
      if (!before.Locate(dependency)) return true;
  }
  return false;
}

bool FindsPrevious(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature, int limit) {
  QORBaseUnknown_var found;
  QORHBNavigServices::FindPreviousMainInput(list, feature, limit, found);
  return static_cast<bool>(found);
}

/// Each user of the feature up to the target must keep an input placed before the feature's old place.
HRESULT CheckForward(const QORISpecObject_var& feature, const QORISpecObject_var& target,
                     const QORListValQORBaseUnknown_var& list, int from, int to, QORUnicodeString& message) {
  const QORBaseUnknown_var self = feature;
  const HRESULT result = IsASolid(self) && NamedBelowTarget(feature, target) ? E_FAIL : S_OK;
  for (const auto& child : AnalysedDirectChildren(self, QORBaseUnknown::InterfaceName())) {
    const int position = list.Locate(child);
    if (position == 0 || position > to) continue;
    bool replugged = false;
    if (QORHBNavigServices::GetMainInput(list, child) == self) {
      replugged = FindsPrevious(list, child, from);
    } else {
      QORListValQORBaseUnknown_var secondary;
      QORHBNavigServices::GetSecondaryModified(list, child, secondary);
      replugged =
          QORHBNavigServices::GetMainInput(list, self) && FindsPrevious(list, self, from) && !secondary.Locate(self);
    }
    if (!replugged) {
      message = QORHBNavigServices::MessageImpossibleAfter(self, child);
      return E_FAIL;
    }
  }
  return result;
}

/// A parent placed before the feature stays acceptable when its chain has an element before the new place.
bool ParentAccepted(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& self,
                    const QORBaseUnknown_var& parent, const QORBaseUnknown_var& main, int to, int parentPosition) {
  if (parent == main && FindsPrevious(list, parent, to)) return true;
  if (QORHBNavigServices::GetMainInput(list, parent) && !main) {
    QORBaseUnknown_var modification;
    if (SUCCEEDED(QORHBNavigServices::FindNextModificationFeatureRelatedTo(list, to, self, modification))) {
      if (list.Locate(modification) == to) return true;
      QORBaseUnknown_var found;
      if (QORHBNavigServices::FindPreviousMainInput(list, modification, to, found) == S_OK && found) return true;
    }
  }
  return to > parentPosition;
}

HRESULT CheckBackward(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& list, int from, int to,
                      QORUnicodeString& message) {
  const QORBaseUnknown_var self = feature;
  bool refused = IsASolid(self) && NamesLaterFeature(feature, list, to);
  const QORBaseUnknown_var main = QORHBNavigServices::GetMainInput(list, self);
  if (main && list.Locate(main) >= to && !FindsPrevious(list, self, to)) {
    message = Text("ImpossibleReplugInput") + DisplayName(feature);
    refused = true;
  }
  if (refused) return E_FAIL;
  for (const auto& parent : DirectParents(self, QORBaseUnknown::InterfaceName())) {
    const int position = list.Locate(parent);
    if (QORMfGraphServices::IsAggregatedBy(As<QORISpecObject>(parent), feature) || position == 0 || position >= from)
      continue;
    if (!ParentAccepted(list, self, parent, main, to, position)) {
      message = QORHBNavigServices::MessageImpossibleAfter(parent, self);
      return E_FAIL;
    }
  }
  return S_OK;
}

bool AnswersMoveCheck(const QORISpecObject_var& feature) {
  return As<QORI3DGeometricalElement>(feature) || As<QORIKnqNaming>(feature) || As<QORIKnqParm>(feature);
}

/// An ordered set moves when each of its direct children may.
HRESULT CheckChildren(const QORIDescendants_var& descendants, const QORISpecObject_var& target) {
  for (const auto& child : descendants->GetDirectChildren(QORISpecObject::InterfaceName()))
    if (QORHBNavigServices::CanMoveAfter(child, target) == E_FAIL) return E_FAIL;
  return S_OK;
}

}  // namespace

namespace QORHBNavig {

HRESULT MoveList(const QORBaseUnknown_var& root, const QORISpecObject_var& feature, const QORISpecObject_var& target,
                 QORListValQORBaseUnknown_var& list, int& from, int& to) {
  QORListValQORISpecObject_var expanded;
  if (FAILED(QORHBNavigServices::ExpandListOfChildren(root, expanded, QORHBNavigServices::ContainerAfterContent)))
    return E_FAIL;
  from = expanded.Locate(feature);
  to = expanded.Locate(target);
  if (from > to) {
    // Backwards the feature lands after the target and all it holds: the target comes before its content.
    expanded.RemoveAll();
    QORHBNavigServices::ExpandListOfChildren(root, expanded, QORHBNavigServices::ContainerBeforeContent);
    int content = 0;
    if (IsOrderedSet(target) && target != root) {
      QORListValQORISpecObject_var own;
      if (SUCCEEDED(QORHBNavigServices::ExpandListOfChildren(target, own, QORHBNavigServices::ContainerBeforeContent)))
        content = own.Size();
    }
    from = expanded.Locate(feature);
    to = expanded.Locate(target) + content + 1;
  }
  for (const auto& entry : expanded) list.Append(entry);
  return S_OK;
}

}  // namespace QORHBNavig

QORUnicodeString QORHBNavigServices::MessageImpossibleAfter(const QORBaseUnknown_var& first,
                                                            const QORBaseUnknown_var& second) {
  return DisplayNameIfAny(first) + Text("ImpossibleReorderAfter") + DisplayNameIfAny(second);
}

HRESULT QORHBNavigServices::CanMoveAfter(const QORISpecObject_var& feature, const QORISpecObject_var& target) {
  QORUnicodeString message;
  return CanMoveAfter(feature, target, message);
}

HRESULT QORHBNavigServices::CanMoveAfter(const QORISpecObject_var& feature, const QORISpecObject_var& target,
                                         QORUnicodeString& message) {
  QORBaseUnknown_var root, targetRoot;
  QORZvrSetServices::GetRootSet(feature, root, QORBaseUnknown_var());
  QORZvrSetServices::GetRootSet(target, targetRoot, QORBaseUnknown_var());
  if (!IsOrderedSet(root) || root != targetRoot) return E_FAIL;
  const QORISpecObject_var father = feature->GetFather();
  if (father && father == target->GetFather())
    if (const auto descendants = As<QORIDescendants>(father))
      if (descendants->GetPosition(target) == descendants->GetPosition(feature) - 1) return 1;
  QORListValQORBaseUnknown_var list;
  int from = 0, to = 0;
  if (FAILED(MoveList(root, feature, target, list, from, to))) return E_FAIL;
  if (IsOrderedSet(feature)) {
    if (const auto descendants = As<QORIDescendants>(feature)) return CheckChildren(descendants, target);
  } else if (!AnswersMoveCheck(feature)) {
    message = DisplayName(feature) + Text("ImpossibleReorderNotGeometry");
    return E_FAIL;
  }
  if (to == from) return S_OK;
  return to > from ? CheckForward(feature, target, list, from, to, message)
                   : CheckBackward(feature, list, from, to, message);
}
