// The feature behaviour of bodies, sets and tool boxes: their update and the failure raised on the tool,
// the feature list marked in manual update, the last shape results refreshed, family and external specifications.

#include "Kivaform/MF0ROOT/QORMfBasicToolExt.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/ExternalLinks/QORIExternalView.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

// Registers one extension for several kinds of tools and sets and gives them a common update. An
// update clears the tool's earlier error, runs the inherited update, and either refreshes the last
// shapes and marks the tool completed, or throws with the failure recorded on the tool. The family
// of nested children, gathered recursively, is also what the search for external specifications
// runs over.
QOR_REGISTER(QORMfBasicToolExt)
    .Kind(2)
    .Base("QORMfRootAnalysisExt")
    .Extends("MechanicalTool", "WFSTool", "ToolBox", "HybridBody", "MechanicalSet")
    .Answers<QORISpecObject, QORISpecUpdate, QORIMechanicalFeature>();

namespace {

constexpr const char* kSource = "Kivaform/MF0ROOT/src/QORMfBasicToolExt";
/// The attribute mode that "_FtrList" takes while the user updates by hand.
constexpr int kManualUpdateMode = 1;
/// The completion mode that marks a tool as updated.
constexpr int kCompletedTool = 3;

}  // namespace

QORMfBasicToolExt::QORMfBasicToolExt() = default;
QORMfBasicToolExt::~QORMfBasicToolExt() = default;

int QORMfBasicToolExt::Update(QORBaseUnknown_var context) {
  MarkFeatureListWhenUpdateIsManual();
  // Cleared before the update starts, so an error found on the tool afterwards comes from this
  // run.
  if (const auto errors = As<QORIUpdateError>(Identity())) errors->UnsetUpdateError();
  int result = 0;
  try {
    result = QORMfMechanicalFeature::Update(context);
  } catch (const QORThrown& thrown) {
    // This call ends by throwing, so after a failure neither the refresh nor the completion below
    // takes place.
    RaiseOnTheTool(thrown);
  }
  RefreshLastShapeResults(context);
  QORMfBRepServices::Completed(QORBaseUnknown_var(Identity()), kCompletedTool);
  return result;
}

void QORMfBasicToolExt::MarkFeatureListWhenUpdateIsManual() {
  const auto feature = As<QORISpecObject>(Identity());
  // Nothing is marked while the feature's update is active, nor for a MechanicalSet.
  if (!feature || QORSpecObjectExt::ActiveUpdate(feature) || feature->IsSubTypeOf("MechanicalSet")) return;
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto features = access ? QORKeySetKivo::GetKeyMechanicalFeature_FtrList(access) : QORISpecAttrKey_var();
  if (features && access->GetAttributeMode(features) != kManualUpdateMode)
    access->SetAttributeMode(features, kManualUpdateMode);
}

// Cycle errors and errors other than update errors go on unchanged. The rest are replaced by a new
// update error with the same diagnostic, naming the feature at fault, which is set on the tool
// before being thrown.
void QORMfBasicToolExt::RaiseOnTheTool(const QORThrown& thrown) {
  if (thrown->IsAKindOf(QORMfErrUpdateCycle::InterfaceName()) || !thrown->IsAKindOf(QORMfErrUpdate::InterfaceName()))
    thrown.Rethrow();
  // The cast relies on the test above, which lets nothing but a QORMfErrUpdate get this far.
  const auto& caught = static_cast<const QORMfErrUpdate&>(*thrown.Get());
  const auto error = QORMake<QORMfErrUpdate>();
  error->SetDiagnostic(caught.GetDiagnostic());
  error->AddSickFeature(caught.GetAssociatedFeature());
  if (const auto errors = As<QORIUpdateError>(Identity())) errors->SetUpdateError(error.Get());
  error->Throw(kSource, __LINE__, 0);
}

/// The last shape features of a set feed the set's result: each one that no shape follows is refreshed.
void QORMfBasicToolExt::RefreshLastShapeResults(const QORBaseUnknown_var& context) {
  const auto feature = As<QORISpecObject>(Identity());
  if (!IsUpToDate(context) || !(feature->IsSubTypeOf("WFSTool") || feature->IsSubTypeOf("HybridBody"))) return;
  const auto children = As<QORIDescendants>(Identity());
  if (!children) return;
  for (const auto& child : children->GetDirectChildren(QORIShapeFeatureBody::InterfaceName())) {
    const auto shape = As<QORIShapeFeatureBody>(child);
    // A shape with a successor is skipped: in a chain A, B, C only C is refreshed.
    if (shape->GetNextShape()) continue;
    const auto access = As<QORIShapeInOutAccess>(child);
    QORISpecAttribute_var result;
    // A shape without access, or whose result cannot be obtained in the current context, is passed
    // over without failing the update.
    if (access && SUCCEEDED(access->GetAttributeOutOnCurrentContext(result)) && result) result->Update(context);
  }
}

// Appends the direct children first, then lets each mechanical one add its own family, so nested
// levels follow. The list is not emptied beforehand.
void QORMfBasicToolExt::GetFamily(QORListValQORISpecObject_var& family) {
  const auto children = As<QORIDescendants>(Identity());
  if (!children) return;
  const auto direct = children->GetDirectChildren(QORISpecObject::InterfaceName());
  family.Append(direct);
  for (const auto& child : direct)
    if (const auto mechanical = As<QORIMechanicalFeature>(child)) mechanical->GetFamily(family);
}

void QORMfBasicToolExt::GetExternalSpecifications(QORListValQORISpecObject_var& pointing,
                                                  QORListValQORISpecObject_var& external) {
  QORListValQORISpecObject_var family;
  GetFamily(family);
  pointing.Append(family);
  for (const auto& member : family) {
    // The external view takes precedence; the mechanical interface is asked when a member has no
    // such view.
    if (const auto view = As<QORIExternalView>(member))
      view->GetExternalSpecifications(pointing, external);
    else if (const auto mechanical = As<QORIMechanicalFeature>(member))
      mechanical->GetExternalSpecifications(pointing, external);
  }
  // Several members may report the same external specification, so repeats are dropped here; the
  // pointing list is left as gathered.
  external.RemoveDuplicates();
}
