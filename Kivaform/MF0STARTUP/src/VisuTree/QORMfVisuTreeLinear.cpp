// The build of an ordered body's visualization tree and its table of features not to draw.

#include "Kivaform/MF0STARTUP/QORMfVisuTreeLinear.h"

#include <memory>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Modeler/Visualization/QORIDimGraphicalAnnotation.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/src/QORMfVisuTreeTrace.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// A null feature yields 0, so two null handles compare equal by diezele. The comparisons below
// that could meet a null on either side test the handle first, as BuildVisuTree's walk does with
// stopChild.
std::uint32_t DiezeleOf(const QORBaseUnknown_var& feature) {
  return feature ? QORZvlGNServices::GetDiezele(feature) : 0;
}

// The implementation pointer serves as the key in beforeCurrent_ and hiddenByFeature_, so two
// handles on the same implementation count as one feature there.
QORBaseUnknown* ImplOf(const QORBaseUnknown_var& feature) { return feature ? feature->GetImpl(0) : nullptr; }

}  // namespace

// The removal table exists from construction on, because features can be recorded in it as soon as
// the walk starts. Methods that touch it still test the pointer and fail if it is gone.
QORMfVisuTreeLinear::QORMfVisuTreeLinear() : featuresToRemove_(std::make_unique<QORZvrOptimizedList>()) {
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeLinear::QORMfVisuTreeLinear");
}

QORMfVisuTreeLinear::~QORMfVisuTreeLinear() {
  featuresToRemove_->RemoveAll();
  beforeCurrent_.clear();
  hiddenByFeature_.clear();
}

// A null root is refused before anything changes, so the previous branch survives a bad call.
// Otherwise the child-to-branch table is emptied first: it holds raw pointers such as
// mainBranch_.get(), and the assignment that follows destroys the branch they point to.
HRESULT QORMfVisuTreeLinear::SetMainBranch(const QORBaseUnknown_var& root) {
  if (!root) return E_INVALIDARG;
  childrenAndBranch_.clear();
  mainBranch_ = std::make_unique<QORMfVisuTreeBranchLinear>(root);
  mainBranch_->SetVisuTreeIBelongTo(this);
  return S_OK;
}

// Runs in a fixed order: reset the walk state, refuse a body that is not linear, let the base
// class build the tree, then turn what the walk collected in hiddenByFeature_ into table entries.
// The last step needs the finished branches, so it is skipped when the build fails.
HRESULT QORMfVisuTreeLinear::BuildVisuTree() {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::BuildVisuTree"};
  // These two flags and the three containers are shared by all nested levels of the walk. Values
  // left from an earlier build would make the first children look already processed or placed
  // after the current feature.
  afterCurrent_ = 0;
  currentReached_ = 0;
  processedChildren_.RemoveAll();
  beforeCurrent_.clear();
  hiddenByFeature_.clear();
  bool linear = false;
  if (FAILED(IsLinear(rootFeature_.Get(), linear))) return trail.Fail(100);
  if (!linear) return trail.Fail(200);
  const HRESULT built = QORMfVisuTree::BuildVisuTree();
  const HRESULT listed = SUCCEEDED(built) ? BuildListOfFeatureToRemoveFromVisualization() : S_OK;
  // Emptied before either result is tested, so the failing paths release the processed children as
  // well.
  processedChildren_.RemoveAll();
  if (FAILED(built)) return trail.Fail(300);
  if (FAILED(listed)) return trail.Fail(400);
  return S_OK;
}

// Walks the children of one set in order and hands each to ManageChildBranch, which calls back
// here for a nested set. Because currentReached_ and afterCurrent_ are members, reaching the
// current feature inside a nested set also changes how the outer levels treat their remaining
// children.
HRESULT QORMfVisuTreeLinear::GetAllVisualizedObjectUnderRootAndSubSet(const QORBaseUnknown_var& root,
                                                                      const QORBaseUnknown_var& current,
                                                                      QORMfVisuTreeBranch* branch) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::GetAllVisualizedObjectUnderRootAndSubSet"};
  ZvrTraceObject::TraceMeIn(kVisuTreeTrace, "QORMfVisuTreeLinear::GetAllVisualizedObjectUnderRootAndSubSet for %s",
                            TraceName(root).c_str());
  // The destructor closes the trace opened above on every return path, early failures included. A
  // new return needs no trace call of its own.
  struct Closer {
    ~Closer() { ZvrTraceObject::TraceMeOut(kVisuTreeTrace, ""); }
  } closer;
  if (!root) return trail.Fail(100);
  if (!current) return trail.Fail(200);
  if (!branch) return trail.Fail(300);
  if (!services_) return trail.Fail(400);
  if (!rootFeature_.Get()) return trail.Fail(500);

  // Bit 0x04 counts only when 0x08 is clear and this root is a solid set, so the answer can differ
  // between nested levels. With 0x0C the mode is off, yet selectCurrent is still true through
  // 0x08. ComputeOptions repeats this test and has to stay in step.
  const bool solidSetMode =
      !(buildOption_ & 0x08) && (buildOption_ & 0x04) && QORZvrSetServices::IsASolidSet(root) == S_OK;
  const bool selectCurrent = (buildOption_ & 0x08) || solidSetMode;
  QORListValQORBaseUnknown_var children;
  if (FAILED(ComputeVisibleChildren(root, children))) return trail.Fail(600);

  // Stays null unless 0x02 or 0x40 is set. With no stop child the loop cannot mark the current
  // feature as reached, so the children are all handled as if they came before it.
  QORBaseUnknown_var stopChild;
  if (buildOption_ & (0x02 | 0x40)) {
    if (FAILED(services_->CheckCurrentInLinearBody(current, stopChild, root, &children, view_))) return trail.Fail(900);
    if (selectCurrent) {
      unsigned char canBeVisualized = 1;
      if (FAILED(services_->SelectCurrentBodyChildren(root, current, &children, solidSetMode ? 1 : 0, view_,
                                                      canBeVisualized)))
        return trail.Fail(1000);
      // A body that cannot be visualized is a normal outcome: the level ends with S_OK and adds no
      // children. The missing stop child is tested only after this, so that such a body is not
      // reported as failure 1100.
      if (!canBeVisualized) {
        ZvrTraceObject::Trace(kVisuTreeTrace,
                              "QORIZviServicesForVisu::SelectCurrentBodyChildren nous rend canBeVisualized==FALSE. On "
                              "arrete la construction du visu tree");
        return S_OK;
      }
    }
    if (!stopChild) return trail.Fail(1100);
  }

  // Lists count from 1. With children A, B, C and stop child B, both A and B are handled as before
  // the current feature, since currentReached_ is set only after B is done. C is the first to see
  // it set.
  for (int position = 1; position <= children.Size(); ++position) {
    const QORBaseUnknown_var child = children[position];
    if (!child) return trail.Fail(1200);
    ZvrTraceObject::Trace(kVisuTreeTrace, "Child proceed : %s", TraceName(child).c_str());
    // The table spans all levels, so a child met once before the current feature is not handled
    // again when another set also lists it.
    if (processedChildren_.Locate(child) >= 0) continue;
    // Three cases: before the current feature, the child is recorded and handled. Past it without
    // 0x10, the rest of this level goes to AddRemainingChildren and the loop ends. Past it with
    // 0x10, the walk goes on with afterCurrent_ raised, which makes ManageChildBranch and
    // ComputeFeatureToRemove apply their stricter rules.
    if (!currentReached_) {
      processedChildren_.Insert(child);
    } else if (!(buildOption_ & 0x10)) {
      return AddRemainingChildren(children, position, branch);
    } else {
      afterCurrent_ = 1;
    }
    QORBaseUnknown_var visualization;
    // A child with no visualization, or one whose branch handling fails, is passed over and the
    // loop continues. The stop test compares the child itself, not its visualization, because
    // stopChild was looked up against the children list.
    if (SUCCEEDED(GetVisualization(child, visualization)) && visualization &&
        SUCCEEDED(ManageChildBranch(visualization, current, branch)) && stopChild &&
        DiezeleOf(child) == DiezeleOf(stopChild))
      currentReached_ = 1;
  }
  return S_OK;
}

// Finishes a level once the current feature is passed and 0x10 is clear. The children are only
// listed as visible children of the tree, and nothing but dimension annotations enters the branch.
// With five children and the stop child second, it covers positions 3 to 5. It uses the caller's
// trail name, so its codes 1400 to 1600 continue the caller's series.
HRESULT QORMfVisuTreeLinear::AddRemainingChildren(const QORListValQORBaseUnknown_var& children, int from,
                                                  QORMfVisuTreeBranch* branch) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::GetAllVisualizedObjectUnderRootAndSubSet"};
  for (int position = from; position <= children.Size(); ++position) {
    const QORBaseUnknown_var child = children[position];
    if (!child) return trail.Fail(1400);
    if (processedChildren_.Locate(child) >= 0) continue;
    if (FAILED(AddInAllVisibleChildren(child, -1))) return trail.Fail(1500);
    if (As<QORIDimGraphicalAnnotation>(child) && FAILED(branch->AddConstraintChild(child))) return trail.Fail(1600);
  }
  return S_OK;
}

// Places one child in the branch, then either descends into it as a set or works out which inputs
// it hides. What happens depends on afterCurrent_ and currentReached_, so the same child can be
// treated differently according to how far the walk has got.
HRESULT QORMfVisuTreeLinear::ManageChildBranch(const QORBaseUnknown_var& child, const QORBaseUnknown_var& current,
                                               QORMfVisuTreeBranch* branch) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::ManageChildBranch"};
  if (!child) return trail.Fail(100);
  if (!current) return trail.Fail(200);
  if (!branch) return trail.Fail(300);
  unsigned char participates = 1;
  if (FAILED(branch->ParticipeToResult(child, participates))) return trail.Fail(400);

  // Stays 0 when the child is not added, so a solid left out past the current feature takes the
  // non-set path below and still has its inputs examined.
  unsigned char isSet = 0;
  bool added = false;
  if (afterCurrent_) {
    const HRESULT set = QORZvrSetServices::IsASet(child);
    if (FAILED(set)) return trail.Fail(500);
    // Past the current feature a solid that is not a set is kept out of the branch, while sets and
    // non-solid features still go in.
    if (set == S_OK || !IsASolid(child)) {
      if (FAILED(branch->AddChild(child, isSet, -1))) return trail.Fail(600);
      added = true;
    }
  } else {
    if (FAILED(branch->AddChild(child, isSet, -1))) return trail.Fail(700);
    added = true;
  }
  // Must come before the descent into a nested set, which may raise currentReached_. The set
  // holding the current feature is therefore still recorded as standing before it.
  if (added && !currentReached_) beforeCurrent_.insert(ImplOf(child));

  // A child that takes no part in the result stays known to the tree and the branch but goes into
  // the removal table, so it is not drawn. ChangeCurrentFeatureForward relies on this: it takes
  // only participating children back out of the table.
  if (!participates) {
    if (FAILED(AddInAllVisibleChildren(child, -1)) || FAILED(branch->AddToVisibleChildren(child)) ||
        FAILED(AddInTableOfFeatureToRemoveFromVisualization(child)))
      return trail.Fail(750);
    ZvrTraceObject::Trace(kVisuTreeTrace,
                          "Child %s n a pas de rep. On n appelle pas GetAllVisualizedObjectUnderRootAndSubSet. Ses "
                          "enfants seront traites par son visu parent.",
                          TraceName(child).c_str());
    return S_OK;
  }

  // The walk restarts from the root feature held by the sub-branch rather than from the child
  // handle, and with the same current feature, so the stop child is looked up again among the
  // nested children.
  if (isSet) {
    QORMfVisuTreeBranch* sub = nullptr;
    if (FAILED(branch->GetSubBranch(child, sub))) return trail.Fail(800);
    if (!sub) return trail.Fail(900);
    QORBaseUnknown_var subRoot;
    if (FAILED(sub->GetRootFeature(subRoot))) return trail.Fail(1000);
    if (FAILED(GetAllVisualizedObjectUnderRootAndSubSet(subRoot, current, sub))) return trail.Fail(1100);
  } else {
    // Any of 0x02, 0x10 or 0x40 selects the mode that distinguishes features before and after the
    // current one. The failure code shows which mode was active: 1200 with it, 1300 without.
    const unsigned char mode = (buildOption_ & (0x10 | 0x02 | 0x40)) ? 1 : 0;
    if (FAILED(ComputeFeatureToRemove(child, mode, nullptr))) return trail.Fail(mode ? 1200 : 1300);
  }

  // Sketches are registered on the main branch even when found in a nested set, and the
  // child-to-branch table maps their diezele to the main branch to match.
  if (As<QORISketch>(child)) {
    if (!mainBranch_) return trail.Fail(1400);
    if (FAILED(mainBranch_->AddSketchChild(child))) return trail.Fail(1500);
    if (FAILED(AddInQORDiezeleVoidHTableChildrenAndBranch(DiezeleOf(child), mainBranch_.get())))
      return trail.Fail(1600);
  }
  if (As<QORIDimGraphicalAnnotation>(child) && FAILED(branch->AddConstraintChild(child))) return trail.Fail(1700);
  return S_OK;
}

// The diezele finds the entry and the identity tag confirms it, so another object with the same
// diezele is not taken for this one. A null feature or a missing table counts as not visible.
bool QORMfVisuTreeLinear::IsTreeVisibleChild(const QORBaseUnknown_var& feature) const {
  if (!feature || !visibleChildrenTable_) return false;
  const auto entry = visibleChildrenTable_->find(DiezeleOf(feature));
  return entry != visibleChildrenTable_->end() && entry->second == IdentityTag(feature);
}

// Decides what a feature hides. With afterCurrentMode 0, each input visible in the tree goes into
// the removal table. With mode 1 before the current feature the same happens, and the input also
// leaves beforeCurrent_, which thus holds only the features still unhidden at the current one.
// Past the current feature the choice may turn round, and the feature itself gets hidden.
HRESULT QORMfVisuTreeLinear::ComputeFeatureToRemove(const QORBaseUnknown_var& feature, unsigned char afterCurrentMode,
                                                    QORListValQORBaseUnknown_var* out) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::ComputeFeatureToRemove"};
  if (!feature) return trail.Fail(100);
  if (!As<QORISpecObject>(feature)) return trail.Fail(200);
  if (!services_) return trail.Fail(300);
  QORListValQORBaseUnknown_var hidden;
  if (FAILED(services_->FindInputsToRemoveFromVisualization(feature, hidden, (buildOption_ & 0x40) ? 1 : 0)))
    return trail.Fail(400);
  bool first = true;
  // The position is added to the failure code to tell which input failed: the third gives 1003 in
  // mode 0 and 503 in mode 1.
  for (int position = 1; position <= hidden.Size(); ++position) {
    const QORBaseUnknown_var element = hidden[position];
    if (!IsTreeVisibleChild(element)) continue;
    if (!afterCurrentMode) {
      if (FAILED(AddInTableOfFeatureToRemoveFromVisualization(element))) return trail.Fail(1000 + position);
    } else if (!afterCurrent_) {
      if (FAILED(AddInTableOfFeatureToRemoveFromVisualization(element))) return trail.Fail(500 + position);
      first = false;
      beforeCurrent_.erase(ImplOf(element));
    } else if (first) {
      QORBaseUnknown* implementation = ImplOf(element);
      if (!hiddenByFeature_.count(implementation) && !beforeCurrent_.count(implementation)) {
        if (FAILED(AddInTableOfFeatureToRemoveFromVisualization(element))) return trail.Fail(500 + position);
      } else {
        hiddenByFeature_.emplace(ImplOf(feature), feature);
        first = false;
      }
    }
  }
  // The caller receives the whole list, including inputs that IsTreeVisibleChild rejected.
  // ChangeCurrentFeatureBackward filters it against its own lists.
  if (out) out->Append(hidden);
  return S_OK;
}

// Completes the removal table after the walk. Features held back in hiddenByFeature_ go in first,
// then each visualized child drawn through another feature is swapped: the drawn one leaves the
// table and the child enters it. In this order the swap has the last word on the drawn feature.
HRESULT QORMfVisuTreeLinear::BuildListOfFeatureToRemoveFromVisualization() {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::BuildListOfFeatureToRemoveFromVisualization"};
  if (!mainBranch_) return trail.Fail(100);
  int position = 0;
  for (const auto& [implementation, feature] : hiddenByFeature_) {
    ++position;
    if (FAILED(AddInTableOfFeatureToRemoveFromVisualization(feature))) return trail.Fail(200 + position);
  }
  QORListValQORBaseUnknown_var visualized;
  if (FAILED(GetVisualizedChildrenInAllBranch(visualized))) return trail.Fail(300);
  auto* linear = dynamic_cast<QORMfVisuTreeBranchLinear*>(mainBranch_.get());
  for (position = 1; position <= visualized.Size(); ++position) {
    const QORBaseUnknown_var child = visualized[position];
    // Starting from the child itself means that a branch that is not linear, or a lookup that
    // leaves drawn untouched, ends in the continue below with no swap.
    QORBaseUnknown_var drawn = child;
    if (linear) linear->GetFeatureToBeDrawn(child, drawn);
    if (!drawn || DiezeleOf(drawn) == DiezeleOf(child)) continue;
    if (!featuresToRemove_) {
      trail.Leave(100);
      return trail.Fail(400 + position);
    }
    featuresToRemove_->Remove(drawn);
    if (FAILED(AddInTableOfFeatureToRemoveFromVisualization(child))) return trail.Fail(500 + position);
  }
  return S_OK;
}

// Makes the child visible in its own branch and, when isMainSolid is exactly 1, also lists it
// among the main solid features of that branch and of the branch of its solid root.
HRESULT QORMfVisuTreeLinear::AddChildToVisuParent(const QORBaseUnknown_var& child, unsigned char isMainSolid) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::AddChildToVisuParent"};
  if (!child) return trail.Fail(100);
  QORMfVisuTreeBranch* branch = nullptr;
  if (FAILED(GetBranchOfFeature(child, branch))) return trail.Fail(200);
  if (!branch) return trail.Fail(300);
  if (FAILED(branch->AddToVisibleChildren(child))) return trail.Fail(400);
  if (isMainSolid != 1) return S_OK;
  QORBaseUnknown_var root;
  // The root is not used further. The call serves as a check, so no main solid is recorded on a
  // branch that cannot supply its root.
  if (FAILED(branch->GetRootFeature(root))) return trail.Fail(500);
  if (FAILED(branch->AddToMainSolidFeatures(child))) return trail.Fail(600);
  QORMfVisuTreeBranch* solidBranch = nullptr;
  GetTopSoliBranch(child, solidBranch);
  // GetTopSoliBranch returns S_OK even when it finds nothing, so the pointer is what to test.
  // Comparing it with branch avoids adding the child twice to the same one.
  if (solidBranch && solidBranch != branch && FAILED(solidBranch->AddToMainSolidFeatures(child)))
    return trail.Fail(800);
  return S_OK;
}

HRESULT QORMfVisuTreeLinear::GetVisuParentLocal(const QORBaseUnknown_var& feature, QORBaseUnknown_var& parent) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::GetVisuParentLocal"};
  parent = nullptr;
  if (!feature) return trail.Fail(100);
  const QORBaseUnknown_var root = rootFeature_.Get();
  if (!root) return trail.Fail(200);
  // Unless 0x80 is set, a shape gets the root as its parent directly, however deeply it is nested.
  // Everything else goes through the base class search.
  if (!(buildOption_ & 0x80)) {
    const auto behavior = As<QORIMf3DBehavior>(feature);
    if (behavior && SUCCEEDED(behavior->IsAShape())) {
      parent = root;
      return S_OK;
    }
  }
  if (FAILED(QORMfVisuTree::GetVisuParentLocal(feature, parent))) return trail.Fail(300);
  return S_OK;
}

// The pointer handed out still belongs to the tree. Callers must not delete it or keep it after
// the tree is destroyed.
HRESULT QORMfVisuTreeLinear::GetTableOfFeatureToRemoveFromVisualization(QORZvrOptimizedList*& table) const {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::GetTableOfFeatureToRemoveFromVisualization"};
  table = featuresToRemove_.get();
  if (!table) return trail.Fail(100);
  return S_OK;
}

HRESULT QORMfVisuTreeLinear::AddInTableOfFeatureToRemoveFromVisualization(const QORBaseUnknown_var& feature) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::AddInTableOfFeatureToRemoveFromVisualization"};
  if (!featuresToRemove_) return trail.Fail(100);
  // Locate is negative for an absent feature and 0 is a valid index, so the test must be below
  // zero. Adding the same feature again changes nothing and succeeds.
  if (featuresToRemove_->Locate(feature) < 0) featuresToRemove_->Insert(feature);
  return S_OK;
}

HRESULT QORMfVisuTreeLinear::RemoveFromTableOfFeatureToRemoveFromVisualization(std::uint32_t diezele) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::RemoveFromTableOfFeatureToRemoveFromVisualization"};
  if (!featuresToRemove_) return trail.Fail(100);
  featuresToRemove_->Remove(diezele);
  return S_OK;
}

HRESULT QORMfVisuTreeLinear::ExistSolidSubBranch(unsigned char& exists) const {
  exists = solidBranch_;
  return S_OK;
}

HRESULT QORMfVisuTreeLinear::SetSolidBranchExistance(unsigned char& exists) {
  solidBranch_ = exists;
  return S_OK;
}

// Returns S_OK in every case, with branch left null if there is no feature, main branch or solid
// root. Callers have to look at the pointer, not the status.
HRESULT QORMfVisuTreeLinear::GetTopSoliBranch(const QORBaseUnknown_var& feature, QORMfVisuTreeBranch*& branch) const {
  branch = nullptr;
  if (!feature || !mainBranch_) return S_OK;
  const QORBaseUnknown_var solidRoot = QORZvlSetServices::GetSolidRoot(feature);
  if (solidRoot) mainBranch_->GetSubBranch(solidRoot, branch);
  return S_OK;
}

// Spreads the option bits over seven flags, all zeroed first so that they are defined even when
// the root is missing. On a solid set, 0x14 gives o2, o3 and o4, whereas 0x0C gives only o3. 0x40
// alone gives o1, o6 and o7.
HRESULT QORMfVisuTreeLinear::ComputeOptions(unsigned char& o1, unsigned char& o2, unsigned char& o3, unsigned char& o4,
                                            unsigned char& o5, unsigned char& o6, unsigned char& o7) const {
  o1 = o2 = o3 = o4 = o5 = o6 = o7 = 0;
  const QORBaseUnknown_var root = rootFeature_.Get();
  if (!root) return E_FAIL;
  o1 = (buildOption_ & 0x02) ? 1 : 0;
  o3 = (buildOption_ & 0x08) ? 1 : 0;
  if (!(buildOption_ & 0x08) && (buildOption_ & 0x04) && QORZvrSetServices::IsASolidSet(root) == S_OK) o3 = o2 = 1;
  o4 = (buildOption_ & 0x10) ? 1 : 0;
  o5 = (buildOption_ & 0x20) ? 1 : 0;
  if (buildOption_ & 0x40) o1 = o6 = o7 = 1;
  return S_OK;
}

HRESULT QORMfVisuTreeLinear::GetFeaturesToAddAndRemove(const QORBaseUnknown_var& feature,
                                                       QORListValQORBaseUnknown_var& toAdd,
                                                       QORListValQORBaseUnknown_var& toRemove) const {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::GetFeaturesToAddAndRemove"};
  if (!feature) return trail.Fail(100);
  QORMfVisuTreeBranch* branch = nullptr;
  if (FAILED(GetBranch(feature, branch))) return trail.Fail(200);
  auto* linear = dynamic_cast<QORMfVisuTreeBranchLinear*>(branch);
  if (!linear) return trail.Fail(300);
  return linear->GetFeaturesToAddAndRemove(toAdd, toRemove);
}

// Gives null both when no branch is found and when the branch is of another kind, so callers need
// a single test.
QORMfVisuTreeBranchLinear* QORMfVisuTreeLinear::LinearBranchOf(const QORBaseUnknown_var& body) const {
  QORMfVisuTreeBranch* branch = nullptr;
  if (FAILED(GetBranch(body, branch))) return nullptr;
  return dynamic_cast<QORMfVisuTreeBranchLinear*>(branch);
}

HRESULT QORMfVisuTreeLinear::ModifyGeomInLinearBody(const QORBaseUnknown_var& body, const QORBaseUnknown_var& feature,
                                                    QORListValQORBaseUnknown_var& toAdd,
                                                    QORListValQORBaseUnknown_var& toRemove) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::ModifyGeomInLinearBody"};
  if (!body || !feature) return trail.Fail(100, E_INVALIDARG);
  if (!featuresToRemove_) return trail.Fail(150);
  // A feature in the removal table is not drawn, so a change to its geometry leaves the display
  // alone: the call succeeds with both lists untouched. RemoveInLinearBody has no such shortcut
  // and passes hidden features on to the branch as well.
  if (featuresToRemove_->Locate(feature) >= 0) return S_OK;
  if (!mainBranch_) return trail.Fail(300);
  QORMfVisuTreeBranchLinear* branch = LinearBranchOf(body);
  if (!branch) return trail.Fail(400);
  if (FAILED(branch->ModifyGeomInLinearBody(feature, toAdd, toRemove))) return trail.Fail(500);
  return S_OK;
}

HRESULT QORMfVisuTreeLinear::RemoveInLinearBody(const QORBaseUnknown_var& body, const QORBaseUnknown_var& feature,
                                                QORListValQORBaseUnknown_var& toAdd,
                                                QORListValQORBaseUnknown_var& toRemove) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::RemoveInLinearBody"};
  if (!body || !feature) return trail.Fail(100, E_INVALIDARG);
  if (!mainBranch_) return trail.Fail(300);
  QORMfVisuTreeBranchLinear* branch = LinearBranchOf(body);
  if (!branch) return trail.Fail(400);
  if (FAILED(branch->RemoveInLinearBody(feature, toAdd, toRemove))) return trail.Fail(500);
  return S_OK;
}

namespace {

// Positions count from 1. A null list or a position out of range gives a null handle, which
// callers turn into a failure or skip.
QORBaseUnknown_var ChildAt(const QORListValQORBaseUnknown_var* children, int position) {
  if (!children || position < 1 || position > children->Size()) return QORBaseUnknown_var();
  return (*children)[position];
}

// Copies a list into a table for membership tests. The index base changes with it: lists are read
// from 1, the table from 0.
QORZvrOptimizedList Indexed(const QORListValQORBaseUnknown_var& list) {
  QORZvrOptimizedList indexed;
  for (const auto& element : list) indexed.Insert(element);
  return indexed;
}

}  // namespace

// Moves the current feature later in the list. The steps between are added to the main branch,
// then the visualized children are compared with oldVisualized, which must have been gathered
// before this call because the branch changes here. The difference updates the removal table and
// is stored on the main branch.
HRESULT QORMfVisuTreeLinear::ChangeCurrentFeatureForward(const QORListValQORBaseUnknown_var* children, int from, int to,
                                                         const QORListValQORBaseUnknown_var& oldVisualized) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::ChangeCurrentFeatureForward"};
  auto* main = dynamic_cast<QORMfVisuTreeBranchLinear*>(mainBranch_.get());
  if (!main) return trail.Fail(50);
  const QORBaseUnknown_var oldCurrent = ChildAt(children, from);
  if (!oldCurrent) return trail.Fail(100);
  const QORBaseUnknown_var newCurrent = ChildAt(children, to);
  if (!newCurrent) return trail.Fail(200);

  QORBaseUnknown_var drawn;
  if (SUCCEEDED(main->GetFeatureToBeDrawn(oldCurrent, drawn)) && drawn && DiezeleOf(drawn) != DiezeleOf(oldCurrent) &&
      FAILED(AddInTableOfFeatureToRemoveFromVisualization(drawn)))
    return trail.Fail(300);
  if (SUCCEEDED(main->GetFeatureToBeDrawn(newCurrent, drawn)) && drawn && DiezeleOf(drawn) != DiezeleOf(newCurrent) &&
      FAILED(RemoveFromTableOfFeatureToRemoveFromVisualization(DiezeleOf(drawn))))
    return trail.Fail(400);

  // Going from 3 to 5 handles positions 4 and 5. Each participating child leaves the removal table
  // right after its own handling, and a later one can put it back: 4 is released, then 5 may hide
  // it as an input. Running the loop in another order would give a different table.
  for (int position = from + 1; position <= to; ++position) {
    const QORBaseUnknown_var child = ChildAt(children, position);
    if (!child || FAILED(ManageChildBranch(child, newCurrent, mainBranch_.get()))) continue;
    unsigned char participates = 1;
    if (FAILED(mainBranch_->ParticipeToResult(child, participates))) return trail.Fail(500 + position);
    if (participates && FAILED(RemoveFromTableOfFeatureToRemoveFromVisualization(DiezeleOf(child))))
      return trail.Fail(600 + position);
  }

  QORListValQORBaseUnknown_var toAdd, toRemove;
  const HRESULT sorted = SortVisualizedChange(oldVisualized, toAdd, toRemove);
  // Returned as it is, because the helper has already recorded its failure under this method's
  // trail name.
  if (FAILED(sorted)) return sorted;
  if (!featuresToRemove_) return trail.Fail(1100);
  for (const auto& feature : toAdd) featuresToRemove_->Remove(feature);
  for (const auto& feature : toRemove)
    if (FAILED(AddInTableOfFeatureToRemoveFromVisualization(feature))) return trail.Fail(1200);
  if (FAILED(main->ComputeDrawnSolid())) return trail.Fail(1300);
  return main->SetFeaturesToAddAndRemove(toAdd, toRemove);
}

// Walks the old list followed by the new one and sorts each object once by where it appears. With
// old A, B and new B, C, A goes to toRemove, C to toAdd, and B to neither. Results are appended,
// so the caller passes empty lists.
HRESULT QORMfVisuTreeLinear::SortVisualizedChange(const QORListValQORBaseUnknown_var& oldVisualized,
                                                  QORListValQORBaseUnknown_var& toAdd,
                                                  QORListValQORBaseUnknown_var& toRemove) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::ChangeCurrentFeatureForward"};
  QORListValQORBaseUnknown_var newVisualized;
  if (FAILED(GetVisualizedChildrenInAllBranch(newVisualized))) return trail.Fail(700);
  const QORZvrOptimizedList before = Indexed(oldVisualized);
  const QORZvrOptimizedList after = Indexed(newVisualized);
  QORZvrOptimizedList seen;
  QORListValQORBaseUnknown_var all(oldVisualized);
  all.Append(newVisualized);
  for (int index = 1; index <= all.Size(); ++index) {
    const QORBaseUnknown_var object = all[index];
    if (!object) return trail.Fail(700 + index);
    // Insert reports false for an object already seen, which keeps one present in both lists, or
    // repeated in either, from being sorted twice.
    if (!seen.Insert(object)) continue;
    const bool wasShown = before.Locate(object) >= 0;
    const bool isShown = after.Locate(object) >= 0;
    if (isShown && !wasShown) toAdd.Append(object);
    if (wasShown && !isShown) toRemove.Append(object);
  }
  return S_OK;
}

// Moves the current feature earlier by undoing the steps from to + 1 up to from. It does not
// rebuild the branch: it works out from oldVisualized what stays, what returns and what
// disappears. Going from 5 to 3 undoes 4 and 5, and only inputs at positions 1 and 2 can return
// through them.
HRESULT QORMfVisuTreeLinear::ChangeCurrentFeatureBackward(const QORListValQORBaseUnknown_var* children, int from,
                                                          int to, const QORListValQORBaseUnknown_var& oldVisualized) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::ChangeCurrentFeatureBackward"};
  const QORBaseUnknown_var oldCurrent = ChildAt(children, from);
  if (!oldCurrent) return trail.Fail(100);
  const QORBaseUnknown_var newCurrent = ChildAt(children, to);
  if (!newCurrent) return trail.Fail(200);
  auto* main = dynamic_cast<QORMfVisuTreeBranchLinear*>(mainBranch_.get());
  if (!main) return trail.Fail(250);

  const QORZvrOptimizedList before = Indexed(oldVisualized);
  QORZvrOptimizedList kept, added, removed;
  QORBaseUnknown_var drawn;
  main->GetFeatureToBeDrawn(newCurrent, drawn);
  // What is drawn for the new current feature goes into kept whether or not it was shown, which
  // stops the loop below from listing it as removed. It counts as added only if it was not on
  // display before.
  if (drawn) {
    if (before.Locate(drawn) < 0) added.Insert(drawn);
    kept.Insert(drawn);
  }
  QORListValQORBaseUnknown_var earlier;
  // Stops short of the new current feature, whose display is already settled through drawn.
  for (int position = 1; position < to; ++position) earlier.Append(ChildAt(children, position));
  const QORZvrOptimizedList earlierIndex = Indexed(earlier);

  for (int position = to + 1; position <= from; ++position) {
    const QORBaseUnknown_var child = ChildAt(children, position);
    if (!child || QORZvrSetServices::IsASurfaceSet(child, 0) == S_OK) continue;
    if (before.Locate(child) >= 0 && kept.Locate(child) < 0) removed.Insert(child);
    // A surface set is skipped entirely above, but a solid set can still be listed as removed.
    // Only the search for hidden inputs is left out for it.
    if (QORZvrSetServices::IsASolidSet(child) == S_OK) continue;
    QORListValQORBaseUnknown_var hidden;
    if (FAILED(ComputeFeatureToRemove(child, 0, &hidden))) return trail.Fail(500);
    for (const auto& input : hidden) {
      // An input already on display stays. One that was hidden returns only if it precedes the new
      // current feature. With 5 undone down to 3, a hidden input at position 4 is neither kept nor
      // added, as it belongs to the undone steps.
      if (before.Locate(input) >= 0)
        kept.Insert(input);
      else if (earlierIndex.Locate(input) >= 0)
        added.Insert(input);
    }
  }

  if (!featuresToRemove_) return trail.Fail(700);
  // Has to follow the loop: ComputeFeatureToRemove in mode 0 puts the inputs it finds into the
  // removal table as a side effect, and these two passes take out again those that must be
  // visible.
  for (int index = 0; index < kept.Size(); ++index) featuresToRemove_->Remove(kept.Diezele(index));
  for (int index = 0; index < added.Size(); ++index) featuresToRemove_->Remove(added.Diezele(index));
  QORListValQORBaseUnknown_var toAdd, toRemove;
  added.AppendTo(toAdd);
  removed.AppendTo(toRemove);
  for (const auto& feature : toRemove)
    if (FAILED(AddInTableOfFeatureToRemoveFromVisualization(feature))) return trail.Fail(900);
  if (FAILED(main->ComputeDrawnSolid())) return trail.Fail(1000);
  return main->SetFeaturesToAddAndRemove(toAdd, toRemove);
}

// Updates the display after one feature's inputs changed. modifiedInputs carries the inputs hidden
// last time on entry and those hidden now on return, so the caller should keep it between calls.
// Without a previous list, the inputs found are all treated as newly hidden.
HRESULT QORMfVisuTreeLinear::ModifyOneChildInLinearBody(const QORBaseUnknown_var& feature,
                                                        QORListValQORBaseUnknown_var* modifiedInputs,
                                                        QORListValQORBaseUnknown_var& toAdd,
                                                        QORListValQORBaseUnknown_var& toRemove) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::ModifyOneChildInLinearBody"};
  if (!feature) return trail.Fail(100, E_INVALIDARG);
  if (!services_) return trail.Fail(100);
  int position = -1;
  if (!modifiedInputs || modifiedInputs->IsEmpty()) {
    services_->FindInputsToRemoveFromVisualization(feature, toRemove, 0);
    if (modifiedInputs && !toRemove.IsEmpty()) modifiedInputs->Append(toRemove);
  } else {
    QORListValQORBaseUnknown_var hidden;
    services_->FindInputsToRemoveFromVisualization(feature, hidden, 0);
    // Inputs found in both lists are struck out, so what is left was hidden before and no longer
    // is. With A, B before and B, C now, C goes to toRemove, A to toAdd, and modifiedInputs
    // becomes B, C.
    QORZvrOptimizedList remaining = Indexed(*modifiedInputs);
    for (const auto& input : hidden) {
      if (remaining.Locate(input) < 0)
        toRemove.Append(input);
      else
        remaining.Remove(input);
    }
    remaining.AppendTo(toAdd);
    *modifiedInputs = hidden;
  }
  for (const auto& input : toRemove)
    if (FAILED(AddInTableOfFeatureToRemoveFromVisualization(input))) return trail.Fail(150);
  for (int index = 1; index <= toAdd.Size(); ++index)
    if (FAILED(ComputeAddedFeature(toAdd[index], position))) return trail.Fail(200 + index);
  // Only a feature not yet visible in the tree needs a computed place. Otherwise position keeps
  // -1, the same value the returning inputs were added with.
  if (!IsTreeVisibleChild(feature) && FAILED(GetPositionInVisuChildren(feature, position))) return trail.Fail(2050);
  if (FAILED(ComputeAddedFeature(feature, position))) return trail.Fail(300);
  QORMfVisuTreeBranch* shows = nullptr;
  GetBranchOfFeature(feature, shows);
  auto* branch = dynamic_cast<QORMfVisuTreeBranchLinear*>(shows);
  if (!branch) return trail.Fail(400);
  if (FAILED(branch->ModifyOneChildInLinearBody(toAdd, toRemove))) return trail.Fail(500);
  // S_FALSE means nothing changed, yet it passes a SUCCEEDED test. A caller that wants to skip a
  // redraw must compare with it explicitly.
  return (toAdd.IsEmpty() && toRemove.IsEmpty()) ? S_FALSE : S_OK;
}

// Finds the visual parent in the default 3D view and adds the feature to that parent's branch,
// either the main one or one of its sub-branches. If no parent or branch is found nothing is added
// and the service's status is returned, so a success code alone does not prove that the feature
// was placed.
HRESULT QORMfVisuTreeLinear::ComputeAddedFeature(const QORBaseUnknown_var& feature, int position) {
  if (!feature) return E_INVALIDARG;
  if (!services_) return E_FAIL;
  QORISpecObject_var visual;
  const HRESULT status = services_->GetVisuParent(feature.Get(), visual, MfDefault3DView, nullptr);
  const QORBaseUnknown_var parent = visual ? QORBaseUnknown_var(visual->Identity()) : QORBaseUnknown_var();
  if (status != S_OK || !parent || !mainBranch_) return status;
  QORMfVisuTreeBranch* branch = nullptr;
  if (DiezeleOf(parent) == mainBranch_->GetRootDiezele())
    branch = mainBranch_.get();
  else
    mainBranch_->GetSubBranch(parent, branch);
  if (!branch) return status;
  unsigned char isSet = 0;
  return branch->AddChild(feature, isSet, position);
}

// Computes where a feature belongs in the list of visible children, from its place under its
// mechanical father. It goes after the preceding sibling and that sibling's visualized children,
// or right after the father when there is no sibling.
HRESULT QORMfVisuTreeLinear::GetPositionInVisuChildren(const QORBaseUnknown_var& feature, int& position) {
  constexpr QORTrail trail{"QORMfVisuTreeLinear::GetPositionInVisuChildren"};
  position = -1;
  if (!feature) return trail.Fail(100);
  if (!allVisibleChildren_) return trail.Fail(200);
  const auto mechanical = As<QORIZviMechanicalFeature>(feature);
  if (!mechanical) return trail.Fail(300);
  QORIZviMechanicalFeature_var father;
  if (FAILED(mechanical->GetMechanicalFather(father)) || !father) return trail.Fail(400);
  const auto descendants = As<QORIDescendants>(father);
  if (!descendants) return trail.Fail(500);
  const QORISpecObject_var spec = As<QORISpecObject>(feature);
  const int place = spec ? descendants->GetPosition(spec) : 0;
  QORBaseUnknown_var sibling;
  if (place > 1) {
    const QORISpecObject_var previous = descendants->GetChildAtPosition(place - 1);
    if (previous) sibling = previous;
  }
  if (!sibling) {
    // Locate on this list counts from 1, unlike the table lookups elsewhere. A father at 4 gives
    // position 5, and one not in the list gives 1, the front.
    const int fatherPlace = allVisibleChildren_->Locate(father);
    position = 1 + (fatherPlace > 0 ? fatherPlace : 0);
    return S_OK;
  }
  // A set that precedes the feature is replaced by the child that CheckCurrentInLinearBody finds
  // for it within the root set, and the new feature is placed after that child.
  if (QORZvrSetServices::IsASet(sibling) == S_OK) {
    QORBaseUnknown_var rootSet(feature);
    // Climbs from the feature through its mechanical fathers until it meets a root set. A missing
    // father clears rootSet, which ends the loop and leads to failure 600.
    while (rootSet && QORZvlSetServices::IsARootSet(rootSet) != S_OK) {
      const auto up = As<QORIZviMechanicalFeature>(rootSet);
      QORIZviMechanicalFeature_var next;
      if (!up || FAILED(up->GetMechanicalFather(next)) || !next)
        rootSet = QORBaseUnknown_var();
      else
        rootSet = next;
    }
    if (!rootSet) return trail.Fail(600);
    QORBaseUnknown_var current;
    if (!services_ ||
        FAILED(services_->CheckCurrentInLinearBody(sibling, current, rootSet, allVisibleChildren_.get(),
                                                   MfDefault3DView)) ||
        !current)
      return trail.Fail(700);
    sibling = current;
  }
  const int siblingPlace = allVisibleChildren_->Locate(sibling);
  int visualChildren = 0;
  if (const auto visu = As<QORIVisuChildren>(sibling)) {
    QORListValQORBaseUnknown_var shown;
    if (SUCCEEDED(visu->GetChildrenToVisualize(MfDefault3DView, shown))) visualChildren = shown.Size();
  }
  // The sibling's visualized children follow it in the list and have to be stepped over: a sibling
  // at 6 with two of them gives 1 + 6 + 2 = 9. If they cannot be read, the count stays 0.
  position = 1 + (siblingPlace > 0 ? siblingPlace : 0) + visualChildren;
  return S_OK;
}
