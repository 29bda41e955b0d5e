// Node-level questions of the colour rules: the father of a node highest in the specification tree, and
// whether a node comes from the same master feature or colour type as a scope.

#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNSubElemHelper.h"

#include <memory>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNFeatureHelper.h"

namespace {

constexpr QORTrail kHigherFatherTrail{"QORZvrGPGNSubElemHelper::GetHigherFatherNode"};
constexpr QORTrail kParentListTrail{"QORZvrGPGNSubElemHelper::GetHigherFatherNodeFromParentList"};
constexpr QORTrail kMasterTrail{"QORZvrGPGNSubElemHelper::HaveSameMasterFeature"};
constexpr QORTrail kColorTypeTrail{"QORZvrGPGNSubElemHelper::IsSameColorTypeAs"};

/// Cached answers of HaveSameMasterFeature.
constexpr int kDifferentMaster = 0;
constexpr int kSameMaster = 1;

/// The cell a node names: its first associated object, when that is a cell.
QORCell_var AssociatedCellOf(const QORBrpObject& node) { return As<QORCell>(node.GetAssociatedObject(1)); }

// This number keys the master table and is what the specification tree comparison receives for
// each scope. The colour type table is keyed by the scope's GetKey instead, so the two tables are
// not interchangeable.
std::uint32_t ScopeNumber(const QORBrpScope& scope) { return scope.GetIdentifier().GetULong32(); }

/// The type for colour of the feature that owns the scope.
HRESULT ColorTypeOfScope(QORBrpScope* scope, QORZvrBehaviorType& type) {
  const QORBaseUnknown_var feature = QORZvlGNServices::FindFeatureFromSpecID(scope);
  if (!feature) return E_FAIL;
  QORZvrGPGNFeatureHelper helper(feature);
  return helper.GetFeatureTypeForColor(type);
}

}  // namespace

// A null node is accepted here and leaves both members null; each method checks them before use
// and fails instead.
QORZvrGPGNSubElemHelper::QORZvrGPGNSubElemHelper(QORBrpObject* node)
    : node_(node), scope_(node ? node->GetScope() : nullptr) {}

QORZvrGPGNSubElemHelper::~QORZvrGPGNSubElemHelper() = default;

// Keeps the fathers whose first associated object is a cell of the same dimension as the node's
// own, then lets GetHigherFatherNodeFromParentList choose among them. For a face of dimension 2
// with fathers of dimensions 2, 1 and 2, two candidates remain. Having no candidate is an ordinary
// outcome, so it answers E_FAIL without a trail number.
HRESULT QORZvrGPGNSubElemHelper::GetHigherFatherNode(QORBrpObject*& father) {
  father = nullptr;
  if (!node_) return kHigherFatherTrail.Fail(100);
  const QORCell_var cell = AssociatedCellOf(*node_);
  if (!cell) return kHigherFatherTrail.Fail(120);
  QORListPtrQORBrpObject candidates;
  for (QORBrpObject* parent : node_->GetFathers()) {
    const QORCell_var parentCell = parent ? AssociatedCellOf(*parent) : QORCell_var();
    if (parentCell && parentCell->GetDimension() == cell->GetDimension()) candidates.Append(parent);
  }
  if (candidates.IsEmpty()) return E_FAIL;
  if (FAILED(GetHigherFatherNodeFromParentList(candidates, father))) return kHigherFatherTrail.Fail(300);
  return S_OK;
}

// One pass that keeps the best parent so far, starting from the first, which must exist and have a
// scope. The father is cleared first, so a caller may test it instead of the result.
HRESULT QORZvrGPGNSubElemHelper::GetHigherFatherNodeFromParentList(QORListPtrQORBrpObject& parents,
                                                                   QORBrpObject*& father) {
  father = nullptr;
  if (!node_) return kParentListTrail.Fail(100);
  if (parents.IsEmpty()) return E_FAIL;
  QORBrpObject* best = parents[1];
  if (!best) return kParentListTrail.Fail(120);
  if (!best->GetScope()) return kParentListTrail.Fail(140);
  for (int position = 2; position <= parents.Size(); ++position) {
    QORBrpObject* candidate = parents[position];
    // A null parent or one without a scope ends the scan: parents after it are not compared, and
    // the best found before it is the answer.
    if (!candidate || !candidate->GetScope()) break;
    int order = 0;
    const HRESULT compared = QORZvrColorOnNodeServices::IsFirstFeatureLowerInSpecTree(
        best->GetScope(), ScopeNumber(*best->GetScope()), ScopeNumber(*candidate->GetScope()), order, {});
    // Only an order of 1 or more replaces the best. With 0, or when the comparison fails, the
    // earlier parent stays, so the list order settles ties.
    if (SUCCEEDED(compared) && order >= 1) best = candidate;
  }
  father = best;
  return S_OK;
}

// The table holds yes or no per scope number, not the master it was compared with, so one table
// must serve a single masterNumber.
HRESULT QORZvrGPGNSubElemHelper::HaveSameMasterFeature(QORBrpBucketTable*& table, unsigned int masterNumber,
                                                       unsigned char& same) {
  same = 0;
  if (!node_ || !table || masterNumber == 0) return kMasterTrail.Fail(100);
  if (!scope_) return kMasterTrail.Fail(300);
  const std::uint32_t number = ScopeNumber(*scope_);
  if (number == 0) return kMasterTrail.Fail(500);
  int cached = kDifferentMaster;
  if (table->Find(number, cached)) {
    same = cached == kSameMaster ? 1 : 0;
    return S_OK;
  }
  const QORBaseUnknown_var feature = QORZvlGNServices::FindFeatureFromSpecID(scope_);
  if (!feature) return kMasterTrail.Fail(700);
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(feature);
  if (!master) {
    // The negative answer is stored before failing: this call reports the failure, while a later
    // one for the same scope finds the entry and answers S_OK with same at 0.
    table->Put(number, kDifferentMaster);
    return kMasterTrail.Fail(900);
  }
  const std::uint32_t masterDiezele = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(master));
  if (masterDiezele == 0) {
    table->Put(number, kDifferentMaster);
    return kMasterTrail.Fail(1100);
  }
  if (masterDiezele != masterNumber) {
    table->Put(number, kDifferentMaster);
    return S_OK;
  }
  table->Put(number, kSameMaster);
  same = 1;
  return S_OK;
}

// Climbs from father to father and compares the colour type of the topmost node reached with that
// of the given scope. The table stores types rather than answers, so it can serve several
// reference scopes. For a node N with father F and grandfather R, only R's scope is stored; N and
// F climb again on the next call unless their own scopes have an entry.
HRESULT QORZvrGPGNSubElemHelper::IsSameColorTypeAs(QORBrpBucketTable*& table, QORBrpScope* scope, unsigned char& same) {
  same = 0;
  if (!node_ || !scope || !scope_ || !table) return kColorTypeTrail.Fail(100);
  QORZvrBehaviorType reference = 0;
  if (FAILED(ColorTypeOfScope(scope, reference))) return kColorTypeTrail.Fail(120);
  int cached = 0;
  if (table->Find(scope_->GetKey(), cached)) {
    same = cached == reference ? 1 : 0;
    return S_OK;
  }
  QORBrpObject* father = nullptr;
  // When no father of the same dimension is found, the climb ends and the node's own scope
  // decides.
  if (!node_->GetFathers().empty() && SUCCEEDED(GetHigherFatherNode(father)) && father)
    return QORZvrGPGNSubElemHelper(father).IsSameColorTypeAs(table, scope, same);
  if (!QORZvlGNServices::FindFeatureFromSpecID(scope_)) return kColorTypeTrail.Fail(200);
  QORZvrBehaviorType type = 0;
  if (FAILED(ColorTypeOfScope(scope_, type))) return kColorTypeTrail.Fail(250);
  table->Put(scope_->GetKey(), type);
  same = type == reference ? 1 : 0;
  return S_OK;
}

HRESULT QORZvrGPGNSubElemHelper::IsSameColorTypeAs(QORBrpScope* scope, unsigned char& same) {
  same = 0;
  if (!node_ || !scope) return kColorTypeTrail.Fail(100);
  // The other overload refuses a null table, so a single question gets a temporary one that lasts
  // for this call, climb included.
  auto table = std::make_unique<QORBrpBucketTable>();
  QORBrpBucketTable* held = table.get();
  return IsSameColorTypeAs(held, scope, same);
}
