// What the visualization asks of the part's trees (visible, visualized and drawn children of a body) and
// the patches of a tree after a change that does not need a rebuild.

#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QOREZvrLinearVisuTreesManager.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeLinear.h"
#include "Kivaform/MF0STARTUP/src/QORMfVisuTreeTrace.h"
#include "Kivaform/QORZvrServices/QORZvrToolForVisu.h"

namespace {

constexpr const char* kConsistencyTrace = "TRACES_ZVR_MODELCONSISTENCY";

}  // namespace

// Goes from the body to its root's tree, then to the main branch, then down to the body's own
// branch. The branch is a raw pointer reached through the tree, so the caller takes the tree
// handle too and must keep it while using the branch.
HRESULT QOREZvrLinearVisuTreesManager::BranchOfBody(const QORBaseUnknown_var& body, QORMfVisuTree_var& tree,
                                                    QORMfVisuTreeBranch*& branch) {
  branch = nullptr;
  if (FAILED(TreeOfBody(body, tree))) return E_FAIL;
  QORMfVisuTreeBranch* main = nullptr;
  if (FAILED(tree->GetMainBranch(main)) || !main) return E_FAIL;
  if (FAILED(main->GetSubBranch(body, branch)) || !branch) return E_FAIL;
  return S_OK;
}

// The raw pointer refers to the same object as the tree handle, so it is valid only while that
// handle is held.
HRESULT QOREZvrLinearVisuTreesManager::LinearTreeOfBody(const QORBaseUnknown_var& body, QORMfVisuTree_var& tree,
                                                        QORMfVisuTreeLinear*& linear) {
  linear = nullptr;
  if (FAILED(TreeOfBody(body, tree))) return E_FAIL;
  // The cast fails for the tree of an unordered set, which keeps the patches for ordered bodies
  // away from it.
  linear = dynamic_cast<QORMfVisuTreeLinear*>(tree.Get());
  return linear ? S_OK : E_FAIL;
}

// Children of a body.

HRESULT QOREZvrLinearVisuTreesManager::GetVisualizedChildren(const QORBaseUnknown_var& body,
                                                             QORListValQORBaseUnknown_var& children) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::GetVisualizedChildren"};
  QORMfVisuTree_var tree;
  QORMfVisuTreeBranch* branch = nullptr;
  if (FAILED(BranchOfBody(body, tree, branch))) return trail.Fail(100);
  // Failure 100 covers a missing tree and a missing branch alike; past that point the branch's own
  // result is returned unchanged.
  return branch->GetVisualizedChildren(children);
}

// Limited to the body's own branch, while GetAllVisibleChildren gathers from all branches of the
// tree.
HRESULT QOREZvrLinearVisuTreesManager::GetVisibleChildren(const QORBaseUnknown_var& body,
                                                          QORListValQORBaseUnknown_var& children) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::GetVisibleChildren"};
  QORMfVisuTree_var tree;
  QORMfVisuTreeBranch* branch = nullptr;
  if (FAILED(BranchOfBody(body, tree, branch))) return trail.Fail(100);
  return branch->GetVisibleChildren(children);
}

HRESULT QOREZvrLinearVisuTreesManager::GetAllVisualizedChildren(const QORBaseUnknown_var& object,
                                                                QORListValQORBaseUnknown_var& children) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::GetAllVisualizedChildren"};
  if (!object) return trail.Fail(100);
  // The part itself has no single tree, so its answer is joined from all the trees in the table.
  if (As<QORIPrtPart>(object)) {
    for (const auto& [diezele, tree] : trees_) {
      QORListValQORBaseUnknown_var own;
      // One null or failing tree ends the call with 200; the children of the trees before it are
      // already in the list.
      if (!tree || FAILED(tree->GetVisualizedChildrenInAllBranch(own))) return trail.Fail(200);
      // Adds after whatever the caller's list holds, unlike GetPartDrawnSolids, which empties its
      // list first.
      children.Append(own);
    }
    return S_OK;
  }
  const HRESULT ordered = QORZvlSetServices::IsAnOrderedSet(object, 0);
  if (FAILED(ordered)) return trail.Fail(300);
  // An unordered set is an unsuitable argument, not a failed step, so no breadcrumb is left.
  if (ordered != S_OK) return E_INVALIDARG;
  QORMfVisuTree_var tree;
  // The lookup climbs to the root set, so an ordered set below a root gets the children of the
  // root's whole tree and not just its own.
  if (FAILED(TreeOfBody(object, tree))) return trail.Fail(400);
  QORListValQORBaseUnknown_var own;
  if (FAILED(tree->GetVisualizedChildrenInAllBranch(own))) return trail.Fail(500);
  children.Append(own);
  return S_OK;
}

HRESULT QOREZvrLinearVisuTreesManager::GetAllVisibleChildren(const QORBaseUnknown_var& body,
                                                             QORListValQORBaseUnknown_var& children) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::GetAllVisibleChildren"};
  QORMfVisuTree_var tree;
  if (FAILED(TreeOfBody(body, tree))) {
    // The breadcrumb holds only a number; the trace adds the type and id of the body without a
    // tree.
    ZvrTraceObject::Trace(kVisuTreeTrace, "Visu tree non trouve pour %s", TraceName(body).c_str());
    return trail.Fail(100);
  }
  return tree->GetVisibleChildrenInAllBranch(children);
}

HRESULT QOREZvrLinearVisuTreesManager::GetAllVisuChildren(const QORBaseUnknown_var& body,
                                                          QORListValQORBaseUnknown_var** visible,
                                                          QORListValQORBaseUnknown_var** visualized,
                                                          QORListValQORBaseUnknown_var** mainSolids,
                                                          QORListValQORBaseUnknown_var* sketches,
                                                          QORListValQORBaseUnknown_var* constraints) {
  // Walks the same path as BranchOfBody, but step by step, so that a missing tree (100) and a
  // missing branch (200) get separate codes and trace messages.
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::GetAllVisuChildren"};
  QORMfVisuTree_var tree;
  if (FAILED(TreeOfBody(body, tree))) {
    ZvrTraceObject::Trace(kConsistencyTrace, "/!\\ Visu tree non trouve pour %s", TraceName(body).c_str());
    return trail.Fail(100);
  }
  QORMfVisuTreeBranch* main = nullptr;
  QORMfVisuTreeBranch* branch = nullptr;
  if (FAILED(tree->GetMainBranch(main)) || !main || FAILED(main->GetSubBranch(body, branch)) || !branch) {
    ZvrTraceObject::Trace(kConsistencyTrace, "/!\\ Branche non trouvee pour %s", TraceName(body).c_str());
    return trail.Fail(200);
  }
  // The list pointers go to the branch as they came; nothing here tests or fills them.
  return branch->GetBranchVisuChildren(visible, visualized, mainSolids, sketches, constraints);
}

// Drawn solids.

HRESULT QOREZvrLinearVisuTreesManager::GetDrawnSolid(const QORBaseUnknown_var& body, QORBaseUnknown_var& solid) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::GetDrawnSolid"};
  solid = nullptr;
  QORMfVisuTree_var tree;
  const HRESULT found = RetrieveLinearVisuTree(body, tree);
  // A body without a root set has no drawn solid, which is a valid answer: S_OK with a null solid.
  // A root set that has no tree yet fails with 100 on the next line.
  if (found == S_FALSE) return S_OK;
  if (FAILED(found) || !tree) return trail.Fail(100);
  return tree->GetDrawnSolid(body, solid);
}

HRESULT QOREZvrLinearVisuTreesManager::GetPartDrawnSolids(QORListValQORBaseUnknown_var& solids) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::GetPartDrawnSolids"};
  // The list is emptied first, so the result holds only the solids of this call, or those gathered
  // up to a tree that failed.
  solids.RemoveAll();
  for (const auto& [diezele, tree] : trees_) {
    QORListValQORBaseUnknown_var own;
    if (!tree || FAILED(tree->GetDrawnSolidsInAllBranch(own))) return trail.Fail(100);
    solids.Append(own);
  }
  return S_OK;
}

// Patches of a tree.

HRESULT QOREZvrLinearVisuTreesManager::ModifyGeomInLinearBody(const QORBaseUnknown_var& body,
                                                              const QORBaseUnknown_var& child,
                                                              QORListValQORBaseUnknown_var& toAdd,
                                                              QORListValQORBaseUnknown_var& toRemove) {
  // The trail is made here and handed to the shared helper, so each patch keeps its own name while
  // the lambda holds the one call that differs.
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::ModifyGeomInLinearBody"};
  return OnLinearTreeOfBody(body, trail, [&](QORMfVisuTreeLinear& linear) {
    return linear.ModifyGeomInLinearBody(body, child, toAdd, toRemove);
  });
}

HRESULT QOREZvrLinearVisuTreesManager::ModifyOneChildInLinearBody(const QORBaseUnknown_var& body,
                                                                  const QORBaseUnknown_var& child,
                                                                  QORListValQORBaseUnknown_var* inputs,
                                                                  QORListValQORBaseUnknown_var& toAdd,
                                                                  QORListValQORBaseUnknown_var& toRemove) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::ModifyOneChildInLinearBody"};
  return OnLinearTreeOfBody(body, trail, [&](QORMfVisuTreeLinear& linear) {
    // The body only selects the tree here; the patch itself works from the child and its inputs.
    return linear.ModifyOneChildInLinearBody(child, inputs, toAdd, toRemove);
  });
}

HRESULT QOREZvrLinearVisuTreesManager::RemoveInLinearBody(const QORBaseUnknown_var& body,
                                                          const QORBaseUnknown_var& child,
                                                          QORListValQORBaseUnknown_var& toAdd,
                                                          QORListValQORBaseUnknown_var& toRemove) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::RemoveInLinearBody"};
  return OnLinearTreeOfBody(body, trail, [&](QORMfVisuTreeLinear& linear) {
    return linear.RemoveInLinearBody(body, child, toAdd, toRemove);
  });
}

HRESULT QOREZvrLinearVisuTreesManager::GetFeaturesToAddOrToRemove(const QORBaseUnknown_var& body,
                                                                  QORListValQORBaseUnknown_var& toAdd,
                                                                  QORListValQORBaseUnknown_var& toRemove) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::GetFeaturesToAddOrToRemove"};
  return OnLinearTreeOfBody(body, trail, [&](QORMfVisuTreeLinear& linear) {
    // Names no child: the tree works out both lists from the body alone.
    return linear.GetFeaturesToAddAndRemove(body, toAdd, toRemove);
  });
}

HRESULT QOREZvrLinearVisuTreesManager::AppendChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::AppendChild"};
  if (!child || !father) return trail.Fail(100);
  QORMfVisuTree_var tree;
  // The tree is found through the father, because the child being added need not be in a tree yet.
  // No cast to the linear class is made, so this works for both kinds of tree.
  if (FAILED(TreeOfBody(father, tree))) return trail.Fail(200);
  return tree->AppendChild(child, father);
}

HRESULT QOREZvrLinearVisuTreesManager::RemoveChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::RemoveChild"};
  if (!child || !father) return trail.Fail(100);
  QORMfVisuTree_var tree;
  // Found through the father as in AppendChild, so the lookup does not depend on where the child
  // now stands.
  if (FAILED(TreeOfBody(father, tree))) return trail.Fail(200);
  return tree->RemoveChild(child, father);
}

// Refreshes one branch inside the existing tree, which keeps its place in the table, where
// RecomputeVisuTree would replace the whole tree.
HRESULT QOREZvrLinearVisuTreesManager::RecomputeBranch(const QORBaseUnknown_var& body, const QORUnicodeString& view) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::RecomputeBranch"};
  QORMfVisuTree_var tree;
  const HRESULT found = RetrieveLinearVisuTree(body, tree);
  if (FAILED(found)) return trail.Fail(100);
  // No root set, or a root set that has no tree so far: the tree's first build takes the branch as it is.
  if (!tree) return S_OK;
  QORBaseUnknown_var current;
  if (FAILED(ComputeCurrentFeature(body, view, current))) return trail.Fail(200);
  // The current feature may have moved since the last build, so the tree gets it before the branch
  // is recomputed.
  if (FAILED(tree->SetCurrentFeature(current))) return trail.Fail(300);
  return tree->RecomputeBranch(body);
}

// A move of the current feature.

HRESULT QOREZvrLinearVisuTreesManager::LightChangeVisuTree(const QORBaseUnknown_var& body,
                                                           const QORUnicodeString& view) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::LightChangeVisuTree"};
  QORMfVisuTree_var tree;
  QORMfVisuTreeLinear* linear = nullptr;
  if (FAILED(LinearTreeOfBody(body, tree, linear))) return trail.Fail(100);
  unsigned char o1 = 0, o2 = 0, o3 = 0, currentVisualized = 0, o5 = 0, o6 = 0, o7 = 0;
  if (FAILED(linear->ComputeOptions(o1, o2, o3, currentVisualized, o5, o6, o7))) return trail.Fail(200);
  // When the current feature itself is visualized, moving it along the list is not used and the
  // whole tree is rebuilt. The other six options are read only because ComputeOptions returns them
  // together.
  if (currentVisualized) {
    QORMfVisuTree_var rebuilt;
    return FAILED(RecomputeVisuTree(body, view, rebuilt)) ? trail.Fail(300) : S_OK;
  }
  if (FAILED(MoveCurrentFeature(body, view, tree, *linear))) return trail.Fail(400);
  return S_OK;
}

// Patches the tree from the old current feature to the new one, and falls back to a rebuild when
// either has no position in the visible list. Its codes from 500 continue those of
// LightChangeVisuTree, which adds 400 on top of a failure.
HRESULT QOREZvrLinearVisuTreesManager::MoveCurrentFeature(const QORBaseUnknown_var& body, const QORUnicodeString& view,
                                                          QORMfVisuTree_var& tree, QORMfVisuTreeLinear& linear) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::LightChangeVisuTree"};
  // The rebuild takes the old tree out of the table; the caller's handle still holds the object
  // that linear refers to.
  const auto rebuild = [&] {
    QORMfVisuTree_var rebuilt;
    return RecomputeVisuTree(body, view, rebuilt);
  };
  QORListValQORBaseUnknown_var visible, visualized;
  QORBaseUnknown_var oldCurrent;
  // Both lists are read before the current feature changes, since they describe the state the move
  // starts from.
  if (FAILED(tree->GetVisibleChildrenInAllBranch(visible)) ||
      FAILED(tree->GetVisualizedChildrenInAllBranch(visualized)))
    return trail.Fail(500);
  tree->GetCurrentFeature(oldCurrent);
  const int from = oldCurrent ? visible.Locate(oldCurrent) : 0;
  // Locate gives 0 for a feature that is not in the list, and a tree without a current feature is
  // treated the same way.
  if (from == 0) return rebuild();

  QORBaseUnknown_var current, adjusted;
  if (FAILED(ComputeCurrentFeature(body, view, current)) || !current) return trail.Fail(600);
  if (FAILED(QORZvrToolForVisu::CheckCurrentInLinearBody(current, adjusted, body, &visible, view)) || !adjusted)
    return trail.Fail(700);
  // The position is that of the adjusted feature, not of the current one, and the tree is given
  // that same feature below.
  const int to = visible.Locate(adjusted);
  // Set before the patches, so that they run on a tree that already knows its new current feature.
  if (FAILED(tree->SetCurrentFeature(adjusted))) return trail.Fail(800);
  if (to == 0) return rebuild();
  // Moving from position 5 to 2 goes backward, from 2 to 5 forward. Equal positions need no patch,
  // and the call succeeds with the tree's lists as they were.
  if (to < from && FAILED(linear.ChangeCurrentFeatureBackward(&visible, from, to, visualized))) return trail.Fail(900);
  if (to > from && FAILED(linear.ChangeCurrentFeatureForward(&visible, from, to, visualized))) return trail.Fail(1000);
  return S_OK;
}
