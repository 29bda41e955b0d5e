// The visualization tree's shared state and the queries that do not depend on the kind of body.

#include "Kivaform/MF0STARTUP/QORMfVisuTree.h"

#include <atomic>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORLeakTracker.h"
#include "Host/Visualization/QORIZviVisualization.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranch.h"
#include "Kivaform/MF0STARTUP/src/QORMfVisuTreeTrace.h"

namespace {

// Holds what visualization trees have in common: the root and current feature, the view, the main
// branch, the visible children and the lookup tables. BuildVisuTree resets the per-build tables
// and refills the tree from the root, and later queries read that state. GetBranchOfFeature finds
// the branch of a feature through its visual parent and remembers the answer, while
// GetVisualization records custom drawn objects so that GetVisuParentLocal can get back to their
// feature. The visible children live in a list for order and a table for membership, which must
// change together. Branch and child edits are left to derived classes.
constexpr const char* kTrackedClass = "QORMfVisuTree";
// Shared by all trees, and atomic so that builds on different threads still get distinct numbers.
std::atomic<long> buildCount{0};

// Zero stands for no feature; the methods that fill the tables refuse it as a key.
std::uint32_t DiezeleOf(const QORBaseUnknown_var& feature) {
  return feature ? QORZvlGNServices::GetDiezele(feature) : 0;
}

/// The visu parent that the services give, empty on any failure.
HRESULT AskVisuParent(QORIZviServicesForVisu* services, const QORBaseUnknown_var& feature, QORBaseUnknown_var& parent) {
  QORISpecObject_var visual;
  const HRESULT status = services->GetVisuParent(feature.Get(), visual, MfDefault3DView, nullptr);
  // The parent is set whatever the status, so an old value from the caller never survives a failed
  // call.
  parent = visual ? QORBaseUnknown_var(visual->Identity()) : QORBaseUnknown_var();
  return status;
}

}  // namespace

QORMfVisuTree::QORMfVisuTree()
    : allVisibleChildren_(std::make_unique<QORListValQORBaseUnknown_var>()),
      visibleChildrenTable_(std::make_unique<QORDiezeleTagTable>()),
      view_(MfDefault3DView) {
  visibleChildrenTable_->reserve(100);
  constexpr QORTrail trail{"QORMfVisuTree::QORMfVisuTree"};
  // A constructor cannot return a status, so a failure only leaves a trail and the object exists
  // without services. That is why methods using services_ test it first.
  if (FAILED(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services_)) || !services_) {
    trail.Leave(100);
    return;
  }
  customVisualization_ = 0;
  // The static initializer runs once per process, so the class is registered with the tracker by
  // the first tree that gets this far; the comma operator turns the call into a bool.
  static const bool registered = (QORLeakTracker::Register(kTrackedClass, "Kivaform", &Describe), true);
  (void)registered;
  QORLeakTracker::Created(kTrackedClass, this);
  // Set only after Created, so that the destructor reports exactly those trees the tracker was
  // told about.
  counted_ = true;
}

QORMfVisuTree::~QORMfVisuTree() {
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTree::~QORMfVisuTree de %s", TraceName(rootFeature_.Get()).c_str());
  // This table holds plain pointers to branches it does not own, so it is cleared before the main
  // branch is destroyed.
  childrenAndBranch_.clear();
  SetConfiguration(nullptr);
  mainBranch_.reset();
  allVisibleChildren_.reset();
  visibleChildrenTable_.reset();
  rootFeature_ = QORBaseUnknown_WR();
  currentFeature_ = QORBaseUnknown_WR();
  services_ = QORIZviServicesForVisu_var();
  if (counted_) QORLeakTracker::Destroyed(kTrackedClass, this);
}

std::uint32_t QORMfVisuTree::AddRef() {
  QORLeakTracker::Referenced(this, GetReferenceCount());
  return QORBaseUnknown::AddRef();
}

std::uint32_t QORMfVisuTree::Release() {
  // The tracker must be told first: the base call may drop the last reference and destroy this
  // object. The count passed is therefore the one before the decrement.
  QORLeakTracker::Referenced(this, GetReferenceCount());
  return QORBaseUnknown::Release();
}

bool QORMfVisuTree::Describe(const QORBaseUnknown* tree, QORLeakDescription& description) {
  std::uint32_t diezele = 0;
  // A tree whose root is unset or gone has no description, which is reported as false.
  if (FAILED(static_cast<const QORMfVisuTree*>(tree)->GetRootFeatureDiezele(diezele))) return false;
  description = {"Root Feature #", static_cast<long>(diezele)};
  return true;
}

// Defaults for edits that depend on the kind of body. E_NOTIMPL is a failure code, so a caller
// testing FAILED sees an unsupported edit as an error.
HRESULT QORMfVisuTree::RecomputeBranch(const QORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORMfVisuTree::AppendChild(const QORBaseUnknown_var&, const QORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORMfVisuTree::RemoveChild(const QORBaseUnknown_var&, const QORBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT QORMfVisuTree::RemoveBranch(const QORBaseUnknown_var&) { return E_NOTIMPL; }

HRESULT QORMfVisuTree::SetConfiguration(QORSoftwareConfiguration* configuration) {
  configuration_ = QORSoftwareConfiguration_var(configuration);
  return S_OK;
}

HRESULT QORMfVisuTree::SetRootFeature(const QORBaseUnknown_var& root) {
  if (!root) return E_INVALIDARG;
  // The reference may yield nothing later on, which is why GetRootFeature checks the result of
  // Get() and does not assume a root.
  rootFeature_ = QORBaseUnknown_WR(root);
  return S_OK;
}

HRESULT QORMfVisuTree::SetCurrentFeature(const QORBaseUnknown_var& current) {
  if (!current) return E_FAIL;
  currentFeature_ = QORBaseUnknown_WR(current);
  return S_OK;
}

HRESULT QORMfVisuTree::SetView(const QORUnicodeString& view) {
  view_ = view;
  return S_OK;
}

// The option is kept as well as forwarded, since GetBranchOfFeature reads it to decide about
// features without a branch.
HRESULT QORMfVisuTree::SetBuildOption(QORZvrBuildRepMode option) {
  buildOption_ = option;
  if (services_) services_->SetBuildRepMode(option);
  return S_OK;
}

HRESULT QORMfVisuTree::GetBuildOption(QORZvrBuildRepMode& option) const {
  option = buildOption_;
  return S_OK;
}

HRESULT QORMfVisuTree::GetRootFeature(QORBaseUnknown_var& root) const {
  root = rootFeature_.Get();
  return root ? S_OK : E_FAIL;
}

HRESULT QORMfVisuTree::GetCurrentFeature(QORBaseUnknown_var& current) const {
  current = currentFeature_.Get();
  return current ? S_OK : E_FAIL;
}

HRESULT QORMfVisuTree::GetRootFeatureDiezele(std::uint32_t& diezele) const {
  const QORBaseUnknown_var root = rootFeature_.Get();
  diezele = DiezeleOf(root);
  return root ? S_OK : E_FAIL;
}

HRESULT QORMfVisuTree::GetMainBranch(QORMfVisuTreeBranch*& branch) const {
  branch = mainBranch_.get();
  return mainBranch_ ? S_OK : E_INVALIDARG;
}

// The branch is nulled first, so it is never left stale. Callers test both the status and the
// pointer, because a success may still come with no branch.
HRESULT QORMfVisuTree::GetBranch(const QORBaseUnknown_var& feature, QORMfVisuTreeBranch*& branch) const {
  branch = nullptr;
  if (!feature || !mainBranch_) return E_FAIL;
  return mainBranch_->GetSubBranch(feature, branch);
}

long QORMfVisuTree::BuildCount() { return buildCount.load(); }

std::uint32_t QORMfVisuTree::IdentityTag(const QORBaseUnknown_var& object) {
  QORBaseUnknown* implementation = object ? object->GetImpl(0) : nullptr;
  // Divides the address by 8 and keeps the low 32 bits: address 0x1000 gives 0x200, and null gives
  // 0. On a 64-bit platform, addresses 2^35 bytes apart share a tag, so it does not identify an
  // object uniquely; the visible table uses the diezele as its key.
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(implementation) / 8);
}

HRESULT QORMfVisuTree::BuildVisuTree() {
  constexpr QORTrail trail{"QORMfVisuTree::BuildVisuTree"};
  // Counted before the work, so failed builds are included in BuildCount.
  const long number = ++buildCount;
  const QORBaseUnknown_var root = rootFeature_.Get();
  ZvrTraceObject::TraceMeIn(kVisuTreeTrace, "[BUILDVISUTREE] num %ld for %s", number, TraceName(root).c_str());
  // Results of the previous build must go first: the branch table would otherwise keep answering
  // with old branches, and old custom drawings would redirect parent lookups.
  childrenAndBranch_.clear();
  customVisualization_ = 0;
  customVisualizations_.clear();
  const HRESULT built = GetAllVisualizedObjectUnderRootAndSubSet(root, currentFeature_.Get(), mainBranch_.get());
  if (SUCCEEDED(built)) {
    ZvrTraceObject::TraceMeOut(kVisuTreeTrace, "[BUILDVISUTREE] end");
    return S_OK;
  }
  // The dump shows the branches as far as they were filled. Its own status is ignored, and the
  // caller gets E_FAIL whatever code the filling returned.
  Dump();
  trail.Leave(100);
  ZvrTraceObject::TraceMeOut(kVisuTreeTrace, "[BUILDVISUTREE] end");
  return E_FAIL;
}

// Asks the feature's own visualization first and falls back to the services when the feature does
// not answer that interface or returns E_NOTIMPL. The output list is emptied at the start, so a
// failure leaves it empty.
HRESULT QORMfVisuTree::ComputeVisibleChildren(const QORBaseUnknown_var& feature,
                                              QORListValQORBaseUnknown_var& children) {
  constexpr QORTrail trail{"QORMfVisuTree::ComputeVisibleChildren"};
  children.RemoveAll();
  if (!feature) return trail.Fail(100);
  if (const auto visualization = As<QORIZviVisualization>(feature)) {
    // The configuration has to be in place before the children are requested in the next step.
    if (FAILED(visualization->SetConfiguration(configuration_.Get()))) return trail.Fail(200);
    QORListValQORBaseUnknown_var shown;
    const HRESULT status = visualization->GetVisualizedChildren(shown, view_);
    // E_FAIL ends the query, whereas E_NOTIMPL means the feature leaves the answer to the
    // services.
    if (status == E_FAIL) return trail.Fail(300);
    if (status != E_NOTIMPL) {
      children.Append(shown);
      return S_OK;
    }
  }
  ZvrTraceObject::Trace(kVisuTreeTrace,
                        "QORIZviVisualizationDelegation NOT implemented : QORIZviServicesForVisu::GetVisibleChildren "
                        "called instead");
  if (!services_) return trail.Fail(400);
  QORListValQORBaseUnknown_var shown;
  if (FAILED(services_->GetVisibleChildren(feature, shown, view_, 0))) return trail.Fail(500);
  children.Append(shown);
  return S_OK;
}

// Gives the object that is drawn for a feature; without the visualization interface that is the
// feature itself. A custom drawing is also recorded, as its parent could not be found from the
// drawn object alone.
HRESULT QORMfVisuTree::GetVisualization(const QORBaseUnknown_var& feature, QORBaseUnknown_var& visualization) {
  constexpr QORTrail trail{"QORMfVisuTree::GetVisualization"};
  visualization = feature;
  if (!feature) return trail.Fail(100);
  const auto visualizing = As<QORIZviVisualization>(feature);
  if (!visualizing) return S_OK;
  // Starts at 1, so an implementation that does not touch the flag counts as standard.
  unsigned char standard = 1;
  QORBaseUnknown_var drawn;
  if (FAILED(visualizing->GetVisualization(drawn, standard, view_))) return trail.Fail(200);
  visualization = drawn;
  if (standard == 0) {
    customVisualization_ = 1;
    // Maps the drawn object back to its feature: if the feature with diezele 12 is drawn by an
    // object with diezele 40, the entry is 40 to feature 12, and GetVisuParentLocal asked about 40
    // looks up the parent of 12.
    if (drawn) customVisualizations_[DiezeleOf(drawn)] = feature.Get();
  }
  return S_OK;
}

HRESULT QORMfVisuTree::GetVisuParentLocal(const QORBaseUnknown_var& feature, QORBaseUnknown_var& parent) {
  constexpr QORTrail trail{"QORMfVisuTree::GetVisuParentLocal"};
  parent = nullptr;
  if (!feature) return trail.Fail(100);
  QORBaseUnknown_var asked = feature;
  // A custom drawn object is replaced by the feature it stands for; anything else is asked about
  // directly.
  const auto custom = customVisualizations_.find(DiezeleOf(feature));
  if (custom != customVisualizations_.end()) {
    if (!custom->second) return trail.Fail(200);
    asked = QORBaseUnknown_var(static_cast<QORBaseUnknown*>(custom->second));
    if (!asked) return trail.Fail(300);
  }
  if (!services_) return trail.Fail(400);
  if (FAILED(AskVisuParent(services_.Get(), asked, parent))) return trail.Fail(500);
  // A successful call without a parent is still a failure here, so S_OK guarantees a parent that
  // is not null.
  if (!parent) return trail.Fail(600);
  return S_OK;
}

// Looks in the table first. On a miss it asks for the visual parent, takes the parent's branch and
// stores the result, so the next request for the same feature skips the search.
HRESULT QORMfVisuTree::GetBranchOfFeature(const QORBaseUnknown_var& feature, QORMfVisuTreeBranch*& branch) {
  constexpr QORTrail trail{"QORMfVisuTree::GetBranchOfFeature"};
  branch = nullptr;
  if (!feature) return trail.Fail(100);
  const std::uint32_t diezele = DiezeleOf(feature);
  const auto known = childrenAndBranch_.find(diezele);
  if (known != childrenAndBranch_.end()) {
    branch = static_cast<QORMfVisuTreeBranch*>(known->second);
    return S_OK;
  }
  if (!mainBranch_) return trail.Fail(200);
  QORBaseUnknown_var parent;
  if (FAILED(GetVisuParentLocal(feature, parent)) || !parent) return trail.Fail(300);
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTree::GetBranchOfFeature : Recherche pour %s, parent visuel : %s",
                        TraceName(feature).c_str(), TraceName(parent).c_str());
  QORMfVisuTreeBranch* found = nullptr;
  if (FAILED(GetBranch(parent, found))) return trail.Fail(400);
  if (!found) {
    // Without a branch for the parent, the main branch is used only if bit 0x04 or 0x08 is set in
    // the build option. For example, 0x06 contains 0x04 and falls back, while 0x03 contains
    // neither and fails.
    if (!(buildOption_ & (0x08 | 0x04))) return trail.Fail(600);
    found = mainBranch_.get();
  }
  // The fallback is stored too. As the table refuses a zero diezele, a feature without one fails
  // here even though a branch was found, and the output stays null.
  if (FAILED(AddInQORDiezeleVoidHTableChildrenAndBranch(diezele, found))) return trail.Fail(800);
  branch = found;
  return S_OK;
}

HRESULT QORMfVisuTree::GetDrawnSolid(const QORBaseUnknown_var& feature, QORBaseUnknown_var& solid) const {
  constexpr QORTrail trail{"QORMfVisuTree::GetDrawnSolid"};
  solid = nullptr;
  if (!feature || !mainBranch_) return trail.Fail(100);
  QORMfVisuTreeBranch* branch = nullptr;
  if (FAILED(GetBranch(feature, branch))) return trail.Fail(200);
  // A feature without a branch is not an error: the result is S_OK with a null solid, so callers
  // must test the solid too.
  if (!branch) return S_OK;
  if (FAILED(branch->GetDrawnSolid(solid))) return trail.Fail(300);
  return S_OK;
}

HRESULT QORMfVisuTree::GetDrawnSolidsInAllBranch(QORListValQORBaseUnknown_var& solids) const {
  constexpr QORTrail trail{"QORMfVisuTree::GetDrawnSolidsInAllBranch"};
  if (!mainBranch_) return trail.Fail(100);
  if (FAILED(mainBranch_->GetDrawnSolidsInAllBranch(solids))) return trail.Fail(200);
  return S_OK;
}

HRESULT QORMfVisuTree::GetVisibleChildrenInAllBranch(QORListValQORBaseUnknown_var& children) const {
  if (!allVisibleChildren_) return E_INVALIDARG;
  // Adds to whatever the caller's list already holds, unlike GetVisualizedChildren, which empties
  // it first.
  children.Append(*allVisibleChildren_);
  return S_OK;
}

HRESULT QORMfVisuTree::GetVisualizedChildren(const QORBaseUnknown_var& feature,
                                             QORListValQORBaseUnknown_var& children) const {
  children.RemoveAll();
  if (!feature) return E_INVALIDARG;
  QORMfVisuTreeBranch* branch = nullptr;
  // An absent branch just leaves the list empty with S_OK; only a null feature is rejected.
  if (SUCCEEDED(GetBranch(feature, branch)) && branch) branch->GetVisualizedChildren(children);
  return S_OK;
}

HRESULT QORMfVisuTree::GetVisualizedChildrenInAllBranch(QORListValQORBaseUnknown_var& children) const {
  constexpr QORTrail trail{"QORMfVisuTree::GetVisualizedChildrenInAllBranch"};
  if (!mainBranch_) return trail.Fail(100);
  if (FAILED(mainBranch_->GetVisualizedChildren(children))) return trail.Fail(200);
  // The main branch's own children are already in the list; the recursive call receives the same
  // list for those of the sub-branches.
  QORListValQORBaseUnknown_var* below = &children;
  unsigned char recursive = 1;
  if (FAILED(mainBranch_->GetSubSetVisuChildren(&below, recursive))) return trail.Fail(300);
  return S_OK;
}

HRESULT QORMfVisuTree::IsChildVisible(const QORBaseUnknown_var& feature) const {
  if (!feature) return E_INVALIDARG;
  return IsChildVisible(DiezeleOf(feature));
}

HRESULT QORMfVisuTree::IsChildVisible(std::uint32_t diezele) const {
  if (!visibleChildrenTable_) return E_FAIL;
  // Answered from the table alone, without walking the list. A feature that is not visible gives
  // E_FAIL, so the status serves as a yes or no and does not signal an error.
  return visibleChildrenTable_->count(diezele) ? S_OK : E_FAIL;
}

HRESULT QORMfVisuTree::IsLinear(const QORBaseUnknown_var& feature, bool& linear) const {
  linear = false;
  if (!feature) return E_FAIL;
  const HRESULT ordered = QORZvlSetServices::IsAnOrderedSet(feature, 0);
  if (ordered == S_OK)
    linear = true;
  else if (ordered != S_FALSE)
    return E_FAIL;
  return S_OK;
}

// Adds a child to both the list and the table, which RemoveInAllVisibleChildren later relies on.
// The list keeps the display position, the table makes the membership test quick.
HRESULT QORMfVisuTree::AddInAllVisibleChildren(const QORBaseUnknown_var& child, int position) {
  constexpr QORTrail trail{"QORMfVisuTree::AddInAllVisibleChildren"};
  if (!child || (!allVisibleChildren_ && !visibleChildrenTable_)) return trail.Fail(100);
  if (!allVisibleChildren_ || !visibleChildrenTable_) return trail.Fail(200);
  const std::uint32_t diezele = DiezeleOf(child);
  // A child that is already present is a success and keeps its position, even if another one is
  // requested.
  if (visibleChildrenTable_->count(diezele)) return S_OK;
  if (diezele == 0) return trail.Fail(300);
  (*visibleChildrenTable_)[diezele] = IdentityTag(child);
  // Positions count from 1. With three children, position 2 inserts before the second one, while
  // -1, 0 and 4 all append.
  if (position == -1 || position < 1 || position > allVisibleChildren_->Size())
    allVisibleChildren_->Append(child);
  else
    allVisibleChildren_->InsertAt(position, child);
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTree::AddInAllVisibleChildren de %s", TraceName(child).c_str());
  return S_OK;
}

HRESULT QORMfVisuTree::RemoveInAllVisibleChildren(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTree::RemoveInAllVisibleChildren"};
  if (!allVisibleChildren_ || !visibleChildrenTable_) return trail.Fail(100);
  const std::uint32_t diezele = DiezeleOf(child);
  const auto entry = visibleChildrenTable_->find(diezele);
  if (!child || entry == visibleChildrenTable_->end()) return trail.Fail(200);
  int position = 0;
  // The list is searched by diezele, not by pointer, to match the table's key; the loop ends at
  // the first match, and 0 means none.
  for (int index = 1; index <= allVisibleChildren_->Size() && !position; ++index)
    if (DiezeleOf((*allVisibleChildren_)[index]) == diezele) position = index;
  // The table entry goes even when the list has no match. The call then reports 400, but the child
  // no longer counts as visible.
  visibleChildrenTable_->erase(entry);
  if (!position) return trail.Fail(400);
  allVisibleChildren_->RemovePosition(position);
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTree::RemoveInAllVisibleChildren de %s", TraceName(child).c_str());
  return S_OK;
}

HRESULT QORMfVisuTree::AddInQORDiezeleVoidHTableChildrenAndBranch(std::uint32_t diezele, QORMfVisuTreeBranch* branch) {
  constexpr QORTrail trail{"QORMfVisuTree::AddInQORDiezeleVoidHTableChildrenAndBranch"};
  if (diezele == 0) return trail.Fail(100);
  if (!branch) return trail.Fail(200);
  // emplace does not replace an existing entry, so the first branch stored for a diezele stays. To
  // change it, the entry has to be removed first.
  childrenAndBranch_.emplace(diezele, branch);
  return S_OK;
}

HRESULT QORMfVisuTree::RemoveFromQORDiezeleVoidHTableChildrenAndBranch(const QORBaseUnknown_var& feature) {
  constexpr QORTrail trail{"QORMfVisuTree::RemoveFromQORDiezeleVoidHTableChildrenAndBranch"};
  if (!feature) return trail.Fail(100);
  const std::uint32_t diezele = DiezeleOf(feature);
  if (diezele == 0) return trail.Fail(200);
  const auto entry = childrenAndBranch_.find(diezele);
  if (entry == childrenAndBranch_.end()) return trail.Fail(300);
  // An entry with a null branch is reported and left in the table.
  if (!entry->second) return trail.Fail(400);
  childrenAndBranch_.erase(entry);
  return S_OK;
}

HRESULT QORMfVisuTree::Dump() const {
  constexpr QORTrail trail{"QORMfVisuTree::Dump"};
  if (!mainBranch_) return trail.Fail(100);
  if (FAILED(DumpRecursive(mainBranch_.get()))) return trail.Fail(200);
  return S_OK;
}

HRESULT QORMfVisuTree::DumpRecursive(const QORMfVisuTreeBranch* branch) const {
  constexpr QORTrail trail{"QORMfVisuTree::DumpRecursive"};
  if (!branch) return trail.Fail(100);
  if (FAILED(branch->Dump())) return trail.Fail(200);
  return S_OK;
}
