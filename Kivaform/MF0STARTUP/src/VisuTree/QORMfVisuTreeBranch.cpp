// A branch of a visualization tree: its lists, its sub-branches and the tests that tell whether a feature
// has geometry to draw.

#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranch.h"

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviVisualization.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/src/QORMfVisuTreeTrace.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// A null feature gives identifier 0, and 0 is read as having no identity: such a feature is
// refused as a root, as a sub-branch and as an entry of the lists.
std::uint32_t DiezeleOf(const QORBaseUnknown_var& feature) {
  return feature ? QORZvlGNServices::GetDiezele(feature) : 0;
}

/// The level of non-linear branches: unordered sets get a branch of their own from this level on.
constexpr int kNonLinearBranchLevel = 200;

}  // namespace

// ---- the optimized list

int QORZvrOptimizedList::Insert(const QORBaseUnknown_var& feature) {
  const std::uint32_t diezele = DiezeleOf(feature);
  // The position is claimed before the feature is stored, so Size() is still the index the feature
  // will take: with 3 features held, the new one gets position 3. try_emplace leaves an existing
  // entry alone, so a duplicate returns 0 and keeps its first place.
  if (!diezele || !positions_.try_emplace(diezele, Size()).second) return 0;
  // The two vectors stay parallel: the identifier at an index belongs to the feature at the same
  // index, which Remove relies on to renumber the map.
  features_.push_back(feature);
  diezeles_.push_back(diezele);
  return 1;
}

int QORZvrOptimizedList::Locate(const QORBaseUnknown_var& feature) const {
  return feature ? Locate(DiezeleOf(feature)) : -1;
}

// Position 0 is a valid answer, so callers compare with >= 0 and not with zero. Insert never
// stores identifier 0, so looking it up gives -1.
int QORZvrOptimizedList::Locate(std::uint32_t diezele) const {
  const auto found = positions_.find(diezele);
  return found == positions_.end() ? -1 : found->second;
}

int QORZvrOptimizedList::Remove(const QORBaseUnknown_var& feature) { return feature ? Remove(DiezeleOf(feature)) : 0; }

// Takes the feature out of the map and of both vectors, then renumbers what followed it. With A, B
// and C at 0, 1 and 2, removing B leaves C at index 1, and the loop rewrites its map entry from 2
// to 1. An absent identifier returns 0 and changes nothing.
int QORZvrOptimizedList::Remove(std::uint32_t diezele) {
  const auto found = positions_.find(diezele);
  if (found == positions_.end()) return 0;
  // The position is read before the erase, which invalidates the iterator.
  const int position = found->second;
  positions_.erase(found);
  features_.erase(features_.begin() + position);
  diezeles_.erase(diezeles_.begin() + position);
  // The later features move up one place.
  for (int index = position; index < Size(); ++index) positions_[diezeles_[index]] = index;
  return 1;
}

// The three containers are emptied together: an identifier left in the map would make Insert
// refuse a feature that is no longer held.
void QORZvrOptimizedList::RemoveAll() {
  features_.clear();
  diezeles_.clear();
  positions_.clear();
}

// Positions count from 0 here, unlike those of the sub-branches, which count from 1. A position
// out of range gives a null feature.
QORBaseUnknown_var QORZvrOptimizedList::Object(int position) const {
  return position >= 0 && position < Size() ? features_[position] : QORBaseUnknown_var();
}

std::uint32_t QORZvrOptimizedList::Diezele(int position) const {
  return position >= 0 && position < Size() ? diezeles_[position] : 0;
}

// Adds after whatever the caller's list already holds, so a caller that wants only these features
// empties it first.
void QORZvrOptimizedList::AppendTo(QORListValQORBaseUnknown_var& list) const {
  for (const auto& feature : features_) list.Append(feature);
}

// ---- construction

QORMfVisuTreeBranch::QORMfVisuTreeBranch() { QORMfVisuTreeBranch::InitComputedData(); }

// A null root, or one without an identifier, raises no error: the branch is built without a root,
// and GetRootFeature fails until SetRootFeature supplies one.
QORMfVisuTreeBranch::QORMfVisuTreeBranch(const QORBaseUnknown_var& root) {
  QORMfVisuTreeBranch::InitComputedData();
  const std::uint32_t diezele = DiezeleOf(root);
  if (root && diezele) {
    rootFeature_ = root;
    rootDiezele_ = diezele;
  }
}

// The secondary solids are cleared separately because ResetComputedData leaves that list alone.
QORMfVisuTreeBranch::~QORMfVisuTreeBranch() {
  QORMfVisuTreeBranch::ResetComputedData();
  secondarySolidChildren_.RemoveAll();
}

HRESULT QORMfVisuTreeBranch::GetRootFeature(QORBaseUnknown_var& root) const {
  root = rootFeature_;
  return root ? S_OK : E_FAIL;
}

// The feature and its identifier change together, since GetSubBranch recognises the root by its
// identifier alone. On failure the previous root stays in place.
HRESULT QORMfVisuTreeBranch::SetRootFeature(const QORBaseUnknown_var& root) {
  const std::uint32_t diezele = DiezeleOf(root);
  if (!root || !diezele) return E_FAIL;
  rootFeature_ = root;
  rootDiezele_ = diezele;
  return S_OK;
}

// Keeps a plain pointer and does not pass it on to sub-branches already held. Null is accepted
// here, but ParticipeToResult on a feature and GetResultInView fail as long as there is no tree.
HRESULT QORMfVisuTreeBranch::SetVisuTreeIBelongTo(QORMfVisuTree* tree) {
  tree_ = tree;
  return S_OK;
}

// Puts the branch back to an empty but usable state: everything computed is dropped first, then a
// new table and a new vector are allocated. Without those two, adopting or looking up a sub-branch
// fails.
HRESULT QORMfVisuTreeBranch::InitComputedData() {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::InitComputedData"};
  if (FAILED(ResetComputedData())) return trail.Fail(100);
  subBranchTable_ = std::make_unique<QORDiezeleTagTable>();
  // This is only a starting capacity: the table grows past 50 entries when needed.
  subBranchTable_->reserve(50);
  subBranches_ = std::make_unique<std::vector<std::unique_ptr<QORMfVisuTreeBranch>>>();
  mainSolidsFlag_ = 0;
  // The remembered solid is forgotten together with its flag, so the next GetDrawnSolid computes
  // it again.
  drawnSolid_ = QORBaseUnknown_WR();
  drawnSolidKnown_ = false;
  return S_OK;
}

// Leaves both sub-branch containers null, so InitComputedData must run before the branch can take
// sub-branches again. Destroying a sub-branch destroys its own descendants too, which makes every
// pointer obtained earlier from GetSubBranch for them invalid. The secondary solids are not
// touched.
HRESULT QORMfVisuTreeBranch::ResetComputedData() {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::ResetComputedData"};
  visibleChildren_.RemoveAll();
  if (subBranches_) {
    for (std::unique_ptr<QORMfVisuTreeBranch>& branch : *subBranches_) {
      if (!branch) return trail.Fail(100);
      branch.reset();
    }
    subBranches_.reset();
  }
  subBranchTable_.reset();
  mainSolidChildren_.RemoveAll();
  sketchChildren_.RemoveAll();
  constraintChildren_.RemoveAll();
  return S_OK;
}

// ---- sub-branches

HRESULT QORMfVisuTreeBranch::GetNbSubBranch(int& count) const {
  // A count of 0 with S_OK means no sub-branches, while 0 with E_FAIL means the container itself
  // is not allocated.
  count = subBranches_ ? static_cast<int>(subBranches_->size()) : 0;
  return subBranches_ ? S_OK : E_FAIL;
}

// Positions run from 1 to the number of sub-branches: position 1 reads index 0, and position 0 is
// refused. The returned pointer remains owned by this branch.
HRESULT QORMfVisuTreeBranch::GetSubBranch(int position, QORMfVisuTreeBranch*& branch) const {
  branch = nullptr;
  if (!subBranches_ || position < 1 || position > static_cast<int>(subBranches_->size())) return E_FAIL;
  branch = (*subBranches_)[position - 1].get();
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::GetSubBranch(const QORBaseUnknown_var& feature, QORMfVisuTreeBranch*& branch) const {
  if (!feature) return E_FAIL;
  return GetSubBranch(DiezeleOf(feature), branch);
}

// Looks at this branch, then at its direct sub-branches through the table, then deeper by
// recursion. An identifier found nowhere still gives S_OK and leaves the argument as it was
// passed, so callers set it to null beforehand and test both the status and the pointer.
HRESULT QORMfVisuTreeBranch::GetSubBranch(std::uint32_t diezele, QORMfVisuTreeBranch*& branch) const {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::GetSubBranch"};
  if (!rootFeature_) return trail.Fail(100);
  if (!rootDiezele_) return trail.Fail(200);
  if (!subBranches_) return trail.Fail(300);
  if (!subBranchTable_) return trail.Fail(400);
  if (diezele == rootDiezele_) {
    // The method is const but hands out a modifiable branch, and here that branch is this object
    // itself.
    branch = const_cast<QORMfVisuTreeBranch*>(this);
    return S_OK;
  }
  // The table knows direct sub-branches only and stores positions counted from 1: a stored 3 leads
  // to index 2 of the vector.
  const auto known = subBranchTable_->find(diezele);
  if (known != subBranchTable_->end()) {
    if (known->second >= 1 && known->second <= subBranches_->size()) branch = (*subBranches_)[known->second - 1].get();
    return S_OK;
  }
  // Depth-first search below the direct sub-branches. A sub-branch that fails, for example because
  // it has no root, counts as not containing the feature, and the search goes on with the next
  // one.
  for (const std::unique_ptr<QORMfVisuTreeBranch>& sub : *subBranches_) {
    if (!sub) continue;
    QORMfVisuTreeBranch* found = nullptr;
    if (SUCCEEDED(sub->GetSubBranch(diezele, found)) && found) {
      branch = found;
      return S_OK;
    }
  }
  return S_OK;
}

// Takes ownership of the branch and makes this one its father; on failure the branch is destroyed
// with the parameter. It does not look for an existing entry with the same identifier, so callers
// check the table first.
HRESULT QORMfVisuTreeBranch::AdoptSubBranch(std::unique_ptr<QORMfVisuTreeBranch> branch) {
  if (!branch || !subBranches_ || !subBranchTable_ || !branch->GetRootDiezele()) return E_FAIL;
  branch->SetFatherBranch(this);
  // The identifier is read before the move, after which the local pointer is empty.
  const std::uint32_t diezele = branch->GetRootDiezele();
  subBranches_->push_back(std::move(branch));
  (*subBranchTable_)[diezele] = static_cast<std::uint32_t>(subBranches_->size());
  return S_OK;
}

// Only builds the branch and sets its father. The caller still has to give it the tree and hand it
// to AdoptSubBranch, otherwise GetSubBranch will not find it. An ordered set gets a linear branch,
// any other set a non-linear one if the configuration allows it.
HRESULT QORMfVisuTreeBranch::CreateSubBranch(const QORBaseUnknown_var& feature,
                                             std::unique_ptr<QORMfVisuTreeBranch>& branch) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::CreateSubBranch"};
  branch = nullptr;
  if (!feature) return trail.Fail(100);
  const HRESULT ordered = QORZvrSetServices::IsAnOrderedSet(feature, 0);
  if (FAILED(ordered)) return trail.Fail(200);
  const QORSoftwareConfiguration_var configuration = QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(feature);
  // Without a configuration, non-linear branches are allowed. With one, the level decides: 199
  // ends in failure 300 for an unordered set, 200 is enough to get the branch.
  const bool nonLinearAllowed =
      !configuration ||
      configuration->GetLevel(QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO::Id) >= kNonLinearBranchLevel;
  if (ordered == S_OK) {
    branch = std::make_unique<QORMfVisuTreeBranchLinear>(feature);
    ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranch::CreateSubBranch : Branche lineaire cree pour %s",
                          TraceName(feature).c_str());
  } else if (nonLinearAllowed) {
    branch = std::make_unique<QORMfVisuTreeBranchNonLinear>(feature);
    ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranch::CreateSubBranch : Branche NON lineaire cree pour %s",
                          TraceName(feature).c_str());
  } else {
    return trail.Fail(300);
  }
  branch->SetFatherBranch(this);
  return S_OK;
}

// Can be called repeatedly for the same feature: a direct sub-branch already in the table is kept
// and the call succeeds. Only this branch's own table is consulted, not those of deeper branches.
HRESULT QORMfVisuTreeBranch::CreateSubBranchIfNeeded(const QORBaseUnknown_var& feature) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::CreateSubBranchIfNeeded"};
  if (!feature) return trail.Fail(100);
  if (!subBranchTable_) return trail.Fail(200);
  if (!subBranches_) return trail.Fail(300);
  const std::uint32_t diezele = DiezeleOf(feature);
  if (!diezele) return trail.Fail(400);
  if (subBranchTable_->count(diezele)) return S_OK;
  std::unique_ptr<QORMfVisuTreeBranch> created;
  if (FAILED(CreateSubBranch(feature, created)) || !created) return trail.Fail(500);
  // The tree is set while the pointer is still held here, since the adoption moves it away.
  created->SetVisuTreeIBelongTo(tree_);
  AdoptSubBranch(std::move(created));
  ZvrTraceObject::Trace(kVisuTreeTrace, "Branche cree pour %s, fille de %s", TraceName(feature).c_str(),
                        TraceName(rootFeature_).c_str());
  return S_OK;
}

// ---- lists

HRESULT QORMfVisuTreeBranch::GetVisibleChildren(QORListValQORBaseUnknown_var& children) const {
  visibleChildren_.AppendTo(children);
  return S_OK;
}

// The caller's list is emptied first, so its content is replaced, whereas the visible and
// secondary getters add to what is already there.
HRESULT QORMfVisuTreeBranch::GetMainSolidsChildren(QORListValQORBaseUnknown_var& children) const {
  children.RemoveAll();
  mainSolidChildren_.AppendTo(children);
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::GetSecondarySolidsChildren(QORListValQORBaseUnknown_var& children) const {
  secondarySolidChildren_.AppendTo(children);
  return S_OK;
}

// Replaces the whole list. A null child stops the copy, and the children before it stay inserted.
// Repeated children, or children without an identifier, are skipped without an error because the
// result of Insert is not used.
HRESULT QORMfVisuTreeBranch::SetMainSolidChildren(const QORListValQORBaseUnknown_var& children) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::SetMainSolidChildren"};
  mainSolidChildren_.RemoveAll();
  for (const auto& child : children) {
    if (!child) return trail.Fail(100);
    mainSolidChildren_.Insert(child);
  }
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::AddToVisibleChildren(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::AddToVisibleChildren"};
  if (!child) return trail.Fail(100);
  const std::uint32_t diezele = DiezeleOf(child);
  if (!diezele) return trail.Fail(200);
  // A child that is already visible is a success and keeps its place. The order matters: the
  // linear branch picks the last visualized solid as the drawn one.
  if (visibleChildren_.Locate(diezele) >= 0) return S_OK;
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranch::AddToVisibleChildren : Ajout de %s aux visibles de %s",
                        TraceName(child).c_str(), TraceName(rootFeature_).c_str());
  if (!visibleChildren_.Insert(child)) return trail.Fail(300);
  return S_OK;
}

// Removing a child that is not visible is a failure, whereas the removals from the main solid,
// sketch and constraint lists accept an absent child.
HRESULT QORMfVisuTreeBranch::RemoveFromVisibleChildren(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::RemoveFromVisibleChildren"};
  if (!child) return trail.Fail(100);
  const std::uint32_t diezele = DiezeleOf(child);
  if (!diezele) return trail.Fail(200);
  if (visibleChildren_.Locate(diezele) < 0) return trail.Fail(300);
  if (!visibleChildren_.Remove(diezele)) return trail.Fail(400);
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranch::RemoveFromVisibleChildren de %s pour %s",
                        TraceName(child).c_str(), TraceName(rootFeature_).c_str());
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::AddToMainSolidFeatures(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::AddToMainSolidFeatures"};
  if (!child) return trail.Fail(100);
  if (!DiezeleOf(child)) return trail.Fail(200);
  if (mainSolidChildren_.Locate(child) >= 0) return S_OK;
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranch::AddToMainSolidFeatures : Ajout de %s aux visibles de %s",
                        TraceName(child).c_str(), TraceName(rootFeature_).c_str());
  mainSolidChildren_.Insert(child);
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::RemoveFromMainSolidChildren(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::RemoveFromMainSolidChildren"};
  if (!child) return trail.Fail(100);
  mainSolidChildren_.Remove(child);
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::AddToSecondarySolidFeatures(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::AddToSecondarySolidFeatures"};
  if (!child) return trail.Fail(100);
  if (!DiezeleOf(child)) return trail.Fail(200);
  // A repeated child is refused by the list, but the call still succeeds.
  secondarySolidChildren_.Insert(child);
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::AddSketchChild(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::AddSketchChild"};
  if (!child) return trail.Fail(100);
  if (!DiezeleOf(child)) return trail.Fail(200);
  if (sketchChildren_.Locate(child) >= 0) return S_OK;
  if (!sketchChildren_.Insert(child)) return trail.Fail(300);
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::RemoveFromSketchChildren(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::RemoveFromSketchChildren"};
  if (!child) return trail.Fail(100);
  sketchChildren_.Remove(child);
  return S_OK;
}

// Makes no lookup beforehand, so adding the same constraint twice returns a failure, where
// AddSketchChild would return S_OK.
HRESULT QORMfVisuTreeBranch::AddConstraintChild(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::AddConstraintChild"};
  if (!child) return trail.Fail(100);
  // The list takes a feature once: a second insertion is refused.
  if (!constraintChildren_.Insert(child)) return trail.Fail(300);
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::RemoveFromConstraintChildren(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::RemoveFromConstraintChildren"};
  if (!child) return trail.Fail(100);
  constraintChildren_.Remove(child);
  return S_OK;
}

// Each argument is optional, and a null one is skipped. The first three are pointers to list
// pointers, so both levels are tested before use. The main solids replace the content of their
// list, while the visible children, sketches and constraints are appended.
HRESULT QORMfVisuTreeBranch::GetBranchVisuChildren(QORListValQORBaseUnknown_var** visible,
                                                   QORListValQORBaseUnknown_var** visualized,
                                                   QORListValQORBaseUnknown_var** mainSolids,
                                                   QORListValQORBaseUnknown_var* sketches,
                                                   QORListValQORBaseUnknown_var* constraints) {
  if (visible && *visible) visibleChildren_.AppendTo(**visible);
  if (visualized && *visualized) GetVisualizedChildren(**visualized);
  if (mainSolids && *mainSolids) GetMainSolidsChildren(**mainSolids);
  if (sketches) sketchChildren_.AppendTo(*sketches);
  if (constraints) constraintChildren_.AppendTo(*constraints);
  return S_OK;
}

// Collects what the sub-branches visualize, not what this branch does. With recursive equal to 1
// each sub-branch is followed by its own descendants; with another value only the direct
// sub-branches count.
HRESULT QORMfVisuTreeBranch::GetSubSetVisuChildren(QORListValQORBaseUnknown_var** children, unsigned char& recursive) {
  if (!children || !*children) return E_INVALIDARG;
  if (!subBranches_) return S_OK;
  for (const std::unique_ptr<QORMfVisuTreeBranch>& sub : *subBranches_) {
    if (!sub) continue;
    QORListValQORBaseUnknown_var own;
    sub->GetVisualizedChildren(own);
    (*children)->Append(own);
    if (recursive == 1) sub->GetSubSetVisuChildren(children, recursive);
  }
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::GetDrawnSolid(QORBaseUnknown_var& solid) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::GetDrawnSolid"};
  // The solid is held by a reference that can come back null, so the flag alone is not enough. A
  // branch that has no solid therefore computes again at each call, and S_OK can come with a null
  // solid.
  if (!drawnSolidKnown_ || !drawnSolid_.Get()) {
    if (FAILED(ComputeDrawnSolid())) return trail.Fail(100);
    drawnSolidKnown_ = true;
  }
  solid = drawnSolid_.Get();
  return S_OK;
}

// Gives this branch's solid first, then those of its sub-branches, depth-first. Failing to find
// its own solid does not stop the collection, but a null sub-branch does.
HRESULT QORMfVisuTreeBranch::GetDrawnSolidsInAllBranch(QORListValQORBaseUnknown_var& solids) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::GetDrawnSolidsInAllBranch"};
  QORBaseUnknown_var solid;
  if (SUCCEEDED(GetDrawnSolid(solid)) && solid) solids.Append(solid);
  if (!subBranches_) return S_OK;
  for (const std::unique_ptr<QORMfVisuTreeBranch>& sub : *subBranches_) {
    if (!sub) return trail.Fail(200);
    if (FAILED(sub->GetDrawnSolidsInAllBranch(solids))) return trail.Fail(200);
  }
  return S_OK;
}

// ---- tests on features

HRESULT QORMfVisuTreeBranch::ParticipeToResult(unsigned char& participates) {
  return ParticipeToResult(rootFeature_, participates);
}

// Tells whether a child counts in the result of this branch's root. The question is only put to
// the child when the root is linear; under another root every child participates.
HRESULT QORMfVisuTreeBranch::ParticipeToResult(const QORBaseUnknown_var& child, unsigned char& participates) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::ParticipeToResult"};
  participates = 0;
  if (!child) return trail.Fail(100);
  if (!tree_) return trail.Fail(200);
  if (!rootFeature_) return trail.Fail(250);
  bool linear = false;
  if (FAILED(tree_->IsLinear(rootFeature_, linear))) return trail.Fail(300);
  if (!linear) {
    participates = 1;
    return S_OK;
  }
  const auto delegation = As<QORIZviVisualizationDelegation>(child);
  if (!delegation) {
    participates = 1;
    return S_OK;
  }
  unsigned char own = 0;
  const HRESULT status = delegation->HaveMyOwnBagRep(own);
  // A child that does not implement the question is treated like one without the delegation
  // interface: it participates.
  if (status == E_NOTIMPL) {
    participates = 1;
    return S_OK;
  }
  if (status == E_FAIL) return trail.Fail(400);
  participates = own;
  return S_OK;
}

// Runs the tests one after the other and stops at the first that rules the feature out, with
// canDraw at 0 and S_OK. A failure means that a test could not answer, so canDraw is to be read
// only on success.
HRESULT QORMfVisuTreeBranch::CanDrawGeometry(const QORBaseUnknown_var& feature, unsigned char& canDraw) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::CanDrawGeometry"};
  canDraw = 1;
  if (!feature) return trail.Fail(100);
  unsigned char flag = 0;
  if (FAILED(IsDying(feature, flag))) return trail.Fail(200);
  if (flag) {
    canDraw = 0;
    return S_OK;
  }
  if (FAILED(IsShapeUnresolved(feature, flag))) return trail.Fail(300);
  if (flag) {
    canDraw = 0;
    return S_OK;
  }
  if (FAILED(SolidGeometryOK(feature, flag))) return trail.Fail(400);
  if (!flag) {
    canDraw = 0;
    return S_OK;
  }
  if (FAILED(InTheGeom(feature, flag))) return trail.Fail(500);
  if (!flag) {
    canDraw = 0;
    return S_OK;
  }
  if (FAILED(HasGeometryToDraw(feature, flag))) return trail.Fail(600);
  canDraw = flag;
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::IsShapeUnresolved(const QORBaseUnknown_var& feature, unsigned char& unresolved) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::IsShapeUnresolved"};
  unresolved = 0;
  if (!feature) return trail.Fail(100);
  const auto behavior = As<QORIMf3DBehavior>(feature);
  // Only shapes can be unresolved; other features leave with 0 and S_OK.
  if (!behavior || behavior->IsAShape() != S_OK) return S_OK;
  const auto specification = As<QORISpecObject>(feature);
  if (!specification) return trail.Fail(200);
  unresolved = QORZVUIVisuInternalServices::IsUnresolved(specification.Get()) == 1 ? 1 : 0;
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::SolidGeometryOK(const QORBaseUnknown_var& feature, unsigned char& ok) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::SolidGeometryOK"};
  ok = 1;
  if (!feature) return trail.Fail(100);
  const auto behavior = As<QORIMf3DBehavior>(feature);
  const auto properties = As<QORIMechanicalProperties>(feature);
  // Only an inactive solid can fail this test. Features that are not solids, and solids that are
  // active, are accepted without asking the activity services.
  if (!behavior || behavior->IsASolid() != S_OK || !properties || !properties->IsInactive()) return S_OK;
  unsigned char kept = 0;
  if (FAILED(QORZvrActivityServices::GetSolidDeactivateWithResult(feature, kept))) return trail.Fail(200);
  // An inactive solid still passes when the activity services report that it was deactivated with
  // its result.
  if (!kept) ok = 0;
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::InTheGeom(const QORBaseUnknown_var& feature, unsigned char& inTheGeom) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::InTheGeom"};
  inTheGeom = 1;
  if (!feature) return trail.Fail(100);
  // No feature of this system answers the geometry-membership interface: every feature is in the geometry.
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::IsDying(const QORBaseUnknown_var& feature, unsigned char& dying) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::IsDying"};
  dying = 0;
  if (!feature) return trail.Fail(100);
  // The host's visualization-life interface has no dying test: no feature is dying for the trees.
  return S_OK;
}

// The tree is required because it supplies the view. A feature without the view-result interface,
// or without a result in that view, gives S_OK and a null result.
HRESULT QORMfVisuTreeBranch::GetResultInView(const QORBaseUnknown_var& feature, QORBaseUnknown_var& result) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::GetResultInView"};
  result = nullptr;
  if (!feature) return trail.Fail(100);
  if (!tree_) return trail.Fail(200);
  if (const auto viewResult = As<QORIMfViewResult>(feature)) {
    const QORISpecObject_var inView = viewResult->GetResultInView(tree_->GetView());
    if (inView) result = QORBaseUnknown_var(inView->Identity());
  }
  return S_OK;
}

HRESULT QORMfVisuTreeBranch::HasGeometryToDraw(const QORBaseUnknown_var& feature, unsigned char& hasGeometry) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::HasGeometryToDraw"};
  hasGeometry = 0;
  QORBaseUnknown_var result;
  if (FAILED(GetResultInView(feature, result))) return trail.Fail(200);
  const auto specification = As<QORISpecObject>(result);
  // A null result ends here, so a feature without a result in the view is reported as a failure
  // and not as having no geometry. CanDrawGeometry passes that failure on as 600.
  if (!specification) return trail.Fail(300);
  const std::unique_ptr<QORListValQORBaseUnknown_var> geometry = specification->GetImplementationValue("QORGeometry");
  // A list that exists decides the answer even when it is empty; the body is consulted only when
  // there is no list.
  if (geometry) {
    hasGeometry = geometry->IsEmpty() ? 0 : 1;
    return S_OK;
  }
  // Features that keep no geometry values hold their geometry as the body of their result.
  const auto element = As<QORIGeometricalElement>(result);
  hasGeometry = element && element->GetBodyResult() ? 1 : 0;
  return S_OK;
}

// Asks the father for its visualized children and looks for this branch's root among them by
// identifier. A branch without a father cannot answer and fails.
HRESULT QORMfVisuTreeBranch::IAmIVisualized(unsigned char& visualized) {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::IAmIVisualized"};
  visualized = 0;
  if (!father_) return trail.Fail(100);
  QORListValQORBaseUnknown_var shown;
  if (FAILED(father_->GetVisualizedChildren(shown))) return trail.Fail(200);
  for (const auto& child : shown)
    if (DiezeleOf(child) == rootDiezele_) visualized = 1;
  return S_OK;
}

// Errors are kept in a status instead of returning at once, so that each of the two TraceMeIn
// calls is matched by its TraceMeOut and the trace nesting stays balanced. The sub-branches are
// dumped recursively, inside the block of their father.
HRESULT QORMfVisuTreeBranch::Dump() const {
  constexpr QORTrail trail{"QORMfVisuTreeBranch::Dump"};
  ZvrTraceObject::TraceMeIn(kVisuTreeTrace, "Branche du tool %s", TraceName(rootFeature_).c_str());
  ZvrTraceObject::TraceMeIn(kVisuTreeTrace, "Visible features :");
  HRESULT status = S_OK;
  for (int index = 0; index < visibleChildren_.Size() && status == S_OK; ++index) {
    const QORBaseUnknown_var child = visibleChildren_.Object(index);
    if (!child)
      status = trail.Fail(200);
    else
      ZvrTraceObject::Trace(kVisuTreeTrace, "%s", TraceName(child).c_str());
  }
  ZvrTraceObject::TraceMeOut(kVisuTreeTrace, "");
  if (status == S_OK && !subBranches_) status = trail.Fail(300);
  if (status == S_OK)
    for (const std::unique_ptr<QORMfVisuTreeBranch>& sub : *subBranches_) {
      if (!sub) {
        status = trail.Fail(400);
        break;
      }
      if (FAILED(sub->Dump())) {
        status = trail.Fail(500);
        break;
      }
    }
  ZvrTraceObject::TraceMeOut(kVisuTreeTrace, "");
  return status;
}
