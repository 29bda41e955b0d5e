// The resolution step of a contract B-rep feature's build: the derived class's body resolved into a fresh
// internal scope, one recovery attempt, then either completion or the update error that the feature contract
// makes fatal or not. Also the internal graph, scope, body and cells, and the algorithm configuration.

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBrepConfigTools.h"
#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtr.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepFtr/src/QORMfBrepFtr";
// Passed to Completed on success and on failure alike: it says the resolution step was gone
// through, not that it went well.
constexpr int kCompletedMade = 1;
/// The check of a new internal scope against its body.
constexpr std::uint32_t kCheckNewScope = 2;
/// The error type of a contract that makes a failed resolution no error.
constexpr std::int32_t kWithoutError = 1;

/// The software modification of the contract B-rep features, {F517EBFC-249E-4DD2-B8C0-A733F99EC5EF}, known
/// by the first word of its identifier, at level 1.
constexpr std::int32_t kModificationId = static_cast<std::int32_t>(0xF517EBFCu);
// Used both to register the modification and to add it in GetConfiguration, so the two stay at the
// same level.
constexpr int kModificationLevel = 1;

using QORMfFamilyErrors::IsFamilyError;

/// The errors a resolution keeps aside as the cause of its failure instead of throwing them.
bool IsKeptAside(const QORThrown& thrown) {
  // These two types become a failed result with a cause, which gives
  // RecoverBrepFtrDuringUpdateError its chance. Any other error leaves ResolveBrepFtr at once,
  // without recovery.
  return thrown->IsAKindOf("QORMfErrInvalidBRepFeature") || thrown->IsAKindOf("QORReportConnexityError");
}

/// The configuration that the algorithm services give the feature, held; `read` is their answer.
QORSoftwareConfiguration_var AlgorithmConfiguration(const QORISpecObject_var& feature, int& storeFlag, HRESULT& read) {
  QORSoftwareConfiguration_var given;
  read = QORMfAlgoConfigServices::GetConfiguration(feature, given, storeFlag);
  return given;
}

/// The module's software modification, registered once at load.
[[maybe_unused]] const int kModificationRegistered = [] {
  // Only the configurations of contract B-rep features hold it: they add it themselves.
  QORSoftwareConfiguration::RegisterModification(kModificationId, kModificationLevel, 0);
  // The value has no meaning; initialising the constant is what makes the registration run at
  // load.
  return 1;
}();

}  // namespace

// ---- Resolution -------------------------------------------------------------------------------------------

HRESULT QORMfBrepFtr::ResolveBrepFtr() {
  // Runs GNResolve, then on failure one recovery, and ends in CompleteResolution or
  // FailResolution. S_OK does not prove that a scope exists: FailResolution also answers it when
  // the contract's error type is 1.
  QORError_var cause;
  HRESULT resolved = E_FAIL;
  try {
    resolved = GNResolveKeepingCause(cause);
  } catch (const QORThrown& thrown) {
    // An error that was not kept aside may come after a scope was created, so the scope is removed
    // before the error goes on and no half-resolved result stays behind.
    if (IsFamilyError(thrown)) DeleteScope();
    thrown.Rethrow();
  }
  // The recovery receives the cause by name and may be the last step to touch it before
  // FailResolution turns it into the update error.
  if (FAILED(resolved)) resolved = RecoverBrepFtrDuringUpdateError(cause);
  if (FAILED(resolved)) return FailResolution(cause);

  // A successful result is not enough: the scope is looked up again in the graph, since the steps
  // after the build rely on finding it there. An error in the lookup becomes the cause and is
  // handled as a missing scope.
  QORBrpScope* scope = nullptr;
  try {
    GetInternalScope(scope);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    cause = thrown.Error();
    thrown.Flush();
    scope = nullptr;
  }
  if (!scope) return FailResolution(cause);
  CompleteResolution();
  return S_OK;
}

// Turns the errors chosen by IsKeptAside into E_FAIL and hands the error object to the caller.
// When GNResolve fails without throwing, the cause stays empty and the update error later gets its
// default text.
HRESULT QORMfBrepFtr::GNResolveKeepingCause(QORError_var& cause) {
  try {
    return GNResolve();
  } catch (const QORThrown& thrown) {
    if (!IsKeptAside(thrown)) throw;
    cause = thrown.Error();
    thrown.Flush();
    return E_FAIL;
  }
}

// Two steps in fixed order: the body is created first, because the internal scope is built from it
// and from the resolution scope that comes with it.
HRESULT QORMfBrepFtr::GNResolve() {
  constexpr QORTrail trail{"Erreur QORMfBrepFtr::GNResolve;"};
  QORBody_var body;
  QORBrpScope* resolutionScope = nullptr;
  const HRESULT created = CreateInternalBody(body, resolutionScope);
  // A call that succeeds but gives no body is also a failure, and E_FAIL replaces its success
  // code; otherwise the caller would take the resolution as done. The scope is treated in the same
  // way below.
  if (FAILED(created) || !body) return trail.Fail(9201, FAILED(created) ? created : E_FAIL);
  QORBrpScope* scope = nullptr;
  const HRESULT updated = UpdateInternalScope(body, resolutionScope, scope);
  if (SUCCEEDED(updated) && scope) return S_OK;
  return trail.Fail(9202, FAILED(updated) ? updated : E_FAIL);
}

// Replaces the feature's internal scope by one built from the body. The null body is refused
// before the old scope is touched, so that failure leaves the previous result in place.
HRESULT QORMfBrepFtr::UpdateInternalScope(QORBody_var body, QORBrpScope* resolutionScope, QORBrpScope*& scope) {
  constexpr QORTrail trail{"QORMfBrepFtr::UpdateInternalScope en echec"};
  scope = nullptr;
  const QORMfBRepBuildType buildType = GetBRepBuildType();
  const double version = GetBRepVersion();
  if (!body) return trail.Fail(9101);
  QORBrpGraph* graph = nullptr;
  GetInternalGraph(graph);
  // The old scope goes first because both are looked up under the same feature key in the same
  // graph; FindInternalScope must find the new one afterwards.
  if (FindInternalScope(graph)) DeleteScope();
  QORGeometry_var delegated;
  scope = QORMfBRepUtils::CreateInternalScopeAndNodes(Spec(), body, 0, buildType, GetInternalCellsType(), version,
                                                      resolutionScope, QORListValQORBaseUnknown_var(),
                                                      QORListValQORReportSelect_var(), QORRawCollint(), delegated);
  // No new scope is a failure, also when an old one was deleted: the feature then has no scope at all.
  if (!scope) return trail.Fail(9103);
  // The check is limited to permanent bodies and to runs where it is switched on. It does not
  // change the answer: S_OK follows whatever the diagnosis.
  if (buildType == MfPermanentBodyType && QORMfBRepCheck::Check(kCheckNewScope)) {
    int diagnosis = 0;
    QORMfBRepCheck::CheckTopoGN(Spec(), scope, body, 0, diagnosis);
  }
  return S_OK;
}

// Records the update error on the feature, then lets the contract decide: error type 1 answers
// S_OK, any other throws the update error, or answers E_FAIL if the feature cannot hold one. With
// type 0 the error is thrown with 1407, with -1 it is thrown with 1410.
HRESULT QORMfBrepFtr::FailResolution(QORError_var& cause) {
  const auto updateError = SetBRepUpdateError(cause.Get());
  cause = QORError_var();
  // Called before the error type is looked at, so the step is marked as completed on the paths
  // that return and on the one that throws.
  QORMfBRepServices::Completed(QORBaseUnknown_var(Identity()), kCompletedMade);
  const std::int32_t errorType = ContractErrorType();
  if (errorType == kWithoutError) return S_OK;
  if (!updateError) return E_FAIL;
  updateError->Throw(kSource, errorType < 0 ? 1410 : 1407, 0);
}

// The configuration is obtained first, as that may raise; the earlier update error is then still
// on the feature. It is removed only once the configuration is at hand.
void QORMfBrepFtr::CompleteResolution() {
  int storeFlag = 0;
  const QORSoftwareConfiguration_var configuration = GetConfiguration(storeFlag);
  if (const auto errors = As<QORIUpdateError>(this)) errors->UnsetUpdateError();
  // Does nothing for a configuration that was already valuated, since its flag is 0. One just
  // opened comes with flag 1 and is stored here.
  StoreConfiguration(configuration.Get(), storeFlag);
  QORMfBRepServices::Completed(QORBaseUnknown_var(Identity()), kCompletedMade);
}

// Builds the update error from the cause and the current internal body, which is empty when there
// is no scope. Answers null if the feature does not support update errors; FailResolution relies
// on that to choose E_FAIL.
QORHandle<QORMfErrBRepUpdate> QORMfBrepFtr::SetBRepUpdateError(QORError* cause) {
  const auto errors = As<QORIUpdateError>(this);
  if (!errors) return nullptr;
  QORBody_var body;
  GetInternalBody(body);
  auto updateError = QORMake<QORMfErrBRepUpdate>(body, cause ? cause->GetId() : 0u);
  if (!cause) {
    updateError->SetDiagnostic(QORUnicodeString(L"Error Feature BRep"));
  } else {
    const QORUnicodeString message = cause->GetNLSMessage();
    // The translated message is preferred; the raw text stands in when there is no translation, so
    // the diagnostic is not left blank for that reason.
    updateError->SetDiagnostic(message.IsEmpty() ? cause->GetMessageText() : message);
  }
  // An error already present is removed first, so the new one takes its place instead of meeting
  // it.
  if (errors->TestExistingUpdateError() != 0) errors->UnsetUpdateError();
  errors->SetUpdateError(updateError.Get());
  return updateError;
}

// ---- Internal data ----------------------------------------------------------------------------------------

HRESULT QORMfBrepFtr::GetInternalGraph(QORBrpGraph*& graph) {
  // Cleared at the start and again in the handler, so callers such as GetInternalScope may ignore
  // the answer and test the pointer alone.
  graph = nullptr;
  try {
    const QORISpecObject_var self = Spec();
    const QORIContainer_var container = self ? self->GetFeatContainer() : QORIContainer_var();
    if (!container) return E_FAIL;
    QORIContainer_var specification, geometry, brep;
    QORMfBRepUtils::GetInternalAssociatedContainers(container, specification, geometry, brep);
    graph = brep ? QORMfBRepUtils::GetGraph(brep) : nullptr;
    return graph ? S_OK : E_FAIL;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    // The feature is dumped only in error debug mode; the error itself is flushed in either case
    // and the caller sees E_FAIL.
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) {
      QORMfTrace::trace << thrown->GetMessageText() << " ";
      Dump(1);
      QORMfTrace::trace << kSource << " line 1088" << QORMfTraceManip::endl;
    }
    thrown.Flush();
    graph = nullptr;
    return E_FAIL;
  }
}

// The scope is found by a key computed from the feature's identity, not by a stored pointer, so
// nothing has to be reset when a scope is deleted or replaced.
QORBrpScope* QORMfBrepFtr::FindInternalScope(QORBrpGraph* graph) {
  if (!graph) return nullptr;
  return graph->FindScope(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(Identity())));
}

HRESULT QORMfBrepFtr::GetInternalScope(QORBrpScope*& scope) {
  QORBrpGraph* graph = nullptr;
  GetInternalGraph(graph);
  scope = FindInternalScope(graph);
  return scope ? S_OK : E_FAIL;
}

// S_OK means that a scope was found; the body may still be empty, so callers must test the handle.
HRESULT QORMfBrepFtr::GetInternalBody(QORBody_var& body) {
  body = QORBody_var();
  QORBrpScope* scope = nullptr;
  if (FAILED(GetInternalScope(scope))) return E_FAIL;
  body = SingleBodyOf(scope);
  return S_OK;
}

// Appends the cells of the scope's first node. The list is not emptied at the start, so the caller
// should pass an empty one.
HRESULT QORMfBrepFtr::GetInternalCells(QORListValQORBaseUnknown_var& cells, int, int typeFilter, int) {
  QORBrpScope* scope = nullptr;
  if (FAILED(GetInternalScope(scope))) return E_FAIL;
  // Filters -1 and -2 let everything through. Any other value must equal the feature's own cell
  // type; if not, the answer is S_OK with nothing added.
  if (typeFilter != -1 && typeFilter != -2 && typeFilter != GetInternalCellsType()) return S_OK;
  QORBrpObject* node = scope->GetNbNodes() > 0 ? scope->GetNode(1) : nullptr;
  // Nodes are numbered from 1. A scope without nodes raises here instead of passing for a feature
  // without cells.
  if (!node) QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, 1652, QORUnicodeString(L"node"));
  QORListValQORBaseUnknown_var objects;
  QORMfGNServices::GetAssociatedObject(node, objects);
  for (const QORBaseUnknown_var& object : objects) {
    if (!QORMfKernelCast<QORCell>(object)) {
      // One object that is not a cell voids the whole result, including cells already appended, so
      // callers never get a partial list.
      cells.RemoveAll();
      return S_OK;
    }
    cells.Append(object);
  }
  return S_OK;
}

/// Deletes the internal scope; a host error on the way is flushed.
void QORMfBrepFtr::DeleteScope() {
  QORBrpGraph* graph = nullptr;
  GetInternalGraph(graph);
  QORBrpScope* scope = FindInternalScope(graph);
  if (!scope) return;
  try {
    QORMfGNServices::DeleteScope(Spec(), graph, scope, nullptr);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) {
      QORMfTrace::trace << thrown->GetMessageText() << " ";
      Dump(1);
      QORMfTrace::trace << kSource << " line 1166" << QORMfTraceManip::endl;
    }
    thrown.Flush();
  }
}

/// The internal naming graph; null when there is none.
QORBrpGraph* QORMfBrepFtr::GetGraph() {
  QORBrpGraph* graph = nullptr;
  GetInternalGraph(graph);
  return graph;
}

// ---- Configuration ----------------------------------------------------------------------------------------

/// The feature's algorithm configuration, or null.
QORSoftwareConfiguration_var QORMfBrepFtr::GetConfiguration(int& storeFlag) {
  // The status decides what is valid: not valuated or open must come with store flag 1, valuated
  // with 0, and any mismatch raises. Other statuses except invalid give null without an error, so
  // callers must accept null.
  storeFlag = 0;
  const QORISpecObject_var feature = Spec();
  QORMfConfigStatus status = QORMfConfigInvalid;
  QORMfAlgoConfigServices::GetConfigurationStatus(feature, status);
  QORSoftwareConfiguration_var configuration;
  HRESULT read = S_OK;
  const auto fail = [&](int line, const wchar_t* text) {
    configuration = nullptr;
    QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, line, QORUnicodeString(text));
  };
  switch (status) {
    case QORMfConfigInvalid:
      fail(1594, L" GetConfiguration KO status invalid ");
      break;
    case QORMfConfigNotValuated:
    case QORMfConfigOpen: {
      configuration = AlgorithmConfiguration(feature, storeFlag, read);
      if (FAILED(read) || !configuration || storeFlag != 1) {
        // The scope is looked up just to choose the number reported: 1591 if the feature already
        // has one, 1579 if not.
        QORBrpScope* scope = nullptr;
        fail(SUCCEEDED(GetInternalScope(scope)) ? 1591 : 1579, L" GetConfiguration KO ");
      }
      // Added while the configuration is still open. A valuated one is returned as it is below, so
      // a model keeps the modifications it was stored with.
      configuration->AddModification(kModificationId, kModificationLevel);
      return configuration;
    }
    case QORMfConfigValuated: {
      configuration = AlgorithmConfiguration(feature, storeFlag, read);
      if (FAILED(read) || !configuration || storeFlag != 0) fail(1561, L" GetConfiguration KO ");
      return configuration;
    }
    default:
      // Not defined, not authorised, empty or unknown: no configuration.
      break;
  }
  return nullptr;
}

void QORMfBrepFtr::StoreConfiguration(QORSoftwareConfiguration* configuration, int storeFlag) {
  // A zero flag returns before the null test, so a null configuration is accepted as long as there
  // is nothing to store.
  if (storeFlag == 0) return;
  if (!configuration)
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, 1603, QORUnicodeString(L"iConfig"));
  if (FAILED(QORMfAlgoConfigServices::StoreConfiguration(Spec(), configuration)))
    QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, 1604, QORUnicodeString(L"StoreConfiguration KO"));
}

/// Forces the configuration's B-rep modification level to the module's maximum.
HRESULT QORMfBrepFtr::UpgradeBRepVersion() {
  // GetConfiguration may raise, in which case no level is forced and S_OK is not reached.
  int storeFlag = 0;
  const QORSoftwareConfiguration_var configuration = GetConfiguration(storeFlag);
  QORZvrBrepConfigTools::ForceBrepLevelModif(configuration.Get(), QORZvrBrepConfigTools::GetBrepMaxModifLevel());
  return S_OK;
}
