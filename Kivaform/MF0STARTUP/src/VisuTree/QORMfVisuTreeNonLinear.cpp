// The build of an unordered body's visualization tree and its patching child by child.

#include "Kivaform/MF0STARTUP/QORMfVisuTreeNonLinear.h"

#include <cstdlib>

#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranchNonLinearHelper.h"
#include "Kivaform/MF0STARTUP/src/QORMfVisuTreeTrace.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

/// When set, a hidden surface-set body gets no representation.
const bool kNoRepForNoShowBody = std::getenv("NO_REP_FOR_NS_BODY") != nullptr;

// One counter for the whole process, shared by every tree. RecomputeBranch raises it and
// RecomputeCount reads it, with no lock around either.
long recomputeCount = 0;

// Its destructor closes the trace block that TraceMeIn opened. It is declared right after
// TraceMeIn, so every later return, failures included, leaves the trace nesting balanced.
struct TraceBlockCloser {
  ~TraceBlockCloser() { ZvrTraceObject::TraceMeOut(kVisuTreeTrace, ""); }
};

}  // namespace

QORMfVisuTreeNonLinear::QORMfVisuTreeNonLinear() {
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeNonLinear::QORMfVisuTreeNonLinear");
}

QORMfVisuTreeNonLinear::~QORMfVisuTreeNonLinear() = default;

long QORMfVisuTreeNonLinear::RecomputeCount() { return recomputeCount; }

// Starts the tree afresh from one root. The branch is owned by mainBranch_, while the table is
// given a plain pointer to it. A failure with 300 or 400 comes after the old branch has been
// replaced, so the previous tree is not restored.
HRESULT QORMfVisuTreeNonLinear::SetMainBranch(const QORBaseUnknown_var& root) {
  constexpr QORTrail trail{"QORMfVisuTreeNonLinear::SetMainBranch"};
  if (!root) return trail.Fail(100);
  // Emptied before the next line destroys the old main branch, so no entry of the previous tree
  // outlives the branches it was made for.
  childrenAndBranch_.clear();
  mainBranch_ = std::make_unique<QORMfVisuTreeBranchNonLinear>(root);
  if (FAILED(mainBranch_->SetVisuTreeIBelongTo(this))) return trail.Fail(300);
  if (FAILED(AddInQORDiezeleVoidHTableChildrenAndBranch(QORZvlGNServices::GetDiezele(root), mainBranch_.get())))
    return trail.Fail(400);
  return S_OK;
}

// Guards the inherited build so that it runs for unordered roots only. S_OK from the ordered test
// means the root is ordered and is refused with 200; another success code such as S_FALSE lets the
// build go on.
HRESULT QORMfVisuTreeNonLinear::BuildVisuTree() {
  constexpr QORTrail trail{"QORMfVisuTreeNonLinear::BuildVisuTree"};
  const HRESULT ordered = QORZvlSetServices::IsAnOrderedSet(rootFeature_.Get(), 0);
  if (FAILED(ordered)) return trail.Fail(100);
  if (ordered == S_OK) return trail.Fail(200);
  if (FAILED(QORMfVisuTree::BuildVisuTree())) return trail.Fail(300);
  return S_OK;
}

// Fills one branch, and through ManageChildBranch the branches of the sets below it. The recursion
// goes depth first: with a set B inside A, B's visualized children are computed while A's loop is
// still running, and A's only after it. An error stops the walk and leaves the children already
// added in place.
HRESULT QORMfVisuTreeNonLinear::GetAllVisualizedObjectUnderRootAndSubSet(const QORBaseUnknown_var& root,
                                                                         const QORBaseUnknown_var&,
                                                                         QORMfVisuTreeBranch* branch) {
  constexpr QORTrail trail{"QORMfVisuTreeNonLinear::GetAllVisualizedObjectUnderRootAndSubSet"};
  ZvrTraceObject::TraceMeIn(kVisuTreeTrace, "QORMfVisuTree::GetAllVisualizedObjectUnderRootAndSubSet for %s",
                            TraceName(root).c_str());
  const TraceBlockCloser closer;
  if (!branch) return trail.Fail(100);
  const HRESULT surface = QORZvrSetServices::IsASurfaceSet(root, 0);
  if (FAILED(surface)) return trail.Fail(200);
  // Tested before InitComputedData and the child loop, so a hidden surface set succeeds with
  // nothing added to its branch, and nothing beneath it is visited.
  if (surface == S_OK && IAmInNoShow(root)) return S_OK;
  if (FAILED(branch->InitComputedData())) return trail.Fail(300);

  QORListValQORBaseUnknown_var children;
  if (FAILED(ComputeVisibleChildren(root, children))) return trail.Fail(400);
  // Positions in this list start at 1, so the last valid one equals Size().
  for (int position = 1; position <= children.Size(); ++position) {
    const QORBaseUnknown_var child = children[position];
    if (!child) return trail.Fail(500);
    ZvrTraceObject::Trace(kVisuTreeTrace, "Child proceed : %s", TraceName(child).c_str());
    QORBaseUnknown_var visualization;
    // A child whose visualization can't be obtained, or is null, is skipped without an error. Once
    // there is one, only a real failure of ManageChildBranch ends the build: S_FALSE, a refused
    // child, isn't caught by FAILED and the loop moves on.
    if (SUCCEEDED(GetVisualization(child, visualization)) && visualization &&
        FAILED(ManageChildBranch(visualization, branch)))
      return trail.Fail(600);
  }
  // Must follow the loop, because it works on the children the branch has just received.
  if (FAILED(ComputeVisualizedChildren(branch))) return trail.Fail(700);
  return S_OK;
}

// Adds one child and, when AddChild reports it as a set, builds the sub-branch under it by calling
// back into GetAllVisualizedObjectUnderRootAndSubSet. Returns S_FALSE when the branch refuses the
// child, which AppendChild tells apart from S_OK. The visualized list of the receiving branch
// itself is left to the caller.
HRESULT QORMfVisuTreeNonLinear::ManageChildBranch(const QORBaseUnknown_var& child, QORMfVisuTreeBranch* branch) {
  constexpr QORTrail trail{"QORMfVisuTreeNonLinear::ManageChildBranch"};
  if (!child) return trail.Fail(100);
  if (!branch) return trail.Fail(200);
  unsigned char isSet = 0;
  const HRESULT added = branch->AddChild(child, isSet, -1);
  if (FAILED(added)) return trail.Fail(300);
  if (added == S_FALSE) return S_FALSE;
  if (!isSet) return S_OK;
  QORMfVisuTreeBranch* sub = nullptr;
  if (FAILED(branch->GetSubBranch(child, sub))) return trail.Fail(500);
  if (!sub) return trail.Fail(600);
  QORBaseUnknown_var subRoot;
  // The walk below starts from the root feature the sub-branch reports, not from the child passed
  // in.
  if (FAILED(sub->GetRootFeature(subRoot))) return trail.Fail(700);
  if (FAILED(GetAllVisualizedObjectUnderRootAndSubSet(subRoot, QORBaseUnknown_var(), sub))) return trail.Fail(800);
  return S_OK;
}

// Works out what a filled branch displays: first the helper's pass, then the drawn solid, then the
// solids of sub-bodies. A branch that doesn't participate in the result succeeds at once, with
// none of these steps run.
HRESULT QORMfVisuTreeNonLinear::ComputeVisualizedChildren(QORMfVisuTreeBranch* branch) {
  constexpr QORTrail trail{"QORMfVisuTreeNonLinear::ComputeVisualizedChildren"};
  if (!branch) return trail.Fail(100);
  unsigned char participates = 1;
  if (FAILED(branch->ParticipeToResult(participates))) return trail.Fail(200);
  if (!participates) return S_OK;
  if (FAILED(QORMfVisuTreeBranchNonLinearHelper(branch).ComputeVisualizedChildrenInNonLinearBody()))
    return trail.Fail(400);
  auto* nonLinear = dynamic_cast<QORMfVisuTreeBranchNonLinear*>(branch);
  if (!nonLinear) return trail.Fail(400);
  QORBaseUnknown_var drawn;
  if (FAILED(branch->GetDrawnSolid(drawn))) return trail.Fail(600);
  // Having no drawn solid is a normal case: nothing is added here, and ManageSolidsInSubBody then
  // receives a null one.
  if (drawn) {
    ZvrTraceObject::Trace(kVisuTreeTrace,
                          "QORMfVisuTreeNonLinear::ComputeVisualizedChildren : Ajout en visualized du MAIN SOLID : %s",
                          TraceName(drawn).c_str());
    if (FAILED(nonLinear->AddToVisualizedChildren(drawn))) return trail.Fail(700);
  }
  QORBaseUnknown_var tool;
  unsigned char handled = 0;
  if (FAILED(nonLinear->ManageSolidsInSubBody(0, drawn, tool, handled))) return trail.Fail(800);
  return S_OK;
}

// Adds a child to an existing branch without rebuilding its siblings. The child is passed on as
// given, whereas the full build first replaces it with the result of GetVisualization, so the
// caller must supply the object to be shown.
HRESULT QORMfVisuTreeNonLinear::AppendChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father) {
  constexpr QORTrail trail{"QORMfVisuTreeNonLinear::AppendChild"};
  if (!child) return trail.Fail(100);
  if (!father) return trail.Fail(200);
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeNonLinear::AppendChild de %s dans %s", TraceName(child).c_str(),
                        TraceName(father).c_str());
  QORMfVisuTreeBranch* branch = nullptr;
  if (FAILED(GetBranch(father, branch))) return trail.Fail(400);
  // A father without a branch is no error here: the addition is dropped and S_OK returned.
  // RemoveChild, in the same situation, fails with 500.
  if (!branch) {
    ZvrTraceObject::Trace(kVisuTreeTrace,
                          "QORMfVisuTreeNonLinear::AppendChild de %s n a pas de branche. Annulation de l ajout de %s",
                          TraceName(father).c_str(), TraceName(child).c_str());
    return S_OK;
  }
  const HRESULT managed = ManageChildBranch(child, branch);
  if (FAILED(managed)) return trail.Fail(600);
  // A child the branch refused is not shown under it.
  if (managed == S_FALSE) return S_OK;
  auto* nonLinear = dynamic_cast<QORMfVisuTreeBranchNonLinear*>(branch);
  // Needed because ManageChildBranch computes visualized children only for a sub-branch. Without
  // this call the new child would be in the father's branch but not in its visualized list.
  if (!nonLinear || FAILED(nonLinear->AddToVisualizedChildren(child))) return trail.Fail(700);
  if (FAILED(nonLinear->InsertNeedToApplyGA(child, 1))) return trail.Fail(800);
  return S_OK;
}

HRESULT QORMfVisuTreeNonLinear::RemoveChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father) {
  constexpr QORTrail trail{"QORMfVisuTreeNonLinear::RemoveChild"};
  if (!child) return trail.Fail(100);
  if (!father) return trail.Fail(200);
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeNonLinear::RemoveChild de %s dans %s", TraceName(child).c_str(),
                        TraceName(father).c_str());
  QORMfVisuTreeBranch* branch = nullptr;
  if (FAILED(GetBranch(father, branch))) return trail.Fail(400);
  if (!branch) return trail.Fail(500);
  if (FAILED(branch->RemoveChild(child))) return trail.Fail(600);
  return S_OK;
}

// Takes a whole branch out by asking its father branch to remove the feature. A branch without a
// father, as a root would be, can't be removed this way and fails with 400.
HRESULT QORMfVisuTreeNonLinear::RemoveBranch(const QORBaseUnknown_var& feature) {
  constexpr QORTrail trail{"QORMfVisuTreeNonLinear::RemoveBranch"};
  if (!feature) return trail.Fail(100);
  QORMfVisuTreeBranch* branch = nullptr;
  if (FAILED(GetBranch(feature, branch))) return trail.Fail(200);
  if (!branch) return trail.Fail(300);
  QORMfVisuTreeBranch* father = branch->GetFatherBranch();
  if (!father) return trail.Fail(400);
  if (FAILED(father->RemoveChild(feature))) return trail.Fail(500);
  return S_OK;
}

// Empties the branch of a feature and fills it again with the same walk as the full build. The
// count goes up before any check, so failed calls are numbered too: after two calls, one of them
// with a null feature, RecomputeCount returns 2.
HRESULT QORMfVisuTreeNonLinear::RecomputeBranch(const QORBaseUnknown_var& feature) {
  constexpr QORTrail trail{"QORMfVisuTreeNonLinear::RecomputeBranch"};
  const long number = ++recomputeCount;
  ZvrTraceObject::TraceMeIn(kVisuTreeTrace, "[RecomputeBranch] num %ld pour %s", number, TraceName(feature).c_str());
  const TraceBlockCloser closer;
  if (!feature) return trail.Fail(100);
  QORBaseUnknown_var current;
  GetCurrentFeature(current);
  // Checked before anything is erased, so a missing current feature leaves the branch as it was.
  if (!current) return trail.Fail(300);
  QORMfVisuTreeBranch* branch = nullptr;
  if (FAILED(GetBranch(feature, branch))) return trail.Fail(400);
  if (!branch) return trail.Fail(500);
  auto* nonLinear = dynamic_cast<QORMfVisuTreeBranchNonLinear*>(branch);
  // Erasing must come before the walk, which adds children to whatever the branch still holds. If
  // the walk then fails, the old content is already gone.
  if (!nonLinear || FAILED(nonLinear->EraseBranch())) return trail.Fail(700);
  ZvrTraceObject::Trace(kVisuTreeTrace, "-----------------------END ERASE--------------------------");
  if (FAILED(GetAllVisualizedObjectUnderRootAndSubSet(feature, current, branch))) return trail.Fail(600);
  return S_OK;
}

// Answers true only when the hidden state is positively read; a missing interface or a failed read
// counts as shown, so the body keeps its representation. The switch depends on the environment
// variable being present, not on its value: NO_REP_FOR_NS_BODY=0 turns it on as well. It is read
// once at start-up, so later changes have no effect.
bool QORMfVisuTreeNonLinear::IAmInNoShow(const QORBaseUnknown_var& root) {
  if (!kNoRepForNoShowBody) return false;
  const auto properties = As<QORIVisProperties>(root);
  if (!properties) return false;
  QORVisPropertiesValues values;
  if (properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType) != S_OK) return false;
  QORShowAttribut show = QORShowAttr;
  return values.GetShow(show) == 0 && show == QORNoShowAttr;
}
