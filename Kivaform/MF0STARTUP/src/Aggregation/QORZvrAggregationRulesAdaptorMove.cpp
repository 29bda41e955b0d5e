// The move of a child from its current father under a body or set.

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/Import/QORIZviContextualManager.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationCharacteristics.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationRulesAdaptor.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

namespace {

using Characteristics = QORZvrAggregationCharacteristics;

bool InDifferentContainers(Characteristics& father, Characteristics& child) {
  // Both objects are dereferenced without a test, so the caller has to check them first.
  const auto fatherContainer = father.GetObject()->GetFeatContainer();
  const auto childContainer = child.GetObject()->GetFeatContainer();
  // A container that cannot be found counts as different, which refuses the move.
  return !fatherContainer || !childContainer || !(fatherContainer == childContainer);
}

bool IsASpecialBodyOfThePart(Characteristics& child) {
  return child.IsTheMainTool() || child.IsExternalReferences() || child.IsIsolatedExternalReferences();
}

/// False when the father stands where an inserted added volume that the child feeds could not follow.
bool AddedVolumeAllows(const QORBaseUnknown_var& father, const QORBaseUnknown_var& child) {
  QORBaseUnknown_var compared;
  QORBaseUnknown_var volume;
  // Two cases give something to compare: the child is an input of an inserted added volume, and
  // the volume is compared; or the child is the result of one whose body is itself the input of
  // that same child, and the child is compared. In other cases the position does not matter.
  if (QORZvrSpecificationServices::IsInputOfInsertAddedVolume(child, volume) == S_OK) {
    compared = volume;
  } else if (QORBaseUnknown_var body;
             QORZvrSpecificationServices::IsResultOfInsertAddedVolume(child, body) == S_OK && body) {
    QORBaseUnknown_var inserted;
    if (QORZvrSpecificationServices::IsInputOfInsertAddedVolume(body, inserted) == S_OK && inserted == child)
      compared = child;
  }
  if (!compared) return true;
  // Zero is the refusing value, so a comparison that leaves the order untouched refuses the move.
  int order = 0;
  QORZvrOrderingServices::ComparePosition(father, compared, order, nullptr);
  return order != 0;
}

/// A volumic boolean operation does not leave an ordered set for an unordered one.
bool LeavesAnOrderedSetWithItsVolume(Characteristics& father, Characteristics& child) {
  if (QORZvrSpecificationServices::IsAVolumicBooleanOperation(child.GetUnknown(), 1) != S_OK) return false;
  const auto current = child.GetFather();
  // The new father must answer exactly S_FALSE: a test that fails does not count as unordered and
  // does not block the move here.
  return current && QORZvrSetServices::IsAnOrderedSet(current, 0) == S_OK &&
         QORZvrSetServices::IsAnOrderedSet(father.GetUnknown(), 0) == S_FALSE;
}

bool FederatedBySet(const QORBaseUnknown_var& federator) {
  // The federator qualifies as a geometrical set, ordered or not, or by one of the four kinds
  // below.
  if (QORZvrSetServices::IsAGSOrAnOGS(federator, 0) == S_OK) return true;
  for (const char* type : {"MechanicalTool", "HybridBody", "MechanicalPart", "MechanicalSet"})
    if (IsKind(federator, type)) return true;
  return false;
}

/// A child that no set federates may move only when it is made in the context of another feature, or
/// cannot tell.
bool FederationAllows(const QORBaseUnknown_var& child) {
  const auto federator = QORZvrSetServices::GetFederator(child);
  if (federator && FederatedBySet(federator)) return true;
  const auto manager = As<QORIZviContextualManager>(child);
  if (!manager) return false;
  int contextual = 0;
  // A manager that fails to answer lets the move through, while a child without a manager was
  // refused just above.
  return FAILED(manager->IsAggregatedUnderFeature(contextual)) || contextual != 0;
}

bool IsAnAncestorOf(const QORISpecObject_var& candidate, const QORISpecObject_var& feature) {
  // Reaching the candidate on the way up means that the move would put it beneath its own
  // descendant and close a loop in the tree.
  for (auto father = feature->GetFather(); father; father = father->GetFather())
    if (father == candidate) return true;
  return false;
}

bool IsAPrivateRootSet(const QORBaseUnknown_var& child) {
  return QORZvrSetServices::IsAPrivateSet(child) == S_OK && QORZvrSetServices::IsARootSet(child) == S_OK;
}

}  // namespace

HRESULT QORZvrAggregationRulesAdaptor::CanMoveAndAggregateUnderTool(const QORBaseUnknown_var& child,
                                                                    unsigned char check) {
  if (RulesDisabled()) return S_OK;
  Characteristics father(Father());
  Characteristics moved(child);
  // The helpers below use both objects without testing them, so this check has to stay ahead of
  // them.
  if (!child || !father.GetObject() || !moved.GetObject()) return E_FAIL;
  // A child already under this father is accepted before any rule is looked at, even one that
  // would refuse it as a new arrival.
  if (moved.GetFather() == father.GetObject()) return S_OK;
  if (InDifferentContainers(father, moved) || IsASpecialBodyOfThePart(moved)) return S_FALSE;
  if (!AddedVolumeAllows(father.GetUnknown(), child)) return S_FALSE;
  if (LeavesAnOrderedSetWithItsVolume(father, moved)) return S_FALSE;
  if (!FederationAllows(child)) return S_FALSE;
  if (QORZvrSetServices::IsInsideAPrivateSet(child) == S_OK) return S_FALSE;
  if (IsAnAncestorOf(moved.GetObject(), father.GetObject())) return S_FALSE;
  if (IsAPrivateRootSet(child)) return S_FALSE;
  // What the move rules let through must still pass the rules of plain aggregation. Validity is 0
  // and no list is given, so a refused move leaves no message.
  return ToolAggregation(child, check, 0, nullptr);
}
