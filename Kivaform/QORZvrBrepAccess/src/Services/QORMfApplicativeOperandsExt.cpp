// The applicative operands of the part's geometrical elements.

#include "Kivaform/QORZvrBrepAccess/QORMfApplicativeOperandsExt.h"

#include <memory>

#include "Host/Modeler/Bodies/QORIBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/UserFeatures/QORIMfAgregatedTool.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

QOR_REGISTER(QORMfApplicativeOperandsExt)
    .Kind(4)
    .Base("QORZvrApplicativeOperandsAdap")
    .Component("Kivaform")
    .Extends(MfGeomElt)
    .Answers<QORIZvrApplicativeOperands>();

namespace {

constexpr QORTrail kTrail{"QORMfApplicativeOperandsExt::GetIntersectedOperands"};
// Passed to each search for a master in this file, so that both operands are reduced to masters of
// the same kind.
constexpr int kMasterType = 0;

QORISpecObject_var Master(const QORISpecObject_var& feature) {
  return QORMfProceduralServices::GetMasterFeature(feature, kMasterType);
}

}  // namespace

namespace {

/// Appends the features that an aggregating tool generated; false when it is a user feature or tells none.
bool AppendGeneratedFeatures(const QORISpecObject_var& feature, const QORIMfAgregatedTool_var& tool,
                             QORListValQORISpecObject_var& features) {
  // Compared with S_OK rather than tested for success: another success code such as S_FALSE does
  // not make it a user feature.
  if (QORZviUdfServices::IsAUserFeature(feature) == S_OK) {
    QORSysBftier(-1314, "QORMfApplicativeOperandsExt::GetEffectiveFeaturesToCompute filtre UDF", 0);
    return false;
  }
  std::unique_ptr<QORListValQORISpecObject_var> generated;
  int count = 0;
  // Null members are not counted. The count is settled before anything is appended, so a false
  // answer leaves the caller's list unchanged.
  if (SUCCEEDED(tool->ListAgregatedFeatures(generated)) && generated)
    for (const QORISpecObject_var& member : *generated) count += member ? 1 : 0;
  if (count == 0) {
    QORSysBftier(-1515, "QORMfApplicativeOperandsExt::GetEffectiveFeaturesToCompute reste simple", 0);
    return false;
  }
  for (const QORISpecObject_var& member : *generated)
    if (member) features.Append(member);
  // The breadcrumb carries the negated count: four members of which one is null append three
  // features and leave -3.
  QORSysBftier(-count, "QORMfApplicativeOperandsExt::GetEffectiveFeaturesToCompute OK via GenerTool", 0);
  return true;
}

}  // namespace

// Tries the second operand of a boolean operation, then the features of an aggregating tool, then
// the base class. Results are appended to what the list already holds.
HRESULT QORMfApplicativeOperandsExt::GetEffectiveFeaturesToCompute(QORListValQORISpecObject_var& features) {
  const QORISpecObject_var feature = Feature();
  // The second operand a boolean operation brings is what must be computed first.
  if (const auto operation = As<QORIBooleanOperation>(feature))
    if (const QORISpecObject_var operand = operation->GetSecondOperand()) {
      features.Append(operand);
      return S_OK;
    }
  // When the tool is filtered out or gives nothing, the base class answers as for an ordinary
  // feature.
  if (const auto tool = As<QORIMfAgregatedTool>(feature))
    if (AppendGeneratedFeatures(feature, tool, features)) return S_OK;
  return QORZvrApplicativeOperandsAdap::GetEffectiveFeaturesToCompute(features);
}

// Each success through the branches written out here adds one feature to both lists, so their new
// entries pair up. The failures raised through the trail come before any append.
HRESULT QORMfApplicativeOperandsExt::GetIntersectedOperands(QORListValQORISpecObject_var& first,
                                                            QORListValQORISpecObject_var& second) {
  const QORISpecObject_var feature = Feature();
  // Tested before the shape body, so a feature that answers both interfaces is described by its
  // two operands.
  if (const auto operation = As<QORIPrtBooleanOperation>(feature)) {
    first.Append(Master(operation->GetFirstOperand()));
    second.Append(Master(operation->GetSecondOperand()));
    return S_OK;
  }
  if (const auto shape = As<QORIShapeFeatureBody>(feature)) {
    if (const QORIShapeFeatureBody_var previous = shape->GetPreviousShape()) {
      // The feature itself goes in, not its master; the other side is the master of what the
      // previous shape gives out.
      first.Append(feature);
      second.Append(Master(previous->GetResultOUT()));
      return S_OK;
    }
    // The first shape of its body combines with what its in/out access brings in.
    const auto inOut = As<QORIShapeInOutAccess>(feature);
    // The codes tell the failures apart: 6061 for a shape without an in/out access, 6062 for one
    // whose input fails or is null.
    if (!inOut) return kTrail.Fail(6061);
    QORISpecObject_var input;
    const HRESULT answer = inOut->GetFeatureInOnCurrentContext(input);
    // A success code with a null input still counts as a failure, since there would be no second
    // operand.
    if (FAILED(answer) || !input) return kTrail.Fail(6062);
    first.Append(feature);
    second.Append(Master(input));
    QORSysBftier(-1943, "QORMfApplicativeOperandsExt::GetIntersectedOperands OK via QORIShapeInOutAccess", 0);
    // The access's own answer is returned, so a success code other than S_OK reaches the caller.
    return answer;
  }
  if (As<QORIInputDescription>(feature)) return InputDescriptionOperands(kTrail.Text(), first, second);
  // The feature is neither a boolean operation, a shape body nor an input description.
  return kTrail.Fail(6031);
}
