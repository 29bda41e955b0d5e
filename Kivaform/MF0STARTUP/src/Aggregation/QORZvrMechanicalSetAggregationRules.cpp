// The aggregation rules of a mechanical set: what it may take, refusing a child that is one of its
// ancestors or a component held by other sets.

#include "Kivaform/MF0STARTUP/QORZvrMechanicalSetAggregationRules.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationCharacteristics.h"

QOR_REGISTER(QORZvrMechanicalSetAggregationRules).Kind(4).Extends("MechanicalSet").Answers<QORIZviAggregationRules>();

namespace {

bool IsHeldBySets(const QORBaseUnknown_var& object) {
  const QORBaseUnknown* implementation = object ? object->GetImpl() : nullptr;
  if (!implementation) return false;
  return implementation->IsAKindOf("MechanicalElement") ||
         QORZvrAggregationCharacteristics(object).IsAMechanicalSet() != 0;
}

bool IsAnAncestorOf(const QORISpecObject_var& candidate, const QORISpecObject_var& feature) {
  for (auto father = feature->GetFather(); father; father = father->GetFather())
    if (father == candidate) return true;
  return false;
}

}  // namespace

HRESULT QORZvrMechanicalSetAggregationRules::CanAggregate(const QORBaseUnknown_var& child, unsigned char) {
  if (RulesDisabled()) return S_OK;
  if (child) {
    if (IsHeldBySets(child)) return S_OK;
    QORSysBftier(4012, "        CanAggregate returns S_FALSE", 0);
    return S_FALSE;
  }
  const auto components = ComponentsOf(QORBaseUnknown_var(Identity()));
  bool refused = components.IsEmpty();
  for (const auto& component : components) {
    if (IsHeldBySets(component)) continue;
    QORSysBftier(4013, "        CanAggregate returns S_FALSE", 0);
    refused = true;
  }
  return refused ? S_FALSE : S_OK;
}

HRESULT QORZvrMechanicalSetAggregationRules::CanMoveAndAggregate(const QORBaseUnknown_var& child, unsigned char) {
  if (RulesDisabled()) return S_OK;
  constexpr const char* failed = "        QORZvrMechanicalSetAggregationRules::CanMoveAndAggregate returns E_FAIL";
  if (!child) return QORTrail(failed).Fail(4021);
  const auto set = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  const auto moved = As<QORISpecObject>(child);
  if (!set || !moved) return QORTrail(failed).Fail(4022);
  if (!(set->GetFeatContainer() == moved->GetFeatContainer())) {
    QORSysBftier(4023, "        CanMoveAndAggregate returns S_FALSE : destination isn't inside the same container", 0);
    return S_FALSE;
  }
  if (IsAnAncestorOf(moved, set)) {
    QORSysBftier(4024, "        CanMoveAndAggregate returns S_FALSE : destination is one father of the source", 0);
    return S_FALSE;
  }
  return CanAggregate(child, 1);
}

HRESULT QORZvrMechanicalSetAggregationRules::IsAggregationValid(QORBaseUnknown_var child,
                                                                QORListValQORUnicodeString* messages) {
  if (RulesDisabled()) return S_OK;
  const QORBaseUnknown_var set(Identity());
  constexpr const char* refusal =
      "        Presently, MechanicalSet can only aggregate MechanicalElement and other MechanicalSet";
  if (child) {
    if (IsHeldBySets(child)) return S_OK;
    if (messages) AddMessage("MechanicalSetAggregationRulesKO", child, set, *messages);
    QORSysBftier(4002, refusal, 0);
    return S_FALSE;
  }
  const auto components = ComponentsOf(set);
  bool refused = components.IsEmpty();
  for (const auto& component : components) {
    if (IsHeldBySets(component)) continue;
    refused = true;
    QORSysBftier(4003, refusal, 0);
    if (!messages) break;
    AddMessage("MechanicalSetAggregationRulesKO", component, set, *messages);
  }
  return refused ? S_FALSE : S_OK;
}
