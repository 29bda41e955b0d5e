// The children that the part and the sets hide from the knowledge tools and the specification tree.

#include "Kivaform/MF0ROOT/QORZvrVisibleChildren.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

QOR_REGISTER(QORZvrPartVisibleChild)
    .Kind(2)
    .Extends("MechanicalPart")
    .Answers<QORIKweHideFeatures, QORISpecVisibleChild>();
QOR_REGISTER(QORZvrSetVisibleChild)
    .Kind(2)
    .Extends("MechanicalTool", "HybridBody", "WFSTool", "MechanicalSet")
    .Answers<QORIKweHideFeatures, QORISpecVisibleChild>();

namespace {
bool IsPartProperties(QORBaseUnknown* child) {
  const auto feature = As<QORISpecObject>(child);
  return feature && feature->IsSubTypeOf(MfPartProperties);
}
}  // namespace

bool QORZvrPartVisibleChild::IsHidden(const QORBaseUnknown_var& child) { return IsPartProperties(child.Get()); }

HRESULT QORZvrPartVisibleChild::GetChildStatus(int, QORBaseUnknown* child, int* hidden) {
  if (!child || !hidden) return E_INVALIDARG;
  *hidden = IsPartProperties(child) ? 1 : 0;
  return S_OK;
}

HRESULT QORZvrSetVisibleChild::GetChildStatus(int, QORBaseUnknown*, int* hidden) {
  // Callers give an output; none is still no reason to write through it.
  if (hidden) *hidden = 0;
  return S_OK;
}
