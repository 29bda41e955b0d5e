// The B-rep feature's build: the scope its selector resolves in, the resolution into the internal scope,
// the update error that records a failure, and the bodies it hands out, the sick body included.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORGNLabel.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportResolutionHold.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfUpdateErrorFunctions.h"
#include "Kivaform/QORZvrBrepAccess/src/QORMfBRepBuildMemo.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfBRep";
constexpr int kMasterType = 1;
constexpr int kInactive = 1;
constexpr int kCompletedMade = 1;
constexpr int kLegacyWord = 2;

/// What one build works with.
struct BuildData {
  QORSoftwareConfiguration_var configuration;
  int storeFlag = 0;
  QORListValQORBaseUnknown_var cells;
  QORListValQORReportSelect_var selectors;
  QORRawCollint flags;
};

/// The error to throw when a failure is recorded: the recorded one, or, for a feature that records none,
/// an update error of its own.
QORError& ThrowableUpdateError(QORError_var& updateError) {
  if (!updateError) updateError = QORMake<QORMfErrBRepUpdate>(QORBody_var(), 0u);
  return *updateError;
}

bool IsElementItem(const QORGNLabel& item) {
  const char type = item.GetType();
  return type == 'S' || type == 'F' || type == 'W' || type == 'D';
}

/// The feature whose own result no longer holds an element that the label is made of (the face of a face, the
/// faces an edge or a vertex lies between): its edit took the element away. Null when each is still in the
/// result of the feature that made it, as when a later feature cut it off.
QORBaseUnknown_var RemovingFeature(const QORGNLabel& label, const QORBrpGraph& graph, int depth = 0) {
  if (IsElementItem(label)) {
    std::uint32_t number = 0;
    try {
      number = static_cast<std::uint32_t>(std::stoul(label.GetContent()));
    } catch (const std::exception&) {
      return {};
    }
    QORBrpScope* made = number ? graph.FindScope(number) : nullptr;
    if (made && QORReportResolver::Nodes(label, *made).empty()) return QORMfBRepServices::FindFeature(made, 0);
    return {};
  }
  if (depth >= QORGNLabel::kMaxDepth) return {};
  for (const QORGNLabel& item : label.GetChildren())
    if (!item.IsAtom() && !item.TellsApart())
      if (QORBaseUnknown_var feature = RemovingFeature(item, graph, depth + 1)) return feature;
  return {};
}

QORUnicodeString NameOf(const QORBaseUnknown_var& feature) {
  const auto spec = As<QORISpecObject>(feature);
  return spec ? spec->GetName() : QORUnicodeString();
}

/// The line that says which reference lost its element and, where the naming tells it, the feature whose
/// edit removed it.
QORUnicodeString LostElementLine(QORMfBRep& brep) {
  QORUnicodeString names[2] = {NameOf(QORBaseUnknown_var(static_cast<QORIMfBRep*>(&brep)))};
  try {
    const QORHandle<QORReportSelect> selector = brep.GetSelector();
    QORBrpScope* scope = brep.GetResolutionScope(QORBaseUnknown_var());
    if (selector && scope && scope->GetGraph())
      names[1] = NameOf(RemovingFeature(selector->GetLabelTree(), *scope->GetGraph()));
  } catch (const QORThrown& thrown) {
    // Which feature removed the element only adds to the message; without it the message names the reference.
    thrown.Flush();
  }
  return names[1].IsEmpty()
             ? QORMsgCatalog::BuildMessage("KivoNLS", "BRepLostElement", names, 1, QORUnicodeString())
             : QORMsgCatalog::BuildMessage("KivoNLS", "BRepLostElementRemovedBy", names, 2, QORUnicodeString());
}

}  // namespace

// ---- Build ------------------------------------------------------------------------------------------------

HRESULT QORMfBRep::Build() {
  // What an earlier build kept stands for none of this one's outcomes.
  _builtCells.reset();
  if (QORZvrBrepDump::Debug(ZVRDebug_Build)) {
    QORMfTrace::trace << "*** Build *** ";
    QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)), 0);
    QORMfTrace::trace << QORMfTraceManip::endl;
  }
  if (SkipsBuildUnderInactiveFeature()) {
    QORSysBftier(911, "Erreur QORMfBRep::Build Inactive ;", 0);
    return 0;
  }
  const QORMfBRepBuildMemo memo(*this);
  BuildData data;
  data.configuration = GetConfiguration(data.storeFlag);
  const QORISpecObject_var support = GetSupport();
  // The kind and the resolution type come from the one stored word: read and decode it once.
  const QORMfBRepFlagFields fields = StoredFields();
  const QORISpecObject_var scopeFeature = QORMfProceduralServices::GetResolveScopeAccess(
      fields.kind, QORMfBRepUtils::GetBRepResolutionType(fields.featurizeMode), support, QORISpecObject_var());
  QORBrpScope* resolutionScope = scopeFeature ? QORMfGNServices::GetScope(scopeFeature, nullptr, 0) : nullptr;

  BuildOutcome outcome;
  if (resolutionScope) {
    outcome = ResolveIntoInternalScope(resolutionScope, data.configuration, data.cells, data.selectors, data.flags);
    // A scope that is the support's own follows from the support, the stored word and what the support's
    // feature built: TakeBuiltCells may give it back while they stay (see there). A dynamic resolution's
    // final scope moves with the features that come after the support, which the feature does not read.
    if (_builtCells && scopeFeature == support &&
        QORMfBRepUtils::GetBRepResolutionType(fields.featurizeMode) != MfDynamicResolution) {
      _builtCells->support = support;
      _builtCells->fields = fields;
    }
  } else {
    if (!GetInternalScope() || IsLegacyPermanentWithoutSupport(support)) {
      RemoveDelegation();
      return 0;
    }
    outcome.succeeded = false;
    if (!support) outcome.pending = QORMake<QORMfErrInvalidBRepSupportKO>(QORUnicodeString(L"Support detruit"));
  }
  if (outcome.succeeded) {
    RecordSuccess(resolutionScope, data.configuration.Get(), data.storeFlag);
    return 0;
  }
  RemoveDelegation();
  QORError_var updateError =
      outcome.pendingIsBRepUpdate ? outcome.pending : QORError_var(BuildUpdateError(outcome.pending.Get()));
  data.configuration = nullptr;
  QORMfBRepServices::Completed(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)), kCompletedMade);
  if (GetBRepBuildError() == MfWithBuildErrorType) {
    data.selectors.RemoveAll();
    data.flags.RemoveAll();
    QORMfRaise(QORRaiseSite::General, kSource, __LINE__, ThrowableUpdateError(updateError));
  }
  return 0;
}

void QORMfBRep::KeepBuiltCells(bool keep) {
  _keepBuiltCells = keep;
  if (!keep) _builtCells.reset();
}

bool QORMfBRep::TakeBuiltCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) {
  const std::unique_ptr<BuiltCells> built = std::move(_builtCells);
  if (!built || !scope || built->scope.Get() != scope || scope->IsDeleted()) return false;
  // The second resolution would take the selector that the cache holds for the scope, with the feature's
  // resolve mode, through the feature's own road.
  if (CachedScopeIsStale() || _cacheScope.Get() != scope || _cacheSelector.Get() != built->selector) return false;
  if (static_cast<int>(GetBRepResolveMode()) != built->resolveMode || IsSuperBRepMode(MfSuperBRep)) return false;
  unsigned char colorScope = 0;
  IsColorFeatureScope(scope, colorScope);
  if (colorScope) return false;
  // The same selector in the same scope finds the same cells while no history and no listing changed.
  const QORBrpGraph* graph = scope->GetGraph();
  if (!graph || graph->GetHistoryStamp() != built->historyStamp || scope->GetListingStamp() != built->listingStamp)
    return false;
  cells = std::move(built->cells);
  return true;
}

bool QORMfBRep::TakeBuiltCells(QORListValQORBaseUnknown_var& cells, QORBrpScope*& scope) {
  scope = nullptr;
  if (!_builtCells || !_builtCells->support) return false;
  // The build found its scope as the support's own, from the support and the stored word, and from the
  // support's feature, which says whether its result holds a body (a relimited feature on a failed one
  // resolves in an earlier shape's result) and makes the result's scope. The support and the word are read
  // here again. The support's feature is an input of the feature, as the maker of the result it reads: a
  // build of it stamps it newer than the feature and a mark on it reaches the feature, and either way the
  // feature's update builds again, which drops what the last build kept. The feature's update only leaves
  // it as it was when it is up to date and active: an inactive feature is let up to date without a build,
  // and one that its update leaves out of date was built from what an input gave before it changed.
  const QORISpecObject_var self = As<QORISpecObject>(this);
  if (!self || self->IsInactive() || !self->IsUpToDate(QORBaseUnknown_var())) return false;
  // The word is read once for the kind, the featurize mode and the checks of the cells' second road.
  const QORMfBRepBuildMemo memo(*this);
  const QORMfBRepFlagFields fields = StoredFields();
  if (fields.kind != _builtCells->fields.kind || fields.featurizeMode != _builtCells->fields.featurizeMode)
    return false;
  QORBrpScope* built = _builtCells->scope.Get();
  if (!built || built->IsDeleted() || GetSupport() != _builtCells->support) return false;
  scope = built;
  return TakeBuiltCells(built, cells);
}

std::unique_ptr<QORMfBRep::BuiltCells> QORMfBRep::NoteBuiltCells(QORBrpScope* resolutionScope,
                                                                 const QORListValQORBaseUnknown_var& cells,
                                                                 const QORListValQORReportSelect_var& selectors,
                                                                 const QORRawCollint& flags) {
  const QORBrpGraph* graph = resolutionScope->GetGraph();
  if (!graph || cells.Size() == 0 || selectors.Size() != cells.Size() || flags.Size() != cells.Size()) return {};
  // An intersection edge resolves its meaning, not a selector: what its build found is not what the scope
  // gives its selector.
  if (As<QORIMfIntersectionEdge>(this)) return {};
  const QORReportSelect* selector = selectors[1].Get();
  if (!selector || selector != _cacheSelector.Get() || _cacheScope.Get() != resolutionScope) return {};
  for (const QORReportSelect_var& each : selectors)
    if (each.Get() != selector) return {};
  auto built = std::make_unique<BuiltCells>();
  built->cells = cells;
  built->scope = QORHandle<QORBrpScope>(resolutionScope);
  built->selector = selector;
  built->resolveMode = static_cast<int>(GetBRepResolveMode());
  built->historyStamp = graph->GetHistoryStamp();
  built->listingStamp = resolutionScope->GetListingStamp();
  return built;
}

bool QORMfBRep::SkipsBuildUnderInactiveFeature() {
  // A build stops only when both say so: the editor's flag, which a batch or a document no window shows
  // lacks, is asked first, so that only then are the features above this one read for their activity.
  const auto linkable = As<QORILinkableObject>(this);
  const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto editors = document ? As<QORIZviEditorOfDocument>(document) : QORIZviEditorOfDocument_var();
  const QOREditor_var editor = editors ? editors->GetEditor() : QOREditor_var();
  if (!editor || editor->GetFlag() == 0) return false;
  QORISpecObject_var current = As<QORISpecObject>(this);
  int status = 0;
  while (current) {
    const QORISpecObject_var visible = QORMfProceduralServices::GetVisibleFeature(current, kMasterType);
    if (!visible || visible == current) break;
    if (const auto properties = As<QORIMechanicalProperties>(visible)) {
      status = properties->IsInactive();
      break;
    }
    current = visible;
  }
  return status == kInactive;
}

QORMfBRep::BuildOutcome QORMfBRep::ResolveIntoInternalScope(QORBrpScope* resolutionScope,
                                                            QORSoftwareConfiguration_var& configuration,
                                                            QORListValQORBaseUnknown_var& cells,
                                                            QORListValQORReportSelect_var& selectors,
                                                            QORRawCollint& flags) {
  BuildOutcome outcome;
  int resolved = 0;
  // The internal body asks the selector again for each cell's orientation: the resolution that found the cells
  // answers that too, since nothing changes the graph in between. A super B-rep feature resolves several
  // selectors and builds its own output between them, so each of its questions resolves afresh.
  std::optional<QORReportResolutionHold> oneResolution;
  if (!IsSuperBRepMode(MfSuperBRep) && !IsSuperBRepMode(MfSBWithMultiBody)) oneResolution.emplace(resolutionScope);
  // Kept only from a resolution that nothing came between: not after a recovery, which repoints the feature
  // before it resolves again, nor in super-B-rep mode, where the feature's selectors are its super B-rep's.
  std::unique_ptr<BuiltCells> built;
  try {
    GNResolve(resolutionScope, configuration.Get(), cells, selectors, flags, 0);
    if (_keepBuiltCells && oneResolution) built = NoteBuiltCells(resolutionScope, cells, selectors, flags);
    ConsumeGeomRerouteAllowed();
    resolved = 1;
  } catch (const QORThrown& thrown) {
    const QORError_var error = thrown.Error();
    if (error->IsAKindOf("QORMfErrBRepUpdate")) {
      outcome.pendingIsBRepUpdate = true;
    } else if (!error->IsAKindOf("QORReportConnexityError") && !error->IsAKindOf("QORReportGNGraphError")) {
      RemoveDelegation();
      DeleteScope();
      thrown.Rethrow();
    }
    outcome.pending = error;
    thrown.Flush();
  }
  // A recovery may change the graph before it resolves again.
  if (!resolved) oneResolution.reset();
  if (!resolved && !As<QORIMfIntersectionEdge>(this)) {
    QORError_var pending = outcome.pending;
    RecoverBRepDuringUpdateErrorGeomReroute(resolved, pending, resolutionScope, configuration, cells, selectors, flags);
    if (pending.Get() != outcome.pending.Get()) {
      outcome.pendingIsBRepUpdate = pending && pending->IsAKindOf("QORMfErrBRepUpdate");
      outcome.pending = pending;
    }
  }
  if (!resolved) return outcome;
  try {
    outcome.succeeded = UpdateInternalScope(resolutionScope, cells, selectors, flags, configuration.Get()) != nullptr;
    if (outcome.succeeded) _builtCells = std::move(built);
  } catch (const QORThrown& thrown) {
    outcome.pending = thrown.Error();
    outcome.pendingIsBRepUpdate = false;
    thrown.Flush();
  }
  return outcome;
}

bool QORMfBRep::IsLegacyPermanentWithoutSupport(const QORISpecObject_var& support) {
  std::uint32_t word = 0;
  if (!GetBRepInfo(word)) return false;
  int brepType = 0;
  std::uint32_t superBRepMode = 0, featurizeMode = 0;
  const bool legacy = DecodeBRepFlag(word, brepType, superBRepMode, featurizeMode) == kLegacyWord;
  if (!legacy || QORMfBRepUtils::GetBRepBuildType(featurizeMode) != MfPermanentBodyType || support) return false;
  if (QORZvrBrepDump::Debug(ZVRDebug_Error)) {
    QORMfTrace::trace << QORMfTraceManip::comError << kSource << " " << __LINE__ << " ";
    QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)), 0);
    QORMfTrace::trace << QORMfTraceManip::endl;
  }
  return true;
}

void QORMfBRep::RecordSuccess(QORBrpScope* resolutionScope, QORSoftwareConfiguration* configuration, int storeFlag) {
  UnsetFeatureUpdateError(As<QORISpecObject>(this));
  SetCurrentResolveScopeInfo(resolutionScope ? static_cast<int>(resolutionScope->GetKey()) : 0);
  StoreConfiguration(configuration, storeFlag);
  QORMfBRepServices::Completed(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)), kCompletedMade);
}

// ---- Update error -----------------------------------------------------------------------------------------

QORMfErrBRepUpdate* QORMfBRep::BuildUpdateError(QORError* error) {
  const auto errors = As<QORIUpdateError>(this);
  if (!errors) return nullptr;
  const QORBody_var body = SingleBodyOf(GetValidInternalScope(nullptr, 0));
  auto updateError = QORMake<QORMfErrBRepUpdate>(body, error ? error->GetId() : 0u);
  if (!error) {
    updateError->SetDiagnostic(QORUnicodeString(L"Error Feature BRep"));
  } else {
    const QORUnicodeString message = error->GetNLSMessage();
    QORUnicodeString diagnostic = message.IsEmpty() ? error->GetMessageText() : message;
    if (error->IsAKindOf("QORReportConnexityError"))
      diagnostic = LostElementLine(*this) + QORUnicodeString(L"\n") + diagnostic;
    updateError->SetDiagnostic(diagnostic);
  }
  if (errors->TestExistingUpdateError() == 1) errors->UnsetUpdateError();
  errors->SetUpdateError(updateError.Get());
  return updateError.Get();
}

int QORMfBRep::HasUpdateError() {
  const auto errors = As<QORIUpdateError>(this);
  return errors && errors->TestExistingUpdateError() == 1 ? 1 : 0;
}

// ---- Bodies -----------------------------------------------------------------------------------------------

QORBody_var QORMfBRep::CalcBody(int mode) {
  if (HasUpdateError()) return {};
  return ComputeBody(mode);
}

QORBody_var QORMfBRep::ComputeBody(int mode) {
  constexpr int kPermanent = 1;
  if (mode != kPermanent) {
    if (QORBody_var body = SingleBodyOf(GetValidInternalScope(nullptr, 0))) return body;
  } else if (GetBRepBuildType() != MfPermanentBodyType) {
    SetBRepBuildType(MfPermanentBodyType);
    DeleteScope();
  } else if (QORBody_var body = SingleBodyOf(GetValidInternalScope(nullptr, 0))) {
    return body;
  }
  try {
    Build();
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORMfErrBRepUpdate")) thrown.Rethrow();
    thrown.Flush();
  }
  return SingleBodyOf(GetValidInternalScope(nullptr, 0));
}

bool QORMfBRep::NeedsSickResult() {
  if (HasUpdateError()) return true;
  const auto feature = As<QORISpecObject>(this);
  return feature && !feature->IsUpToDate(QORBaseUnknown_var()) && IsSolvable(QORBaseUnknown_var()) == 0;
}

void QORMfBRep::CreateSickBody(QORBody_var& body) {
  body = QORBody_var();
  try {
    if (!NeedsSickResult()) return;
    body = SingleBodyOf(GetValidInternalScope(nullptr, 1));
    if (!body) body = ComputeBody(0);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    body = QORBody_var();
  }
}

void QORMfBRep::GetSickBody(QORBody_var& body) {
  body = QORBody_var();
  try {
    if (NeedsSickResult()) body = SingleBodyOf(GetValidInternalScope(nullptr, 1));
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    body = QORBody_var();
  }
}

void QORMfBRep::GetSickCells(QORListValQORBaseUnknown_var& cells) {
  constexpr int kAnyDimension = -2;
  try {
    if (NeedsSickResult()) GetInternalCells(cells, 1, kAnyDimension, 1);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    cells.RemoveAll();
  }
}

void QORMfBRep::SetSickBody(const QORBody_var& body) {
  if (!body) QORMfRaiseNull(kSource, L"body");
  RemoveDelegation();
  UnsetFeatureUpdateError(As<QORISpecObject>(this));
  const auto forced = QORMake<QORMfErrInvalidBRepFeature>(QORUnicodeString(L"Forcage SickBody"));
  BuildUpdateError(forced.Get());

  QORBrpScope* resolutionScope = GetResolutionScope(QORBaseUnknown_var());
  BuildData data;
  QORMfBRepUtils::InitDataForInternalScope(body, data.cells, data.selectors, data.flags);
  QORBrpScope* internal = UpdateInternalScope(resolutionScope, data.cells, data.selectors, data.flags, nullptr);
  (void)internal;
  SetCurrentResolveScopeInfo(resolutionScope ? static_cast<int>(resolutionScope->GetKey()) : 0);
}
