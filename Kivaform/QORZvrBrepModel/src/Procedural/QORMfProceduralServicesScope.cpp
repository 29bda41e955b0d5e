// Which feature's naming scope a B-rep feature resolves in, and the shapes in error that a relimited
// feature steps back over.

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"

namespace {

constexpr int kDynamicResolution = 0;
constexpr int kRelimited = 1;

}  // namespace

QORISpecObject_var QORMfProceduralServices::GetResolveScopeAccess(int brepType, int resolutionType,
                                                                  const QORISpecObject_var& support,
                                                                  const QORISpecObject_var& scopeFeature) {
  // An explicit scope feature wins over the support and both type arguments.
  if (scopeFeature) return GetFeatResultOut(scopeFeature, 0);
  QORISpecObject_var element = As<QORIGeometricalElement>(support) ? support : QORISpecObject_var();
  if (support && !element) {
    if (const auto brep = As<QORIMfBRep>(support)) {
      element = QORMfBRepUtils::GetFatherGeomElemEquivalent(brep);
    } else if (const auto tool = As<QORIMechanicalTool>(support)) {
      // A tool with an updated solid answers at once, whatever the resolution type; without one,
      // element stays null and the code goes on.
      if (const auto solid = tool->GetLastUpdatedSolid()) return GetFeatResultOut(solid, 0);
    }
  }
  if (resolutionType == kDynamicResolution) return QORMfSymbolicLinkServices::GetFinalScopeAccess(element);

  QORISpecObject_var result = element ? element : support;
  if (brepType == kRelimited) {
    const auto master = GetMasterFeature(result, 0);
    // The master is what gets tested, but the step back starts from the support as it was passed
    // in.
    if (master && IsAShapeKO(master)) result = GetPreviousValidSupportR(support);
  }
  return result;
}

// Gives 1 for a shape with an update error or without an output body. The error is tested first,
// so a body left on a failing shape does not count.
int QORMfProceduralServices::IsAShapeKO(const QORISpecObject_var& shape) {
  QORMfAssume(static_cast<bool>(shape), "!!shape");
  const auto errors = As<QORIUpdateError>(shape);
  if (!errors) return 0;
  if (errors->TestExistingUpdateError() != 0) return 1;
  // In-out access takes precedence: when the shape has it, its body in the current context decides
  // and the body interface below is not asked.
  if (const auto access = As<QORIShapeInOutAccess>(shape)) {
    QORHandle<QORBody> body;
    access->GetBodyOutOnCurrentContext(body);
    return body ? 0 : 1;
  }
  if (const auto body = As<QORIShapeFeatureBody>(shape)) return body->GetBodyOUT("QORBody") ? 0 : 1;
  return 0;
}

// Falls back to the support itself whenever no better shape is found, so the result is not null.
QORISpecObject_var QORMfProceduralServices::GetPreviousValidSupportR(const QORISpecObject_var& support) {
  QORMfAssume(static_cast<bool>(support), "!!support");
  const auto master = GetMasterFeature(support, 0);
  // A support that is its own master is returned as it is, even if it is in error.
  if (!master || master == support) return support;
  auto shape = As<QORIShapeFeatureBody>(master);
  while (shape && IsAShapeKO(As<QORISpecObject>(shape))) shape = shape->GetPreviousShape();
  // Either every shape back to the first is in error, or the master itself is valid and nothing
  // has to be stepped over. With S3 the master, S3 and S2 in error and S1 valid, the walk stops at
  // S1 and its output is the candidate.
  if (!shape || As<QORISpecObject>(shape) == master) return support;
  QORISpecObject_var candidate;
  if (const auto access = As<QORIShapeInOutAccess>(shape))
    access->GetFeatureOutOnCurrentContext(candidate);
  else
    candidate = shape->GetResultOUT();
  return candidate ? candidate : support;
}
