// The symbolic groups of a part: its set, the creation of operators and of transient targets with side.

#include "Kivaform/SymbolicGroups/QOREZvrPartAccess.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperator.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorImpl.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupTargetWithSide.h"

QOR_REGISTER(QOREZvrPartAccess).Kind(4).Component("Kivaform").Extends("MechanicalPart").Answers<QORIZviPartAccess>();

HRESULT QOREZvrPartAccess::GetSymbolicGroupSet(QORIZviSymbolicGroupSet_var& set) {
  constexpr QORTrail trail{"Erreur QOREZvrPartAccess::GetSymbolicGroupSet"};
  set = {};
  const QORIDescendants_var descendants = As<QORIDescendants>(Identity());
  if (!descendants) return trail.Fail(1001);
  const QORListValQORISpecObject_var sets = descendants->GetDirectChildren(QORIZviSymbolicGroupSet::InterfaceName());
  if (sets.Size() == 0) return S_FALSE;
  if (sets.Size() > 1) return trail.Fail(1002);
  set = As<QORIZviSymbolicGroupSet>(sets[1]);
  return S_OK;
}

HRESULT QOREZvrPartAccess::CreateVolatileSymbolicGroupTargetWithSide(const QORIZviSymbolicGroupTarget_var& target,
                                                                     const QORIZviSymbolicGroupTarget_var& side,
                                                                     QORIZviSymbolicGroupTargetWithSide_var& created) {
  constexpr QORTrail trail{"Erreur QOREZvrPartAccess::CreateVolatileSymbolicGroupTargetWithSide"};
  if (!target) return trail.Fail(1001);
  created = QORMake<QORZvrSymbolicGroupTargetWithSide>(target, side);
  return S_OK;
}

HRESULT QOREZvrPartAccess::CreateSymbolicGroupOperator(int operation, int element,
                                                       QORIZviSymbolicGroupOperator_var& op) {
  constexpr QORTrail trail{"Erreur QOREZvrPartAccess::CreateSymbolicGroupOperator"};
  const QORIPrtPart_var part = As<QORIPrtPart>(Identity());
  if (operation == 0 || element == 0 || !part) return trail.Fail(1001);
  op = QORMake<QORZvrSymbolicGroupOperatorImpl>(operation, element, part);
  return S_OK;
}

HRESULT QOREZvrPartAccess::CreateSymbolicGroupOperator(int operation, int element,
                                                       std::unique_ptr<QORZviSymbolicGroupOperator>& op) {
  constexpr QORTrail trail{"Erreur QOREZvrPartAccess::CreateSymbolicGroupOperator"};
  op.reset();
  const QORIPrtPart_var part = As<QORIPrtPart>(Identity());
  if (operation == 0 || element == 0 || !part) return trail.Fail(1002);
  op = std::make_unique<QORZvrSymbolicGroupOperator>(operation, element, part);
  return S_OK;
}
