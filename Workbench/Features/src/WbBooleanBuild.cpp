// The build of the workbench boolean: the body before it joined with the second body.

#include "Workbench/Features/WbBooleanBuild.h"

#include "Host/Kernel/QORTopBooleanOperator.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Naming/QORMfKeys.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbReport.h"

namespace Workbench {

// Combines the result of the shape before the feature with that of the last shape in a second
// body, by the operation stored on the feature. It gathers and checks both inputs first, then runs
// the kernel operator and stores its result through a report that ties the new topology to the two
// shapes.
QOR_REGISTER(WbBooleanBuild).Kind(2).Extends(kBooleanType).Answers<QORIBuild>();

HRESULT WbBooleanBuild::Build() {
  const auto feature = As<QORISpecObject>(Identity());
  const QORISpecObject_var previous = WbFeatureServices::PreviousShape(feature);
  const QORBody_var before = WbFeatureServices::ResultOf(previous);
  const auto operation = As<QORIPrtBooleanOperation>(feature);
  // A missing operation, body or last shape is passed on as an empty handle, so the one test on
  // the results below covers them all.
  const auto operand = As<QORIMechanicalTool>(operation ? operation->GetBody() : QORISpecObject_var());
  const QORISpecObject_var operandShape = operand ? operand->GetLastShapeFeature() : QORISpecObject_var();
  const QORBody_var other = WbFeatureServices::ResultOf(operandShape);
  if (!before || !other) WbFeatureServices::RaiseUpdate(feature, L": both bodies must have a result.");
  const auto access = WbFeatureServices::Access(feature);
  const std::int64_t kind = access->GetInteger(access->GetAttrKey(kOperation));
  // Tested as a plain integer, before the cast turns it into an operation for the kernel.
  if (kind < static_cast<long>(QORBooleanType::Union) || kind > static_cast<long>(QORBooleanType::Intersection))
    WbFeatureServices::RaiseUpdate(feature, L": the operation is not a union, a difference or an intersection.");

  // The features stand in the same order as the bodies given to the operator: the previous shape
  // first, then the operand.
  WbReport report(feature, {previous, operandShape}, {MfKeyNone, MfKeyNone});
  auto combine = QORPGMCreateTopBoolean(report.Factory(), &report.Data(), static_cast<QORBooleanType>(kind),
                                        before.Get(), other.Get());
  WbFeatureServices::Run(feature, *combine);
  report.Store(combine->GetResult());
  return S_OK;
}

}  // namespace Workbench
