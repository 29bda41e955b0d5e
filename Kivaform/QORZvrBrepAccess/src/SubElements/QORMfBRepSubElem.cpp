// The characteristic sub-element feature base: its support, its set-up on that support, its build into an
// internal scope of its own, its internal cells, its resolution, its geometry delegation, its update error
// and its bodies.

#include "Kivaform/QORZvrBrepAccess/QORMfBRepSubElem.h"

#include <string_view>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfUpdateErrorFunctions.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

// The base answers nothing on its own late type: the three kinds register their interfaces.
QOR_REGISTER(QORMfBRepSubElem).Kind(2).Base("QORMfGeom").Component("Kivaform").Extends(MfBRepSubElem);

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfBRepSubElem";

/// Filters of the internal-cell query.
constexpr int kAllDimensions = -1;
// Both filter markers are negative. This one is matched against GetSubElemDimension, -1 lets every
// cell through, and any other value is compared with the cell's own dimension.
constexpr int kKindDimension = -2;
/// The default build type of a support that answers nothing: a temporary body.
constexpr int kNoBuildType = 2;
// Serves both as the build type compared in CreateInternalScope and as the CalcBody mode that
// forces a permanent body.
constexpr int kPermanentBuildType = 1;
constexpr std::uint32_t kCheckNewScope = 2;
constexpr int kCompletedMade = 1;
constexpr int kDumpLevelOnInit = 10;

}  // namespace

QORMfBRepSubElem::QORMfBRepSubElem() = default;
QORMfBRepSubElem::~QORMfBRepSubElem() = default;

QORISpecObject_var QORMfBRepSubElem::Self() { return As<QORISpecObject>(QORBaseUnknown_var(Identity())); }

// ---- Support ------------------------------------------------------------------------------------------------

QORISpecObject_var QORMfBRepSubElem::GetSubElemSupport() {
  // A feature without attribute access gives an empty support quietly, whereas one whose support
  // attribute holds no value raises an internal error. Methods that reach the support through here
  // can therefore raise.
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  if (!access) return {};
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSupport(access);
  QORISpecObject_var support =
      key && access->TestAttributeValue(key) ? access->GetSpecObject(key) : QORISpecObject_var();
  if (!support) QORMfRaiseInternal(QORRaiseSite::Error, kSource, L"attribute Support not valuated");
  return support;
}

void QORMfBRepSubElem::SetSupportAttribute(const QORISpecObject_var& support) {
  // A null support leaves the stored attribute as it was and only records a breadcrumb.
  if (!support) {
    QORSysBftier(1033, "QORMfBRepSubElem", 0);
    return;
  }
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  if (!access) return;
  access->SetSpecObject(QORKeySetKivo::GetKeyGeometricalSubElementSupport(access), support.Get());
}

// Empty when the support does not answer the interface, so callers test the result even though a
// missing support raises earlier.
QORIMfBRep_var QORMfBRepSubElem::SupportBRep() { return As<QORIMfBRep>(GetSubElemSupport()); }
QORIMfBRepPriv_var QORMfBRepSubElem::SupportPriv() { return As<QORIMfBRepPriv>(GetSubElemSupport()); }

// ---- Set-up -------------------------------------------------------------------------------------------------

void QORMfBRepSubElem::InitWithSupport(const QORIMfBRep_var& support) {
  // The attribute has to be set before the update, because the update and the build read the
  // support back from it rather than from this argument.
  QORMfAssume(bool(support), "!!FeatSupport");
  const QORISpecObject_var supportFeature = As<QORISpecObject>(support);
  SetSupportAttribute(supportFeature);
  if (const auto children = As<QORIDescendants>(QORBaseUnknown_var(Identity()))) children->Append(supportFeature);
  // The empty argument makes UpdateFromSupport take the support just stored.
  UpdateFromSupport(QORISpecObject_var());
  if (QORZvrBrepDump::Debug(ZVRDebug_BRep)) Dump(kDumpLevelOnInit);
}

void QORMfBRepSubElem::UpdateFromSupport(const QORISpecObject_var& given) {
  try {
    // The given support only decides between Update and Build. Build itself works on the support
    // held in the attribute.
    const QORISpecObject_var support = given ? given : GetSubElemSupport();
    // A support that is not up to date leads straight to Build, which can build the support first.
    if (support && support->IsUpToDate(QORBaseUnknown_var()))
      Update(QORBaseUnknown_var());
    else
      Build();
  } catch (const QORThrown& thrown) {
    // Errors of the QORError kind stop here and are flushed, so a failed update does not reach the
    // caller as a raise. Anything else is thrown on. The other catch blocks in this class make the
    // same split.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) {
      QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(Identity()), 0);
      QORMfTrace::trace << kSource << " " << __LINE__ << QORMfTraceManip::endl;
    }
    thrown.Flush();
  }
}

// ---- Build --------------------------------------------------------------------------------------------------

HRESULT QORMfBRepSubElem::Build() {
  // The build checks the support for an error, brings it up to date if needed, clears this
  // feature's old error, then remakes the internal scope. Each path that does not raise returns 0,
  // so a caller learns of a failure from HasUpdateError and not from the result.
  const QORIMfBRepPriv_var support = SupportPriv();
  QORMfAssume(bool(support), "!!support", kSource, __LINE__);
  // Read before the old error is cleared below, because ReportsErrors also counts an existing
  // update error. Read later, a feature of an older version would lose its reporting during the
  // very build that retries it.
  const bool reportErrors = ReportsErrors(GetBRepVersion());
  if (QORZvrBrepDump::Debug(ZVRDebug_Build)) {
    QORMfTrace::trace << "*** Build *** ";
    QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(Identity()), 0);
    QORMfTrace::trace << QORMfTraceManip::endl;
  }
  QORError_var updateError;
  if (StopOnSupportError(support, reportErrors, updateError)) return 0;

  const QORISpecObject_var supportFeature = As<QORISpecObject>(support);
  // The support is built here only if it has no error, is not up to date and offers no valid
  // internal scope; a valid scope is used as it stands.
  if (!support->HasUpdateError() && supportFeature && !supportFeature->IsUpToDate(QORBaseUnknown_var()) &&
      !GetValidInternalScope(nullptr, 0))
    supportFeature->Build();

  // Comes after the support check, which returns early when it stores an error, so this clears
  // only an error left from before. CalcBody and GetBody give nothing while an error is set.
  UnsetFeatureUpdateError(Self());
  // True means there is nothing more to do: the scope was made, or the failure is one that is not
  // reported. False means the remake failed and the error has been recorded.
  if (RemakeInternalScope(reportErrors, updateError)) return 0;
  RemoveDelegation();
  // The failure is raised only if the support is in the mode that raises build errors. Otherwise
  // the stored update error is the only sign of it. The error can be null when the feature does
  // not answer QORIUpdateError.
  if (support->GetBRepBuildError() == MfWithBuildErrorType && updateError)
    QORMfRaise(QORRaiseSite::General, kSource, __LINE__, *updateError);
  return 0;
}

// From KVL11 on errors are reported; below it, only if the feature already carries an update
// error.
bool QORMfBRepSubElem::ReportsErrors(double version) { return version >= MFBRepVersion_KVL11 || HasUpdateError(); }

bool QORMfBRepSubElem::StopOnSupportError(const QORIMfBRepPriv_var& support, bool reportErrors,
                                          QORError_var& updateError) {
  if (!support->HasUpdateError()) return false;
  // The delegated geometry goes even when the build then continues, since it came from a support
  // that is now in error.
  RemoveDelegation();
  if (!reportErrors) return false;
  updateError = QORError_var(CreateUpdateError(nullptr));
  // True ends the build quietly with the error stored on this feature; the raising mode goes on to
  // the raise below.
  if (support->GetBRepBuildError() != MfWithBuildErrorType) return true;
  // CreateUpdateError gives null when the feature does not answer QORIUpdateError, and the raise
  // needs an object, so a bare error with no body and id 0 stands in.
  if (!updateError) updateError = QORMake<QORMfErrBRepUpdate>(QORBody_var(), 0u);
  QORMfRaise(QORRaiseSite::General, kSource, __LINE__, *updateError);
}

bool QORMfBRepSubElem::RemakeInternalScope(bool reportErrors, QORError_var& updateError) {
  try {
    QORBrpScope* scope = CreateInternalScope();
    // When errors are not reported, even a null scope counts as finished, and Completed is not
    // called.
    if (!reportErrors) return true;
    if (scope) {
      QORMfBRepServices::Completed(QORBaseUnknown_var(Identity()), kCompletedMade);
      return true;
    }
    updateError = QORError_var(CreateUpdateError(nullptr));
    return false;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    // Held in its own handle before the flush, because CreateUpdateError still reads its id and
    // messages afterwards.
    const QORError_var caught = thrown.Error();
    thrown.Flush();
    if (!reportErrors) return true;
    updateError = QORError_var(CreateUpdateError(caught.Get()));
    return false;
  }
}

// ---- Internal graph and scope -------------------------------------------------------------------------------

QORBrpGraph* QORMfBRepSubElem::GetGraph() {
  QORBrpGraph* graph = nullptr;
  try {
    // The support's graph is the fallback. A graph found through the internal containers of this
    // feature's own container replaces it. If a QORError interrupts the search, whatever was found
    // so far is returned, possibly null.
    if (const QORIMfBRepPriv_var support = SupportPriv()) graph = support->GetGraph();
    const QORISpecObject_var self = Self();
    const QORIContainer_var container = self ? self->GetFeatContainer() : QORIContainer_var();
    if (container) {
      QORIContainer_var spec, geometry, brep;
      QORMfBRepUtils::GetInternalAssociatedContainers(container, spec, geometry, brep);
      if (brep)
        if (QORBrpGraph* internal = QORMfBRepUtils::GetGraph(brep)) graph = internal;
    }
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
  return graph;
}

// Looks the scope up by this feature's key in the graph and says nothing about its validity;
// GetValidInternalScope adds that test.
QORBrpScope* QORMfBRepSubElem::GetInternalScope() {
  QORBrpGraph* graph = GetGraph();
  return graph ? graph->FindScope(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(Identity()))) : nullptr;
}

// Neither argument is used. Validity is that of the support: once its scope is not valid, this
// gives null even if this feature's own scope still exists.
QORBrpScope* QORMfBRepSubElem::GetValidInternalScope(QORBrpScope*, int) {
  const QORIMfBRepPriv_var support = SupportPriv();
  if (!support || !support->GetValidInternalScope(nullptr, 0)) return nullptr;
  return GetInternalScope();
}

void QORMfBRepSubElem::DeleteScope() {
  QORBrpGraph* graph = GetGraph();
  QORBrpScope* scope = graph ? GetInternalScope() : nullptr;
  // Having no graph or no scope is a normal case, so callers may delete without checking first.
  if (!scope) return;
  try {
    QORMfGNServices::DeleteScope(Self(), graph, scope, nullptr);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
}

QORBrpScope* QORMfBRepSubElem::CreateInternalScope() {
  QORBrpScope* existing = GetInternalScope();
  QORBody_var body;
  CreateSubElemBody(body, QORBody_var());
  // The body is made before the old scope is touched. If none comes, or making it raises, the old
  // scope stays in the graph.
  if (!body) return nullptr;

  // A support that does not answer QORIMfBRep falls back to the temporary type. The numeric value
  // is what gets passed on with the new nodes.
  const int buildType = [&] {
    const QORIMfBRep_var support = SupportBRep();
    return support ? static_cast<int>(support->GetBRepBuildType()) : kNoBuildType;
  }();
  const int dimension = GetSubElemDimension();
  const double version = GetBRepVersion();
  // The old scope goes before its successor is made, since GetInternalScope finds a scope by the
  // feature's key alone.
  if (existing) DeleteScope();
  QORGeometry_var geometry;
  QORBrpScope* scope =
      QORMfBRepUtils::CreateInternalScopeAndNodes(Self(), body, buildType, dimension, version, geometry);
  if (buildType == kPermanentBuildType && QORMfBRepCheck::Check(kCheckNewScope)) {
    int status = 0;
    QORMfBRepCheck::CheckTopoGN(Self(), scope, nullptr, QORBody_var(), status);
  }
  // The geometry is filled in by the scope creation. When it comes back empty, the current
  // delegation is left alone.
  if (geometry) RestoreDelegation(geometry);
  return scope;
}

QORBody_var QORMfBRepSubElem::GetInternalBody() { return SingleBodyOf(GetValidInternalScope(nullptr, 0)); }

// ---- Internal cells and resolution --------------------------------------------------------------------------

int QORMfBRepSubElem::GetInternalCells(QORListValQORBaseUnknown_var& cells, int filter) {
  // Besides collecting cells, this renews the feature's delegated geometry from them, so a call
  // made only to read has that side effect. Without a valid scope nothing is touched and the count
  // is 0.
  QORBrpScope* scope = GetValidInternalScope(nullptr, 0);
  if (!scope) return 0;
  const int nodeCount = scope->GetNbNodes();
  const int delegationIndex = GetBRepVersion() >= MFBRepVersion_KVL15 ? 1 : 0;

  if (nodeCount == 1) {
    // One node gives all of its cells, whatever the filter.
    QORListValQORBaseUnknown_var objects;
    QORMfGNServices::GetAssociatedObject(scope->GetNode(1), objects);
    // A node that holds anything but cells gives none, and leaves the caller's list as it was.
    for (const QORBaseUnknown_var& object : objects)
      if (!QORMfKernelCast<QORCell>(object)) return 0;
    cells.Append(objects);
    const QORBaseUnknown_var geometry = QORMfDelegServices::GetCellGeometryForDelegation(objects, delegationIndex);
    if (geometry) RestoreDelegation(geometry);
    return objects.Size();
  }

  const int dimension = GetSubElemDimension();
  QORListValQORBaseUnknown_var ofDimension;
  // Nodes are numbered from 1, so the last position equals the count.
  for (int position = 1; position <= nodeCount; ++position) {
    QORBrpObject* node = scope->GetNode(position);
    if (!node) QORMfRaiseNull(QORRaiseSite::Error, kSource, L"node");
    QORListValQORBaseUnknown_var objects;
    QORMfGNServices::GetAssociatedObject(node, objects);
    for (const QORBaseUnknown_var& object : objects) {
      const QORCell_var cell = QORMfKernelCast<QORCell>(object);
      if (!cell) continue;
      const int own = cell->GetDimension();
      // Cells of the element's own dimension are gathered whatever the filter, because the
      // delegation depends on them. With dimension 1 and filter 0, a cell of dimension 1 goes to
      // this list only and a cell of dimension 0 to the caller's list only.
      if (own == dimension) ofDimension.Append(object);
      if (filter == kAllDimensions || (filter == kKindDimension && own == dimension) || own == filter)
        cells.Append(object);
    }
    // The list grows from node to node, so after the third node the geometry is asked of the
    // matching cells of all three. The last geometry found is the one that stays delegated.
    if (ofDimension.Size() > 0) {
      const QORBaseUnknown_var geometry =
          QORMfDelegServices::GetCellGeometryForDelegation(ofDimension, delegationIndex);
      if (geometry) RestoreDelegation(geometry);
    }
  }
  return cells.Size();
}

/// 0, or the count of the internal cells in mode 0 for the support's current resolution feature.
int QORMfBRepSubElem::Resolve(const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& resolved, int mode) {
  // A feature in error hands its stored error to ThrowErrorIfUnresolve before any lookup. If that
  // call returns, the resolution continues as usual.
  if (HasUpdateError()) {
    const auto errors = As<QORIUpdateError>(QORBaseUnknown_var(Identity()));
    QORMfBRepResolve::ThrowErrorIfUnresolve(errors ? errors->GetUpdateError().Get() : nullptr);
  }
  const QORIMfBRepPriv_var support = SupportPriv();
  const QORISpecObject_var current =
      support ? support->GetResolveScopeAccess(QORBaseUnknown_var()) : QORISpecObject_var();
  // An empty context accepts whatever the support's current resolution feature is. A different one
  // gives 0 and leaves the list as it was.
  if (context && current != context) return 0;
  // Only mode 0 reads the internal cells, and a count of zero falls through to the new resolution
  // below.
  if (mode == 0)
    if (const int count = GetInternalCells(resolved, kKindDimension)) return count;
  // The support resolves again, which remakes its internal body, and the characteristic body follows it.
  resolved.RemoveAll();
  if (const QORIMfBRep_var brep = SupportBRep()) brep->GetCells(QORISpecObject_var());
  QORBody_var body;
  CreateSubElemBody(body, QORBody_var());
  // Only the delegated geometry is renewed on this path: no scope is made, and the caller gets 0
  // with an emptied list.
  if (body) RestoreDelegation(body);
  return 0;
}

int QORMfBRepSubElem::GetCurrentCells(QORListValQORBaseUnknown_var& cells, int mode) {
  const QORIMfBRepPriv_var support = SupportPriv();
  const QORISpecObject_var current =
      support ? support->GetResolveScopeAccess(QORBaseUnknown_var()) : QORISpecObject_var();
  // Without a current resolution feature the answer is 0 at once. Passing the empty value on would
  // not do, because Resolve takes an empty context as no restriction.
  return current ? Resolve(current, cells, mode) : 0;
}

// ---- Delegation ---------------------------------------------------------------------------------------------

int QORMfBRepSubElem::RestoreDelegation(const QORBaseUnknown_var& object) {
  QORMfAssume(bool(object), "!!obj", kSource, __LINE__);
  QORBaseUnknown_var geometry = object;
  // A cell or a body is first reduced to its geometry; any other object is delegated to as it is.
  // Callers can thus pass what they have at hand, such as the body in Resolve or the geometry in
  // CreateInternalScope.
  if (QORMfKernelCast<QORCell>(object))
    geometry = QORMfTopoServices::GetCellGeometry(object);
  else if (const QORBody_var body = QORMfKernelCast<QORBody>(object))
    geometry = QORMfTopoServices::GetBodyGeometry(body, 1, -1);
  return QORMfDelegServices::RestoreDelegatedInterfaces(QORBaseUnknown_var(Identity()), geometry);
}

void QORMfBRepSubElem::RemoveDelegation() {
  const QORBaseUnknown_var self(Identity());
  // Acts only while the feature answers QORGeometry, so Build and remove can call it without
  // knowing whether a delegation is in place.
  if (As<QORGeometry>(self)) QORMfDelegServices::RemoveDelegatedGeometry(self, QORBaseUnknown_var());
}

// ---- Update error -------------------------------------------------------------------------------------------

QORMfErrBRepUpdate* QORMfBRepSubElem::CreateUpdateError(QORError* caught) {
  // Null tells the caller that the feature cannot store an update error, so nothing was recorded.
  const auto errors = As<QORIUpdateError>(QORBaseUnknown_var(Identity()));
  if (!errors) return nullptr;
  // The error carries the internal body, if there is a valid one, and the id of the caught error,
  // or 0 when there was none.
  auto error = QORMake<QORMfErrBRepUpdate>(GetInternalBody(), caught ? caught->GetId() : 0u);
  if (!caught) {
    error->SetDiagnostic(QORUnicodeString(L"Error Feature BRep"));
  } else {
    const QORUnicodeString message = caught->GetNLSMessage();
    // The NLS message is preferred, and the plain message text is used only when that is empty.
    error->SetDiagnostic(message.IsEmpty() ? caught->GetMessageText() : message);
  }
  // An earlier error is taken off first, so the new one replaces it.
  if (errors->TestExistingUpdateError() == 1) errors->UnsetUpdateError();
  errors->SetUpdateError(error.Get());
  return error.Get();
}

int QORMfBRepSubElem::HasUpdateError() {
  const auto errors = As<QORIUpdateError>(QORBaseUnknown_var(Identity()));
  // Only an answer of exactly 1 counts as an error; any other answer gives 0.
  return errors && errors->TestExistingUpdateError() == 1 ? 1 : 0;
}

// ---- Bodies -------------------------------------------------------------------------------------------------

QORBody_var QORMfBRepSubElem::CalcBody(int mode) {
  // A feature in error gives no body and is not rebuilt here; CreateSickBody serves that case.
  if (HasUpdateError()) return {};
  if (mode == kPermanentBuildType) {
    const QORIMfBRep_var support = SupportBRep();
    const QORIMfBRepPriv_var supportPriv = SupportPriv();
    // A support of another build type is switched first: its scope is dropped, its type changed,
    // and it is built again. This has to precede the build of this feature, which takes its own
    // build type from the support.
    if (support && supportPriv && support->GetBRepBuildType() != MfPermanentBodyType) {
      supportPriv->DeleteScope();
      supportPriv->SetBRepBuildType(MfPermanentBodyType);
      As<QORISpecObject>(support)->Build();
    }
    // Dropped explicitly, because CreateInternalScope keeps the old scope when no new body comes.
    // Without this, a failed build could hand back the former body.
    DeleteScope();
    Build();
    return GetInternalBody();
  }
  // Outside the permanent mode an existing body is reused, and the rebuild happens only when there
  // is none.
  if (QORBody_var body = GetInternalBody()) return body;
  DeleteScope();
  Build();
  return GetInternalBody();
}

// Reads only and never builds, unlike CalcBody.
QORBody_var QORMfBRepSubElem::GetBody() { return HasUpdateError() ? QORBody_var() : GetInternalBody(); }

void QORMfBRepSubElem::CreateSickBody(QORBody_var& body) {
  body = QORBody_var();
  // The counterpart of CalcBody for a feature in error: without an error the result is empty; with
  // one, the existing internal body is given, or a single rebuild is tried.
  if (!HasUpdateError()) return;
  body = GetInternalBody();
  if (body) return;
  DeleteScope();
  Build();
  body = GetInternalBody();
}

// Like CreateSickBody, but without the rebuild.
void QORMfBRepSubElem::GetSickBody(QORBody_var& body) { body = HasUpdateError() ? GetInternalBody() : QORBody_var(); }

void QORMfBRepSubElem::GetSickCells(QORListValQORBaseUnknown_var& cells) {
  if (HasUpdateError()) GetInternalCells(cells, kKindDimension);
}

// The given body is ignored; the sick body is read from the internal scope.
void QORMfBRepSubElem::SetSickBody(const QORBody_var&) {}

// ---- Cells --------------------------------------------------------------------------------------------------

QORListValQORBaseUnknown_var QORMfBRepSubElem::GetCells(const QORISpecObject_var& result) {
  QORListValQORBaseUnknown_var cells;
  // The count is dropped, so an empty list can mean another context as well as no cells. Errors
  // raised by Resolve pass through.
  Resolve(result, cells, 0);
  return cells;
}

QORListValQORBaseUnknown_var QORMfBRepSubElem::GetCellGeometries(const QORBaseUnknown_var& context) {
  QORListValQORBaseUnknown_var geometries;
  for (const QORBaseUnknown_var& cell : GetCells(As<QORISpecObject>(context))) {
    const QORGeometry_var geometry = QORMfTopoServices::GetCellGeometry(cell);
    if (!geometry) continue;
    const QORBaseUnknown_var asObject = geometry;
    bool listed = false;
    // Cells that share a geometry list it once, in the order first met: geometries g1, g2, g1 give
    // g1, g2.
    for (const QORBaseUnknown_var& known : geometries) listed = listed || known == asObject;
    if (!listed) geometries.Append(asObject);
  }
  return geometries;
}

int QORMfBRepSubElem::IsFunctionalSupport(int& functional) {
  const QORIMfBRep_var support = SupportBRep();
  // The answer goes into the argument, 0 also when the support does not answer QORIMfBRep; the
  // return value is 0 either way.
  functional = support && support->GetBRepType() == MfFunctionalBRepType ? 1 : 0;
  return 0;
}

HRESULT QORMfBRepSubElem::GetBrepFtrCells(int mode, const QORBaseUnknown_var& context,
                                          QORListValQORBaseUnknown_var& cells) {
  int functional = 0;
  IsFunctionalSupport(functional);
  // Mode 1 asks for cells on a functional support and mode 0 for cells on any other. A mismatch
  // adds nothing and is not an error.
  if (mode != functional) return 0;
  try {
    QORListValQORBaseUnknown_var resolved;
    Resolve(context, resolved, 0);
    // Appended only after the resolution succeeds, so an error on the way leaves the caller's list
    // unchanged.
    cells.Append(resolved);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
  return 0;
}

// ---- Implementation value and cache -------------------------------------------------------------------------

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfBRepSubElem::GetImplementationValue(const char* className) {
  // A body is answered from the internal scope; every other class name is put to the current cells
  // one by one.
  if (className && std::string_view(className) == "QORBody") {
    if (HasUpdateError()) return nullptr;
    const QORBody_var body = GetInternalBody();
    if (!body) return nullptr;
    auto values = std::make_unique<QORListValQORBaseUnknown_var>();
    values->Append(body);
    return values;
  }
  QORListValQORBaseUnknown_var cells;
  if (GetCurrentCells(cells, 0) == 0 || cells.Size() == 0) return nullptr;
  auto values = std::make_unique<QORListValQORBaseUnknown_var>();
  // Cells that do not answer the class are left out, so the list can come back shorter than the
  // cells, or empty. A null class name gives an empty list.
  for (const QORBaseUnknown_var& cell : cells)
    if (QORBaseUnknown_var answerer = className ? QORQueryAnswerer(cell.Get(), className) : QORBaseUnknown_var())
      values->Append(answerer);
  return values;
}

/// 0, or 1 when the current cells could not be had.
int QORMfBRepSubElem::UpdateCache() {
  try {
    QORListValQORBaseUnknown_var cells;
    // The cells are thrown away; what lasts is the delegation that the resolution renews on its
    // way.
    GetCurrentCells(cells, 0);
    return 0;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return 1;
  }
}

int QORMfBRepSubElem::Restore() { return UpdateCache(); }

// ---- Featurization ------------------------------------------------------------------------------------------

/// The feature itself, or, with MfDuplicateFeature, a new feature of the support's characteristic access.
QORISpecObject_var QORMfBRepSubElem::FeaturizeF(std::uint32_t mode) {
  // Without the duplicate flag no new feature is made and the feature answers with itself.
  if ((mode & MfDuplicateFeature) != MfDuplicateFeature) return Self();
  const QORIMfBRep_var support = SupportBRep();
  const QORListValQORBaseUnknown_var accesses =
      support ? support->GetBRep(QORBaseUnknown_var()) : QORListValQORBaseUnknown_var();
  if (accesses.Size() == 0) return {};
  const QORIRSur_var face = As<QORIRSur>(accesses[1]);
  if (!face) return {};
  QORIBRepAccess_var characteristic;
  // The kind of this feature picks the decoder for the support's face. A feature of none of the
  // three kinds leaves the access empty, and the result is then empty too.
  if (As<QORIMfAxis>(QORBaseUnknown_var(Identity())))
    characteristic = QORBRepDecodeAxis(face);
  else if (As<QORIMfExtremity>(QORBaseUnknown_var(Identity())))
    characteristic = QORBRepDecodeExtremity(face);
  else if (As<QORIMfPlanarSubElement>(QORBaseUnknown_var(Identity())))
    characteristic = QORBRepDecodePlanarSubElement(face);
  const auto featurize = As<QORIFeaturize>(characteristic);
  // The duplicate flag is cleared before the mode is passed on, and the other bits are kept.
  return featurize ? featurize->FeaturizeF(mode & ~MfDuplicateFeature) : QORISpecObject_var();
}

QORISpecObject_var QORMfBRepSubElem::FeaturizeF(int, int) { return FeaturizeF(MfNoDuplicateFeature); }
QORISpecObject_var QORMfBRepSubElem::FeaturizeF() { return FeaturizeF(MfNoDuplicateFeature); }

// ---- Removal ------------------------------------------------------------------------------------------------

void QORMfBRepSubElem::remove(int closing) {
  // The delegation goes in both cases, but the internal scope is deleted only when not closing.
  RemoveDelegation();
  if (!closing) {
    if (QORZvrBrepDump::Debug(ZVRDebug_Delete)) {
      QORMfTrace::trace << "*** Delete *** ";
      QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(Identity()), 0);
      QORMfTrace::trace << QORMfTraceManip::endl;
    }
    // Has to come before the base removal, because finding the scope needs the support attribute
    // and the feature's container.
    DeleteScope();
  }
  QORMfGeom::remove(closing);
}
