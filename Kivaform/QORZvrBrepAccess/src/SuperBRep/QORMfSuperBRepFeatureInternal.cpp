// The internal result of a super B-rep feature: a scope numbered after the feature in its initial B-rep's
// internal graph, with a body and nodes built from the resolved cells. It counts only for the scope of the
// last full resolution, and stands in for the initial B-rep's result while that carries an update error.

#include "Kivaform/QORZvrBrepAccess/QORMfSuperBRepFeature.h"

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfSuperBRepFeature";
constexpr unsigned long kDebugScope = 256;
constexpr unsigned long kDebugSuperBRepBody = 0x20000;

/// The filters of the internal cells: every cell, or the cells of the initial B-rep's dimension.
constexpr int kAnyDimension = -1;
// Both filters are negative so that they cannot be taken for a real dimension, which is 0 or more.
// This one is turned into a dimension by InitialBRepDimension inside InternalCells.
constexpr int kInitialDimension = -2;

}  // namespace

// ---- The initial B-rep -------------------------------------------------------------------------------------

bool QORMfSuperBRepFeature::IsInitialBRepInUpdateError() {
  const QORIMfBRep_var brep = GetInitialBRep();
  QORMfAssume(bool(brep) && bool(As<QORISpecObject>(brep)), "!!initialBRep", kSource, __LINE__);
  const auto updateError = As<QORIUpdateError>(brep);
  // An initial B-rep that does not offer QORIUpdateError counts as free of errors, which opens the
  // normal body methods and closes the sick ones.
  return updateError && updateError->GetUpdateError();
}

// Derives the dimension from the interfaces the initial B-rep offers: 2 for faces, 1 for edges, 0
// for vertices. The result -1 covers both a missing B-rep and one that matches none of these
// kinds.
short QORMfSuperBRepFeature::InitialBRepDimension() {
  const QORIMfBRep_var brep = GetInitialBRep();
  if (!brep) return -1;
  if (As<QORIMfFsur>(brep) || As<QORIMfRsur>(brep)) return 2;
  if (As<QORIMfFedge>(brep) || As<QORIMfRedge>(brep) || As<QORIMfBorderRedge>(brep) || As<QORIMfWireRedge>(brep))
    return 1;
  if (As<QORIMfFvertex>(brep) || As<QORIMfBorderFvertex>(brep) || As<QORIMfWireFvertex>(brep)) return 0;
  return -1;
}

// ---- The internal scope ------------------------------------------------------------------------------------

QORBrpGraph* QORMfSuperBRepFeature::InternalGraph() {
  // The internal scope lives in the initial B-rep's graph, not in one of this feature. Without
  // that B-rep there is no graph, and GetInternalScope then answers null.
  const QORIMfBRepPriv_var brep = InitialBRepPriv();
  return brep ? brep->GetGraph() : nullptr;
}

// The feature's own number is the key of the scope, the same one CreateInternalScope uses; the two
// must stay alike or a created scope would not be found again.
QORBrpScope* QORMfSuperBRepFeature::GetInternalScope() {
  QORBrpGraph* graph = InternalGraph();
  return graph ? graph->FindScope(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(Identity()))) : nullptr;
}

// Unlike GetInternalScope, this raises when there is no graph or the scope cannot be made, so a
// caller always gets a usable pointer back.
QORBrpScope* QORMfSuperBRepFeature::CreateInternalScope() {
  QORBrpGraph* graph = InternalGraph();
  if (!graph) QORMfRaiseInternal(kSource, L"cannot get QORBrpGraph");
  QORBrpScope* scope = graph->CreateScope(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(Identity())), 0);
  if (!scope) QORMfRaiseInternal(kSource, L"cannot create scope");
  if (QORZvrBrepDump::Debug(kDebugScope)) {
    QORMfTrace::trace << "*** Create Scope *** ";
    QORZvrBrepDump::DumpScope("Impl", QORBaseUnknown_var(Identity()), scope);
  }
  return scope;
}

// Does nothing when the graph or the scope is missing. A QORError during the deletion is dropped,
// so BuildInternalResult goes on to make its new scope even then.
void QORMfSuperBRepFeature::DeleteInternalScope() {
  QORBrpGraph* graph = InternalGraph();
  if (!graph) return;
  try {
    if (QORBrpScope* scope = GetInternalScope()) QORMfGNServices::DeleteScope(Self(), graph, scope, nullptr);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) throw;
    thrown.Flush();
  }
}

// The argument is only a test: what comes back is the internal scope, not the scope passed in. If
// the last full resolution ran in scope A, asking with B gives null even though an internal scope
// exists in the graph.
QORBrpScope* QORMfSuperBRepFeature::ValidInternalScope(QORBrpScope* scope) {
  if (!CurrentInitialScope_ || !scope || scope != CurrentInitialScope_.Get()) return nullptr;
  return GetInternalScope();
}

QORBrpScope* QORMfSuperBRepFeature::ValidInternalScope() {
  // Tested first so that the initial B-rep's scope is not looked up when no full resolution is
  // recorded.
  if (!CurrentInitialScope_) return nullptr;
  return ValidInternalScope(InitialResolutionScope());
}

// ---- Bodies --------------------------------------------------------------------------------------------------

QORBody_var QORMfSuperBRepFeature::GetBodyOfScope(QORBrpScope* scope) { return QORMfGNServices::GetBody(scope); }

// Only reads what already exists: null means that there is no valid result yet, and nothing is
// built to get one, unlike GetBody.
QORBody_var QORMfSuperBRepFeature::GetInternalBody() {
  if (IsInitialBRepInUpdateError()) return {};
  return SingleBodyOf(ValidInternalScope());
}

// Tries the existing internal body, then builds the initial B-rep and looks once more. Mode 1
// insists on a permanent body type and raises otherwise; other modes skip that check. The result
// can still be null if the build leaves no valid internal scope.
QORBody_var QORMfSuperBRepFeature::PermanentBody(int mode) {
  const QORIMfBRep_var brep = GetInitialBRep();
  if (mode == 1 && (!brep || brep->GetBRepBuildType() != MfPermanentBodyType))
    QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, kSource, __LINE__,
                                            QORUnicodeString(L"creation PermanentBody Impossible"));
  if (QORBody_var body = SingleBodyOf(ValidInternalScope())) return body;
  const auto spec = brep ? As<QORISpecObject>(brep) : QORISpecObject_var();
  QORMfAssume(bool(spec), "!!initialBRep", kSource, __LINE__);
  // Built, not updated: an initial B-rep up to date since the part was opened has resolved nothing yet.
  spec->Build();
  if (QORZvrBrepDump::Debug(kDebugSuperBRepBody)) Dump(0);
  // The scope is looked up afresh, because the build can have replaced the internal scope and
  // changed the one recorded for the last resolution.
  return SingleBodyOf(ValidInternalScope());
}

QORBody_var QORMfSuperBRepFeature::GetBody(int mode) {
  if (IsInitialBRepInUpdateError()) return {};
  return PermanentBody(mode);
}

QORBody_var QORMfSuperBRepFeature::GetSickBody() {
  if (!IsInitialBRepInUpdateError()) return {};
  if (QORBody_var body = SingleBodyOf(ValidInternalScope())) return body;
  // Mode 0 leaves out the check on the body type, so a temporary-body B-rep is not refused here.
  return PermanentBody(0);
}

QORBody_var QORMfSuperBRepFeature::GetSickInternalBody() {
  if (!IsInitialBRepInUpdateError()) return {};
  return SingleBodyOf(ValidInternalScope());
}

QORListValQORCell_var QORMfSuperBRepFeature::GetSickInternalCells() {
  QORListValQORCell_var result;
  if (!IsInitialBRepInUpdateError()) return result;
  QORListValQORBaseUnknown_var cells;
  InternalCells(cells, kInitialDimension);
  // The count returned by InternalCells is not used; each object is tested again with CellOf,
  // since a scope with a single node can put objects other than cells in the list.
  for (const auto& object : cells)
    if (QORCell* cell = CellOf(object)) result.Append(QORCell_var(cell));
  return result;
}

// ---- Internal cells ----------------------------------------------------------------------------------------

int QORMfSuperBRepFeature::InternalCells(QORListValQORBaseUnknown_var& cells, int filter) {
  // An internal scope that does not belong to the last full resolution yields no cells at all, and
  // the caller's list is left as it was.
  QORBrpScope* scope = ValidInternalScope();
  if (!scope) return 0;
  const int nodes = scope->GetNbNodes(0);
  if (nodes == 1) {
    const QORBrpObject* node = scope->GetNode(1, 0);
    if (!node) return 0;
    // With a single node the filter is not applied: its objects are all appended, whatever their
    // dimension. One object that is not a cell makes the result 0 although the list has been
    // filled, so the return value and the list must be read separately.
    bool allCells = true;
    for (const auto& object : node->GetAssociatedObjects()) {
      cells.Append(object);
      if (!CellOf(object)) allCells = false;
    }
    return allCells ? node->GetNbAssociatedObjects() : 0;
  }
  if (nodes < 2) return 0;
  // The initial dimension is worked out once, before the nodes are walked.
  const int wanted = filter == kInitialDimension ? InitialBRepDimension() : filter;
  for (int position = 1; position <= nodes; ++position) {
    const QORBrpObject* node = scope->GetNode(position, 0);
    if (!node) QORMfRaiseNull(kSource, L"node");
    for (const auto& object : node->GetAssociatedObjects()) {
      QORCell* cell = CellOf(object);
      // The "any" test is made on filter, not on wanted: when the initial B-rep's kind is unknown,
      // wanted is -1, which must select no cell of dimension 0 to 3 rather than all of them.
      if (cell && (filter == kAnyDimension || cell->GetDimension() == wanted)) cells.Append(object);
    }
  }
  return cells.Size();
}

// ---- Building the internal result ----------------------------------------------------------------------------

QORBrpScope* QORMfSuperBRepFeature::BuildInternalResult(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                                                        QORListValQORBaseUnknown_var& cells,
                                                        QORListValQORReportSelect_var& selectors,
                                                        QORRawCollint& kinds) {
  // Looked up before anything is made, so that the deletion further down concerns only a scope
  // left by an earlier build.
  QORBrpScope* existing = GetInternalScope();
  // No resolved cell means no internal result: the old scope goes too, so that a former body is
  // not served for an empty resolution.
  if (cells.Size() == 0) {
    DeleteInternalScope();
    return nullptr;
  }
  // The three lists are parallel: entry n gives a cell, its selector and the kind of that
  // selector.
  QORMfAssume(cells.Size() == selectors.Size(), "nbCells==nbSelectors", kSource, __LINE__);
  QORMfAssume(selectors.Size() == kinds.Size(), "nbSelectors==nbInfos", kSource, __LINE__);

  const QORIMfBRep_var brep = GetInitialBRep();
  const QORIMfBRepPriv_var brepPriv = InitialBRepPriv();
  // Without an initial B-rep the build falls back to a temporary body, and below to inverse mode
  // 1.
  const int buildType = brep ? brep->GetBRepBuildType() : MfTemporaryBodyType;
  const int inverseMode = brepPriv ? brepPriv->GetBRepInverseMode() : 1;
  const QORISpecObject_var self = Self();
  if (!self) QORMfRaiseNull(kSource, L"Impl");
  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(self);
  const short dimension = InitialBRepDimension();
  const double version = InitialBRepVersion();

  // Filled in by CreateInternalBody. The first flag then takes part in the choice to keep the old
  // scope and is passed on to the making of the nodes, so the body has to be made first.
  int firstFlag = 0;
  int secondFlag = 0;
  const QORBody_var body =
      QORMfBRepUtils::CreateInternalBody(QORGeoFactory_var(factory), buildType, inverseMode, version, configuration,
                                         scope, cells, selectors, firstFlag, secondFlag);
  // A feature of this one version with a permanent body and no axis-system element keeps its old scope.
  const bool keepOld = buildType != 0 && firstFlag == 0 && version == MFBRepVersion_KVL13;
  if (existing && !keepOld) DeleteInternalScope();

  QORGeometry_var geometry;
  QORBrpScope* made = QORMfBRepUtils::CreateInternalScopeAndNodes(self, body, firstFlag, buildType, dimension, version,
                                                                  scope, cells, selectors, kinds, geometry);
  // The selectors of kind 2 belong to this feature's cache: they leave the caller's lists.
  for (int position = 1; position <= kinds.Size(); ++position)
    if (kinds[position] == 2) {
      cells[position] = QORBaseUnknown_var();
      selectors[position] = nullptr;
      kinds[position] = 0;
    }
  return made;
}
