// The shape features of a body as another body sees them: the boolean operation that consumes it.

#include "Kivaform/QORMfShape/QORMfShapeAccessImpl.h"

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Runtime/QORTrace.h"

QOR_REGISTER(QORMfShapeAccessImpl)
    .Kind(4)
    .Base("QORIMfShapeAccess")
    .Component("Kivaform")
    .Extends("MechanicalTool", "HybridBody")
    .Answers<QORIMfShapeAccess>();

namespace {
QORTrace MfShapeTrace("ShpToolAccess", "QORMfShape trace", 0, "STDERR", 1024);
}  // namespace

HRESULT QORMfShapeAccessImpl::GetShapeFeatures(QORListValQORISpecObject_var& features) {
  const auto tool = As<QORIMechanicalTool>(Identity());
  if (!tool) return E_FAIL;
  if (const QORISpecObject_var operation = tool->GetBooleanOperation()) features.Append(operation);
  return S_OK;
}
