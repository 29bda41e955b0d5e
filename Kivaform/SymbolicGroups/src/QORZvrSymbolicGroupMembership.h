#pragma once
// What the add and remove actions share: the check of their operands and the names they report.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIZviSymbolicGroupOperator.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"

namespace SGMembership {

/// The operand matches the kind, and every child target with side stands for a plain element with a
/// plain side; no two targets share an element.
inline HRESULT CheckOperatorInputs(int kind, const QORBaseUnknown_var& operand,
                                   const QORListValQORIZviSymbolicGroup_var& groups,
                                   const QORListValQORIZviSymbolicGroupTarget_var& targets) {
  if (!operand) return E_FAIL;
  if (kind == SGElement::Set) {
    if (!As<QORIZviSymbolicGroupSet>(operand) || groups.Size() == 0 || targets.Size() > 0) return E_FAIL;
  } else if (kind == SGElement::Group) {
    if (!As<QORIZviSymbolicGroup>(operand) || (groups.Size() == 0 && targets.Size() == 0)) return E_FAIL;
  } else {
    return E_FAIL;
  }
  for (const QORIZviSymbolicGroupTarget_var& target : targets) {
    const auto withSide = As<QORIZviSymbolicGroupTargetWithSide>(target);
    if (!withSide) continue;
    QORIZviSymbolicGroupTarget_var element, side;
    if (FAILED(withSide->GetTargetElement(element)) || !element) return E_FAIL;
    if (As<QORIZviSymbolicGroupTargetWithSide>(element)) return E_FAIL;
    if (FAILED(withSide->GetSide(side))) return E_FAIL;
    if (side && As<QORIZviSymbolicGroupTargetWithSide>(side)) return E_FAIL;
  }
  unsigned char repeated = 0;
  if (targets.Size() > 0 &&
      (FAILED(QORZvrSymbolicGroupServices::IsThereSameTargetInList(targets, repeated)) || repeated))
    return E_FAIL;
  return S_OK;
}

/// The name of a group, else the feature name of the object.
inline QORUnicodeString NameOf(const QORBaseUnknown_var& object) {
  QORUnicodeString name;
  if (const auto group = As<QORIZviSymbolicGroup>(object)) {
    group->GetName(name);
    return name;
  }
  const QORISpecObject_var feature = As<QORISpecObject>(object);
  return feature ? feature->GetName() : QORUnicodeString();
}

template <class T>
QORBaseUnknown_var Unknown(const QORHandle<T>& handle) {
  return QORBaseUnknown_var(handle.Get());
}

}  // namespace SGMembership
