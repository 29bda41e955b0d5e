// The nodes of a target scope that descend from each node of the history, mapped in one run and then asked
// node by node.

#include "Kivaform/QORZvrBrepModel/QORZvrUnGroupOperator.h"

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORRZLTransaction.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"

// Walks the history of each cell of a target scope upwards and records, under the key of each node
// met, the cells that descend from it. Initialize stores the scope and the two filters, Run builds
// the table through two nested walks, and the query methods then only read that table. So queries
// need a successful Run first, and Reset clears both settings and table. The source scope is
// stored and handed back, but the walk does not read it.
QOR_REGISTER(QORZvrUnGroupOperator).Base("QORBaseUnknown").Component("Kivaform");

namespace {
/// The kind of the geometric model transaction that brackets a run.
constexpr int kGeometricModelTransaction = 1;
// The guard code 9299 and the failure code 9903 occur under more than one trail, so a code alone
// does not identify the method.
constexpr QORTrail kInitialize{"Erreur QORZvrUnGroupOperator::Initialize;"};
constexpr QORTrail kRun{"Erreur QORZvrUnGroupOperator::Run;"};
constexpr QORTrail kAncestorOfNode{"Erreur QORZvrUnGroupOperator::GetAncestorOfNode;"};
constexpr QORTrail kAncestorOfScope{"Erreur QORZvrUnGroupOperator::GetAncestorOfScopeTarget;"};
constexpr QORTrail kReset{"Erreur QORZvrUnGroupOperator::Reset;"};
constexpr QORTrail kReportType{"Erreur QORZvrUnGroupOperator::GetNodeReportType;"};
constexpr QORTrail kScopeTarget{"Erreur QORZvrUnGroupOperator::GetScopeTarget;"};
constexpr QORTrail kScopeSource{"Erreur QORZvrUnGroupOperator::GetScopeSource;"};
constexpr QORTrail kTargetOfNode{"Erreur QORZvrUnGroupOperator::GetNodesTargetFromNodeSource;"};
constexpr QORTrail kTargetOfNodes{"Erreur QORZvrUnGroupOperator::GetNodesTargetFromNodesSource;"};
constexpr QORTrail kDimension{"Erreur QORZvrUnGroupOperator::GetTypeDimToFollow;"};
}  // namespace

QORZvrUnGroupOperator::~QORZvrUnGroupOperator() { Reset(); }

// Only stores the settings and checks nothing: a null target is accepted here and refused by Run.
// A table already built is left in place.
HRESULT QORZvrUnGroupOperator::Initialize(QORBrpScope* target, QORMfNodeReportType reportType, QORBrpScope* source,
                                          QORZviDimension dimensionToFollow) {
  return kInitialize.Guard(9199, [&] {
    target_ = target;
    reportType_ = reportType;
    source_ = source;
    dimensionToFollow_ = dimensionToFollow;
    return S_OK;
  });
}

HRESULT QORZvrUnGroupOperator::Run() {
  // Held in a local so that it stays open for the whole walk; it is created before the checks, so
  // a refused run has one too.
  const auto transaction = QORRZLTransaction::Create(kGeometricModelTransaction, 0);
  // Every refusal or failure of a run, the refusal of a second one included, leaves the operator without table.
  const auto refuse = [&](int code, HRESULT status) {
    table_.reset();
    return kRun.Fail(code, status);
  };
  const HRESULT result = kRun.Guard(9299, [&]() -> HRESULT {
    // S_FALSE does not count as FAILED, so the cleanup after the guard would not catch this case;
    // refuse drops the table itself.
    if (table_) return refuse(9201, S_FALSE);
    if (!target_) return refuse(9202, E_NOTIMPL);
    // The table must exist before the walk, which fails without it.
    table_ = std::make_unique<QORBrpShortAtomTable>(target_->GetNbNodes(QORBrpScope::All));
    if (FAILED(GetAncestorOfScopeTarget())) return refuse(9203, E_FAIL);
    return S_OK;
  });
  // Covers a failure that leaves the guard without passing through refuse, so that no half-filled
  // table can be queried.
  if (FAILED(result)) table_.reset();
  return result;
}

HRESULT QORZvrUnGroupOperator::GetAncestorOfScopeTarget() {
  return kAncestorOfScope.Guard(9299, [&]() -> HRESULT {
    if (!target_ || !table_) return kAncestorOfScope.Fail(9901);
    const int count = target_->GetNbNodes(QORBrpScope::Cells);
    // Positions in a scope start at 1, so the last one equals the count.
    for (int position = 1; position <= count; ++position) {
      QORBrpObject* node = target_->GetNode(position, QORBrpScope::Cells);
      if (!node) return kAncestorOfScope.Fail(9902);
      // The cell is both the target and the start of its own walk, so a cell of the followed
      // dimension is also found under its own key.
      if (FAILED(GetAncestorOfNode(node, node))) return kAncestorOfScope.Fail(9903);
    }
    return S_OK;
  });
}

// Judges a node by its first associated object only. A node without associated objects, or whose
// first one is not a cell, passes, so that the walk can continue through it.
bool QORZvrUnGroupOperator::IsOfDimensionToFollow(const QORBrpObject* node) const {
  if (dimensionToFollow_ == ZviAnyDimension || node->GetNbAssociatedObjects() < 1) return true;
  const auto* cell = CellOf(node->GetAssociatedObject(1));
  return !cell || cell->GetDimension() == dimensionToFollow_;
}

bool QORZvrUnGroupOperator::FollowsReportType(const QORBrpObject* node) const {
  const QORMfNodeReportType own = QORMfGNServices::GetReportType(node);
  switch (reportType_) {
    case MfNodeModification:
      return own == MfNodeModification;
    case MfNodeGeneration:
      // Relies on the order of the enumeration: every report type up to and including covering is
      // followed.
      return own <= MfNodeCovering;
    case MfNodeCovering:
      return node->Type() != 0;
    // Any other setting, such as the invalid type left by Reset, follows every node.
    default:
      return true;
  }
}

// Depth-first walk from a node to its parents, with the target unchanged. If a target has parents
// P1 and P2 that share a parent G, G is recorded through P1; through P2 the insertion returns 0
// and the walk stops there.
HRESULT QORZvrUnGroupOperator::GetAncestorOfNode(QORBrpObject* target, QORBrpObject* node) {
  return kAncestorOfNode.Guard(9299, [&]() -> HRESULT {
    if (!target || !node || !table_) return kAncestorOfNode.Fail(91001);
    const bool ofDimension = IsOfDimensionToFollow(node);
    const bool follow = ofDimension && FollowsReportType(node);
    // A node already holding the target was walked from it before, with its whole history.
    if (ofDimension && table_->Insert(node->GetKey(), target) == 0) return S_OK;
    // Tested after the insertion on purpose: a node of the right dimension but another report type
    // is still recorded, and only its parents are left out. A node of the wrong dimension is
    // neither recorded nor climbed through.
    if (!follow) return S_OK;
    QORListPtrQORBrpObject parents;
    QORMfGNServices::GetParents(node, parents);
    for (QORBrpObject* parent : parents) {
      if (!parent) return kAncestorOfNode.Fail(91002);
      if (FAILED(GetAncestorOfNode(target, parent))) return kAncestorOfNode.Fail(9903);
    }
    return S_OK;
  });
}

HRESULT QORZvrUnGroupOperator::GetNodesTargetFromNodeSource(QORBrpObject* node, QORListPtrQORBrpObject& nodes) {
  nodes.RemoveAll();
  return kTargetOfNode.Guard(9799, [&]() -> HRESULT {
    if (!table_ || !node) return kTargetOfNode.Fail(9701, E_INVALIDARG);
    const QORListPtrQORBrpObject* recorded = table_->GetListObject(node->GetKey());
    // A node that no target descends from is a success with an empty list, unlike a null node or a
    // missing table.
    if (!recorded) return S_OK;
    for (QORBrpObject* found : *recorded) {
      if (!found) {
        nodes.RemoveAll();
        return kTargetOfNode.Fail(9702);
      }
      nodes.Append(found);
    }
    return S_OK;
  });
}

// Flattens the answers in source order, with one count per source to split them again: sources
// with 2, 0 and 3 targets give counts 2, 0, 3 and five nodes. A target shared by two sources
// appears once for each. The sources must not be the same list as the output, which is emptied
// first.
HRESULT QORZvrUnGroupOperator::GetNodesTargetFromNodesSource(const QORListPtrQORBrpObject& sources,
                                                             QORListPtrQORBrpObject& nodes, QORRawCollint& counts) {
  nodes.RemoveAll();
  counts.RemoveAll();
  const auto fail = [&](int code, HRESULT status) {
    nodes.RemoveAll();
    counts.RemoveAll();
    return kTargetOfNodes.Fail(code, status);
  };
  const HRESULT result = kTargetOfNodes.Guard(9899, [&]() -> HRESULT {
    if (!table_) return fail(9801, E_INVALIDARG);
    for (QORBrpObject* source : sources) {
      if (!source) return fail(9802, E_FAIL);
      // A separate list is needed because the single-node query empties the one it receives.
      QORListPtrQORBrpObject found;
      if (FAILED(GetNodesTargetFromNodeSource(source, found))) return fail(9803, E_FAIL);
      counts.Append(found.Size());
      nodes.Append(found);
    }
    return S_OK;
  });
  if (FAILED(result)) {
    nodes.RemoveAll();
    counts.RemoveAll();
  }
  return result;
}

HRESULT QORZvrUnGroupOperator::GetScopeTarget(QORBrpScope*& scope) {
  scope = nullptr;
  return kScopeTarget.Guard(9599, [&] {
    scope = target_;
    return S_OK;
  });
}

HRESULT QORZvrUnGroupOperator::GetScopeSource(QORBrpScope*& scope) {
  scope = nullptr;
  return kScopeSource.Guard(9699, [&] {
    scope = source_;
    return S_OK;
  });
}

HRESULT QORZvrUnGroupOperator::GetNodeReportType(QORMfNodeReportType& reportType) {
  reportType = MfNodeInvalidReport;
  return kReportType.Guard(9499, [&] {
    reportType = reportType_;
    return S_OK;
  });
}

HRESULT QORZvrUnGroupOperator::GetTypeDimToFollow(QORZviDimension& dimension) {
  dimension = ZviAnyDimension;
  return kDimension.Guard(91199, [&] {
    dimension = dimensionToFollow_;
    return S_OK;
  });
}

// Afterwards Run refuses for want of a target until Initialize is called again.
HRESULT QORZvrUnGroupOperator::Reset() {
  return kReset.Guard(9399, [&] {
    target_ = nullptr;
    source_ = nullptr;
    reportType_ = MfNodeInvalidReport;
    dimensionToFollow_ = ZviAnyDimension;
    table_.reset();
    return S_OK;
  });
}
