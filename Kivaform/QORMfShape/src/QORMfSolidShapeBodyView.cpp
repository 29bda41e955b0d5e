// The procedural view of a solid: it starts its body's chain and has no input plug, so taking it out
// unplugs the shape feature that followed it, and inserting it puts it at the top of a body.

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfShape/QORMfSolidShapeBody.h"

namespace {
constexpr const char* kSource = "Kivaform/QORMfShape/src/QORMfSolidShapeBody";
}  // namespace

void QORMfSolidShapeBody::Reorder(const QORISpecObject_var&) {
  QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, 391, L"Reorder an imported solid is not allowed ");
}

void QORMfSolidShapeBody::ExtractFromProceduralView() {
  const QORIShapeFeatureBody_var next = GetNextShape();
  if (!next) return;
  next->SetBodyIN(QORISpecObject_var());
  const auto solid = As<QORISpecObject>(Identity());
  const QORISpecObject_var father = solid ? solid->GetFather() : QORISpecObject_var();
  if (const auto tool = As<QORIMfTool>(father)) tool->ConnectInputPlugs(As<QORISpecObject>(next));
}

void QORMfSolidShapeBody::InsertInProceduralView(const QORISpecObject_var& destination) {
  const auto solid = As<QORISpecObject>(Identity());
  const auto children = As<QORIDescendants>(destination);
  if (!solid || !children || !As<QORIMechanicalTool>(destination)) return;
  if (solid->GetFather()) {
    if (const auto mechanical = As<QORIMechanicalFeature>(solid))
      mechanical->ChangeMechanicalFather(As<QORIMechanicalFeature>(destination));
    children->SetPosition(solid, 1);
  } else {
    children->Append(solid);
  }
}
