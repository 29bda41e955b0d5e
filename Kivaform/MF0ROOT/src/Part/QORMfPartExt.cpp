// The update of the part: its passes over the constraint block and the features, the body results and
// the product, the update error, the solve-only request and the traces of the outcome.

#include "Kivaform/MF0ROOT/QORMfPartExt.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORIUpdateProvider.h"
#include "Host/Features/QORSpecCycleError.h"
#include "Host/Features/QORZvrProviderServices.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Services/QORZviPrivateServicesAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Modeler/Update/QORIBloc.h"
#include "Host/Modeler/Update/QORISolveOnly.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORScopeGuard.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0ROOT/QORMfLiveInstanceCounter.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/MF0STARTUP/QORMfUpdateCycle.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

// Drives the update of a part as a series of passes, repeated for as long as a pass ends in a
// relaunch error. A pass rebuilds the constraint block first and then, unless the part is in
// solve-only mode, the specifications through the base class. What the two steps learn travels in
// a Pass record that UpdatePart reads once the loop ends, to decide whether body results, product
// and trace follow. Other errors leave by exception through the Fail and Raise methods, several of
// which record an error on the part before throwing.
QOR_REGISTER(QORMfPartExt)
    .Kind(2)
    .Base("QORMfMechanicalFeature")
    .Extends("MechanicalPart")
    .Answers<QORISpecObject, QORISpecUpdate>();

namespace {

constexpr const char* kSource = "Kivaform/MF0ROOT/src/QORMfPartExt";
/// The debug category of the part update's trace.
constexpr unsigned long kUpdateDebug = 1024;
/// The attribute mode that "_FtrList" takes while the user updates by hand.
constexpr int kManualUpdateMode = 1;
/// The full form of a dump.
constexpr int kFullDump = 1;

QORMfLiveInstanceCounter& LiveParts() {
  // A function-local static is built when the first part is constructed and destroyed at unload,
  // which is when its destructor reports the parts still counted.
  static QORMfLiveInstanceCounter counter("QORMfPartExtMLK");
  return counter;
}

// Matches derived error classes too, so the order in which callers test the classes decides which
// branch handles an error.
bool Caught(const QORThrown& thrown, const char* className) { return thrown->IsAKindOf(className); }

}  // namespace

QORMfPartExt::QORMfPartExt() { LiveParts().Increment(); }
// Pairs with the increment in the constructor; any constructor added later has to count as well,
// or the balance at unload is wrong.
QORMfPartExt::~QORMfPartExt() { LiveParts().Decrement(); }

int QORMfPartExt::Update(QORBaseUnknown_var argument) { return UpdatePart(argument); }

int QORMfPartExt::UpdatePart(const QORBaseUnknown_var& argument) {
  // Declared before the guard because the guard's lambda reads it on leaving the function, and
  // locals are destroyed in reverse order.
  Pass pass;
  // Solve-only is a request for one update: it ends with it, whichever way the update ends.
  const QORScopeGuard endSolveOnly([&] {
    // Read at scope exit, also when an exception passes through. After a cycle error that is not
    // looped, plainCycle is true and the solve-only request is kept.
    if (!pass.plainCycle) ResetSolveOnly();
  });
  const bool debug = QORZvrBrepDump::Debug(kUpdateDebug);
  // Asked before any pass, since the passes change the answer. Without debug the call is skipped,
  // as only the trace uses the result.
  const bool upToDateOnEntry = debug && IsUpToDate(QORBaseUnknown_var());
  MarkFeatureListWhenUpdateIsManual();
  // Ends when a pass completes without a relaunch error, or when a pass throws out of the
  // function.
  do {
    pass.relaunch = false;
    RunPass(argument, pass);
  } while (pass.relaunch);
  // Holds what the last completed pass read. A solve-only update stops after the constraint block,
  // so bodies, product and trace are skipped, while the update providers below are still told.
  if (pass.solveOnly == 0) {
    UpdateBodyResults();
    // Asked after the body results are brought up to date, so the product is updated from a part
    // that is itself up to date.
    if (IsUpToDate(QORBaseUnknown_var())) UpdateProduct(argument);
    QORMfTrace::trace.Margin(0);
    if (debug) TraceOutcome(upToDateOnEntry, pass.status);
  }
  TellUpdateProviders();
  // The status of the specification update reaches the trace but not the caller; failures are
  // reported by exception.
  return 0;
}

void QORMfPartExt::RunPass(const QORBaseUnknown_var& argument, Pass& pass) {
  // Done in each pass, so an error recorded by an earlier update does not outlive a pass that
  // succeeds.
  ClearUpdateError();
  QORMfBRepServices::RazAllSelObjects(QORBaseUnknown_var(Identity()));
  HandKnowledgeServicesThePart();
  try {
    if (const auto bloc = As<QORIBloc>(Identity())) bloc->UpdateBloc(argument);
  } catch (const QORThrown& thrown) {
    // FailBlockRebuild leaves by throwing on every path, so the flush and the relaunch below are
    // reached for a relaunch error alone.
    if (!Caught(thrown, QORMfErrRelaunchUpdate::InterfaceName())) FailBlockRebuild(thrown);
    thrown.Flush();
    pass.relaunch = true;
    // The specifications are not updated on a block that asked to be rebuilt; the next pass starts
    // again from the block.
    return;
  }
  const auto solveOnly = As<QORISolveOnly>(Identity());
  // Read after the block is rebuilt and afresh in each pass; a part that does not answer the
  // interface counts as not solve-only.
  pass.solveOnly = solveOnly ? solveOnly->IsSolveOnly() : 0;
  if (pass.solveOnly != 0) return;
  try {
    pass.status = QORSpecObjectExt::Update(argument);
  } catch (const QORThrown& thrown) {
    if (!Caught(thrown, QORMfErrRelaunchUpdate::InterfaceName())) {
      // Has to be set before FailSpecificationUpdate throws, because the guard in UpdatePart reads
      // it while the stack unwinds.
      pass.plainCycle = Caught(thrown, QORSpecCycleError::InterfaceName()) &&
                        !static_cast<const QORSpecCycleError&>(*thrown.Get()).IsLooped();
      FailSpecificationUpdate(thrown);
    }
    thrown.Flush();
    pass.relaunch = true;
  }
}

void QORMfPartExt::MarkFeatureListWhenUpdateIsManual() {
  // With automatic update active, the mode of the feature list is left as it is.
  if (QORSpecObjectExt::ActiveUpdate(As<QORISpecObject>(Identity()))) return;
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto features = access ? QORKeySetKivo::GetKeyMechanicalFeature_FtrList(access) : QORISpecAttrKey_var();
  // Compares first, so an attribute already in manual mode is not written again.
  if (features && access->GetAttributeMode(features) != kManualUpdateMode)
    access->SetAttributeMode(features, kManualUpdateMode);
}

void QORMfPartExt::ClearUpdateError() {
  if (const auto errors = As<QORIUpdateError>(Identity())) errors->UnsetUpdateError();
}

void QORMfPartExt::HandKnowledgeServicesThePart() {
  QORIZviKnolServicesPrivate_var services;
  if (QORZviPrivateServicesAccess::GetKnolServicesPrivate(services) == S_OK && services)
    services->SetPart(As<QORISpecObject>(Identity()));
}

void QORMfPartExt::UpdateBodyResults() {
  const auto children = As<QORIDescendants>(Identity());
  if (!children) return;
  for (const auto& body : children->GetDirectChildren(QORIMechanicalTool::InterfaceName())) {
    const auto result = body->GetAttribute(MaResultOUT);
    // Results that are already up to date are left alone, so a second call right after a
    // successful one has nothing to update.
    if (result && !result->IsUpToDate(QORBaseUnknown_var())) result->Update(QORBaseUnknown_var());
  }
}

/// The host's product is no feature; it is updated when it answers an update.
void QORMfPartExt::UpdateProduct(const QORBaseUnknown_var& argument) {
  const auto product = QORZvrGetProductsFromPart(As<QORIPrtPart>(Identity()));
  if (const auto update = product ? As<QORISpecUpdate>(product) : QORISpecUpdate_var()) update->Update(argument);
}

void QORMfPartExt::TraceOutcome(bool upToDateOnEntry, int status) {
  // The order of the tests ranks the outcomes: a part up to date on entry is traced as updated
  // whatever its status. A status of 0 on a part that is out of date again gives the last message.
  if (upToDateOnEntry)
    QORMfTrace::trace << "--- UPDATED ---  ";
  else if (status != 0)
    QORMfTrace::trace << "*** UPDATE KO *** ";
  else if (IsUpToDate(QORBaseUnknown_var()))
    QORMfTrace::trace << ">>> UPDATE OK <<< ";
  else
    QORMfTrace::trace << "### UPDATE OK ### ReImpacted By Build ### ";
  QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(Identity()), kFullDump);
  QORMfTrace::trace << QORMfTraceManip::endl;
}

void QORMfPartExt::TellUpdateProviders() {
  QORListValQORBaseUnknown_var providers;
  // Providers are looked up on the part at each update, so one added between two updates is called
  // at the next.
  QORZvrProviderServices::ListProvidersFromObject(QORBaseUnknown_var(Identity()), QORIUpdateProvider::IID(), providers);
  for (const auto& provider : providers)
    if (const auto update = As<QORIUpdateProvider>(provider))
      update->Update(QORBaseUnknown_var(Identity()), QORBaseUnknown_var());
}

void QORMfPartExt::ResetSolveOnly() {
  if (const auto solveOnly = As<QORISolveOnly>(Identity())) solveOnly->SetSolveOnly(0);
}

void QORMfPartExt::TraceUpdateError() {
  if (!QORZvrBrepDump::Debug(kUpdateDebug)) return;
  QORMfTrace::trace << "*** Update Error *** ";
  QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(Identity()), kFullDump);
  QORMfTrace::trace << QORMfTraceManip::endl;
}

// Failures.

void QORMfPartExt::RaiseOnThePart(const QORMfErrUpdate& caught) {
  // The caught error names an inner feature; a new one carries its diagnostic, lists that feature
  // as sick and is what callers of the part receive.
  const auto error = QORMake<QORMfErrUpdate>();
  error->SetDiagnostic(caught.GetDiagnostic());
  error->AddSickFeature(caught.GetAssociatedFeature());
  TraceUpdateError();
  // Recorded before the throw, as nothing after Throw runs.
  if (const auto errors = As<QORIUpdateError>(Identity())) errors->SetUpdateError(error.Get());
  error->Throw(kSource, __LINE__, 0);
}

void QORMfPartExt::FailBlockRebuild(const QORThrown& thrown) {
  if (Caught(thrown, QORMfErrUpdate::InterfaceName())) {
    const auto& caught = static_cast<const QORMfErrUpdate&>(*thrown.Get());
    // An error on another feature is rebuilt for the part, and RaiseOnThePart does not return. The
    // lines below therefore serve an error already associated with the part, which goes on
    // unchanged.
    if (caught.GetAssociatedFeature() != As<QORISpecObject>(Identity())) RaiseOnThePart(caught);
    TraceUpdateError();
    thrown.Rethrow();
  }
  // Unlike in the specification update, looped and plain cycles are treated alike here: both
  // become an update cycle error.
  if (Caught(thrown, QORSpecCycleError::InterfaceName())) RaiseCycleOfTheBlock(thrown);
  thrown.Rethrow();
}

void QORMfPartExt::RaiseCycleOfTheBlock(const QORThrown& thrown) {
  const auto& caught = static_cast<const QORSpecCycleError&>(*thrown.Get());
  QORListValQORISpecObject_var sick;
  // Keeps the public features of the cycle, each once. For a cycle A, B, A in which B is not
  // public, the sick list is A alone.
  for (const auto& member : caught.GetCycle())
    if (As<QORIMfPublicFeature>(member) && !sick.Locate(member)) sick.Append(member);
  const auto error = QORMake<QORMfErrUpdateCycle>();
  QORMfUpdateCycle::MarkSick(*error, sick);
  if (const auto errors = As<QORIUpdateError>(Identity())) errors->SetUpdateError(error.Get());
  // Comes after the cycle has been read, because caught is a reference into this thrown error.
  thrown.Flush();
  error->Throw(kSource, __LINE__, 0);
}

void QORMfPartExt::FailSpecificationUpdate(const QORThrown& thrown) {
  if (Caught(thrown, QORSpecCycleError::InterfaceName())) {
    // RaiseLoopedCycle does not return, so the trace and rethrow below apply to a plain cycle,
    // which keeps its own error class.
    if (static_cast<const QORSpecCycleError&>(*thrown.Get()).IsLooped()) RaiseLoopedCycle(thrown);
    TraceUpdateError();
    thrown.Rethrow();
  }
  // Tested before the general update error: an error matching both would otherwise be rebuilt as a
  // plain QORMfErrUpdate and lose its cycle class.
  if (Caught(thrown, QORMfErrUpdateCycle::InterfaceName())) {
    TraceUpdateError();
    thrown.Rethrow();
  }
  if (Caught(thrown, QORMfErrUpdate::InterfaceName()))
    RaiseOnThePart(static_cast<const QORMfErrUpdate&>(*thrown.Get()));
  // Errors of other classes pass through with neither a trace nor an error recorded on the part.
  thrown.Rethrow();
}

void QORMfPartExt::RaiseLoopedCycle(const QORThrown& thrown) {
  const auto& caught = static_cast<const QORSpecCycleError&>(*thrown.Get());
  // Hands over the whole cycle, without the public-feature filter used for the block.
  const auto error = QORMfUpdateCycle::LoopedError(caught.GetCycle(), Identity());
  if (const auto errors = As<QORIUpdateError>(Identity())) errors->SetUpdateError(error.Get());
  if (QORZvrBrepDump::Debug(kUpdateDebug)) {
    QORMfTrace::trace << QORMfTraceManip::comError << " UPDATE CYCLE *** ";
    QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(Identity()), kFullDump);
    QORMfTrace::trace << QORMfTraceManip::endl;
    QORZvrBrepDump::DumpFTRS("cycle", caught.GetCycle());
  }
  thrown.Flush();
  error->Throw(kSource, __LINE__, 0);
}
