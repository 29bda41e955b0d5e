// The aggregation rules of a 3D geometrical element: aggregating and moving under it, and the checks of
// the tree and the ordering of what it holds.

#include "Kivaform/MF0STARTUP/QORZvrGeom3DAggregationRules.h"

#include <string>

#include "Host/Features/QORINavigateObject.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalFeatureWithASet.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

QOR_REGISTER(QORZvrGeom3DAggregationRules).Kind(4).Extends("GeometricalElement3D").Answers<QORIZviAggregationRules>();

namespace {

std::string NameOf(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  // An object that is not a feature gives an empty name, so the traces can be built without a
  // test.
  return feature ? feature->GetName().ConvertToChar() : std::string();
}

/// The object that a tree entry stands for: a parameter made as a new literal stands for its owner.
QORBaseUnknown_var Examined(const QORBaseUnknown_var& shown) {
  // Without this step such a parameter would be searched for itself, although it is its owner that
  // has a place among the components.
  if (!As<QORISpecObject>(shown) && As<QORIKnqParm>(shown) && QORKnq_IsNewLitt(shown.Get()))
    return QORKnq_GetFather(shown.Get());
  return shown;
}

/// Whether the object, or one of its fathers, is among the components.
bool Aggregated(const QORBaseUnknown_var& object, const QORListValQORBaseUnknown_var& components) {
  auto contains = [&](const QORBaseUnknown_var& candidate) {
    for (const auto& component : components)
      if (component == candidate) return true;
    return false;
  };
  if (contains(object)) return true;
  const auto feature = As<QORISpecObject>(object);
  // Climbing the fathers makes indirect holding count: if A is a component and B lies two levels
  // below A, B is found when the walk reaches A.
  for (auto father = feature ? feature->GetFather() : QORISpecObject_var(); father; father = father->GetFather())
    if (contains(father)) return true;
  return false;
}

}  // namespace

HRESULT QORZvrGeom3DAggregationRules::CanAggregate(const QORBaseUnknown_var& child, unsigned char check) {
  if (RulesDisabled()) return S_OK;
  const auto withASet = As<QORIZviGeometricalFeatureWithASet>(QORBaseUnknown_var(Identity()));
  // An element that offers no set cannot receive children, which is a refusal and not an error.
  if (!withASet) return S_FALSE;
  QORBaseUnknown_var set;
  int flag = 1;
  const HRESULT found = withASet->GetSet(set, flag);
  if (FAILED(found)) return found;
  // The element only passes the question on: the set's own rules decide. If the set has none, the
  // success code of GetSet is the answer.
  if (const auto rules = As<QORIZviAggregationRules>(set)) return rules->CanAggregate(child, check);
  return found;
}

HRESULT QORZvrGeom3DAggregationRules::CanMoveAndAggregate(const QORBaseUnknown_var& child, unsigned char check) {
  // Moving adds no condition of its own here; the answer is that of a plain aggregation.
  return CanAggregate(child, check);
}

HRESULT QORZvrGeom3DAggregationRules::IsAggregationValid(QORBaseUnknown_var child,
                                                         QORListValQORUnicodeString* messages) {
  // Zero selects the strict reading, in which a side that cannot be determined is an error.
  return IsAggregationValidWithRules(child, messages, 0);
}

HRESULT QORZvrGeom3DAggregationRules::IsAggregationValidWithRules(QORBaseUnknown_var child,
                                                                  QORListValQORUnicodeString* messages,
                                                                  CheckedRules rules) {
  if (RulesDisabled()) return S_OK;
  const auto element = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  if (!element) {
    QORSysBftier(4321, "        QORZvrGeom3DAggregationRules::IsAggregationValid returns E_FAIL", 0);
    return E_FAIL;
  }
  QORListValQORBaseUnknown_var components;
  HRESULT answer = S_OK;
  // With a child, only its ordering is checked. Without one, all components are taken and the tree
  // is compared with them too.
  if (child) {
    // A child that is not a feature leaves the list empty, and the early return below then answers
    // S_OK.
    if (const auto feature = As<QORISpecObject>(child)) components.Append(feature);
  } else {
    for (const auto& component : element->ListComponents("QORBaseUnknown")) components.Append(component);
    if (!IsKind(element, "WFSLoft")) {
      answer = CheckTree(element, components, messages);
      // Only E_FAIL stops here. An S_FALSE from the tree is carried into the ordering check, so
      // that both kinds of problem can be reported.
      if (answer == E_FAIL) return answer;
    }
  }
  if (components.IsEmpty()) return answer;
  return CheckOrdering(element, components, answer, messages, rules);
}

HRESULT QORZvrGeom3DAggregationRules::CheckTree(const QORISpecObject_var& element,
                                                const QORListValQORBaseUnknown_var& components,
                                                QORListValQORUnicodeString* messages) {
  const auto father = element->GetFather();
  if (!father || !father->GetImpl()) {
    QORSysBftier(4322, "        IsAggregationValid returns E_FAIL", 0);
    return E_FAIL;
  }
  // Compared with S_FALSE exactly, so a failed test does not narrow the check. Outside an ordered
  // root, only the hybrid bodies shown in the tree are examined.
  const bool onlyHybridBodies = QORZvrSetServices::IsInsideOrderedRoot(father) == S_FALSE;
  const auto navigation = As<QORINavigateObject>(element);
  // An element that cannot be navigated shows no children, so there is nothing to contradict.
  if (!navigation) return S_OK;
  HRESULT answer = S_OK;
  for (const auto& shown : navigation->GetChildren()) {
    if (onlyHybridBodies && !IsKind(shown, "HybridBody")) continue;
    const auto examined = Examined(shown);
    if (!examined || Aggregated(examined, components)) continue;
    // The loop is not left here, so each child displayed but not held gets its own message and
    // trace.
    answer = S_FALSE;
    // The message names the entry as displayed, while the trace names the object it stands for;
    // the two differ for a literal parameter.
    if (messages) AddMessage("NotAggregatedFeatureSeenAggregatedInGraph", shown, element, *messages);
    const std::string text = "         " + NameOf(examined) + " is not aggregated under " + NameOf(element) +
                             " whereas it's displayed under in the tree.";
    QORSysBftier(4323, text.c_str(), 0);
  }
  return answer;
}

HRESULT QORZvrGeom3DAggregationRules::CheckOrdering(const QORISpecObject_var& element,
                                                    const QORListValQORBaseUnknown_var& components, HRESULT answer,
                                                    QORListValQORUnicodeString* messages, CheckedRules rules) {
  // Any other value is strict.
  constexpr CheckedRules Lenient = 1;
  // S_OK and S_FALSE are the two sides, compared as they are with each component's answer below; a
  // failure is neither.
  const HRESULT elementSide = QORZvrSetServices::IsInsideOrderedRoot(element);
  if (FAILED(elementSide)) {
    if (rules == Lenient) return S_OK;
    QORSysBftier(4328, "         IsAggregationValid returns E_FAIL", 0);
    return E_FAIL;
  }
  QORBaseUnknown_var inserted;
  // The result of an inserted added volume may hold components of the other side, so this flag
  // switches the comparison off for all of them.
  const bool addedVolume = QORZvrSpecificationServices::IsResultOfInsertAddedVolume(element, inserted) == S_OK;
  for (const auto& component : components) {
    const HRESULT side = QORZvrSetServices::IsInsideOrderedRoot(QORBaseUnknown_var(component->GetImpl()));
    if (FAILED(side)) {
      if (rules == Lenient) {
        answer = S_OK;
        continue;
      }
      QORSysBftier(4327, "         IsAggregationValid returns E_FAIL", 0);
      answer = E_FAIL;
    } else if (side != elementSide && !addedVolume) {
      const std::string componentName = NameOf(component), elementName = NameOf(element);
      // The sides are known to differ here, so the component's side alone settles the text:
      // S_FALSE means an unordered component under an ordered element.
      if (messages && side != S_OK) {
        AddMessage("UnorderedSetAggregatedUnderFeatureInsideOrderedSet", component, element, *messages);
        const std::string text = "         The unordered set " + componentName + " is aggregated under " + elementName +
                                 " which is inside an ordered set. It must be referenced instead.";
        QORSysBftier(4325, text.c_str(), 0);
      } else if (messages) {
        AddMessage("OrderedSetAggregatedUnderFeatureInsideUnorderedSet", component, element, *messages);
        const std::string text = "         The ordered set " + componentName + " is aggregated under " + elementName +
                                 " which is inside an unordered set. It must be referenced instead.";
        QORSysBftier(4324, text.c_str(), 0);
      }
      // A generative tool on the wrong side is still reported in the messages, but it does not
      // make the answer S_FALSE.
      if (!IsKind(component, "GenerativeTool")) {
        QORSysBftier(4326, "         IsAggregationValid returns S_FALSE", 0);
        answer = S_FALSE;
      }
    }
    // Without a list the first problem settles the call; with one, the remaining components are
    // visited for their messages. An S_FALSE handed in from the tree check also ends the loop
    // after the first component when there is no list.
    if (answer != S_OK && !messages) break;
  }
  return answer;
}
