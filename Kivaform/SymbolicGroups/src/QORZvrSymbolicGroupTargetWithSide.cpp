// A target with side that is not stored: its element and side.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupTargetWithSide.h"

QOR_REGISTER(QORZvrSymbolicGroupTargetWithSide)
    .Kind(1)
    .LateType("QORNull")
    .Base("QORBaseUnknown")
    .Component("Kivaform")
    .Answers<QORIZviSymbolicGroupTargetWithSide>();

HRESULT QORZvrSymbolicGroupTargetWithSide::GetTargetElement(QORIZviSymbolicGroupTarget_var& element) {
  element = target_;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupTargetWithSide::GetSide(QORIZviSymbolicGroupTarget_var& side) {
  side = side_;
  return S_OK;
}
