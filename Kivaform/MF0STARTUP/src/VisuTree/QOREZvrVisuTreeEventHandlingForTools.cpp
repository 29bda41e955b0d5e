// The handling of visu-tree events by a body or geometrical set: linear and non-linear tools, the change
// of current feature, modifications in a linear body or the object in work, and removed children.

#include "Kivaform/MF0STARTUP/QOREZvrVisuTreeEventHandlingForTools.h"

#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviVisuInModelPrerequisites.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeLinear.h"
#include "Kivaform/MF0STARTUP/src/QORMfVisuTreeTrace.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrPrtCont/QORIZviPartModelEventManagement.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrToolForVisu.h"

// Keeps the visualization trees of bodies and sets in step with model events. HandleEvent filters
// by the construction-algorithm level, gathers the view, the part and the part's tree manager,
// then hands over to one of two handlers, depending on whether the set is ordered. The ordered
// handler works mainly on the tree of the root set and has a finer path for changes inside a
// linear body, which depends on the object in work. The other handler edits single children or
// branches where it can and rebuilds for a root. After a handled event other than a deletion, the
// synchro stamp of the tool's branch is updated.
QOR_REGISTER(QOREZvrVisuTreeEventHandlingForTools)
    .Kind(4)
    .Base("QORIZviVisuTreeEventHandling")
    .Component("Kivaform")
    .Extends("MechanicalTool", "HybridBody", "WFSTool")
    .Answers<QORIZviVisuTreeEventHandling>();

namespace {

using ConstructionAlgo = QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO;

/// Below the first construction-algorithm level the model keeps no trees; below the second, only those of
/// ordered sets.
constexpr int kTreesLevel = 100;
// With the limits 100 and 200, a level of 150 lets an ordered set through and stops any other set
// with S_OK; a level of 50 stops both.
constexpr int kNonLinearLevel = 200;

/// The rebuild mode of a linear-body notification: 1 the tree still to rebuild, 0 rebuilt here.
constexpr int kRebuildPending = 1;
constexpr int kRebuilt = 0;

/// How the absorbed inputs of the part are written: replaced, or added to.
constexpr int kReplaceInputs = 0;
constexpr int kAddInputs = 1;

// Only S_OK counts as yes, so a failing call is treated like a set that is not a surface set.
bool IsSurfaceSet(const QORBaseUnknown_var& object) { return QORZvrSetServices::IsASurfaceSet(object, 0) == S_OK; }

/// The visualization children of a body taken as the root of an ordered body.
QORListValQORBaseUnknown_var VisuChildrenOfRootLinearBody(const QORBaseUnknown_var& body,
                                                          const QORUnicodeString& view) {
  QORListValQORBaseUnknown_var children;
  // A failure also empties the list, so callers never work on a partly filled one: Locate then
  // finds nothing and the empty test leads to a full recompute.
  if (FAILED(QORZvrToolForVisu::GetVisuChildrenForRootLinearBody(body, children, view, 1, 1))) children.RemoveAll();
  return children;
}

}  // namespace

HRESULT QOREZvrVisuTreeEventHandlingForTools::HandleEvent(QORNotification& notification) {
  constexpr QORTrail trail{"QOREZvrVisuTreeEventHandlingForTools::HandleEvent"};
  const QORBaseUnknown_var tool(Identity());
  ZvrTraceObject::Trace(kVisuTreeTrace, "QOREZvrVisuTreeEventHandlingForTools::HandleEvent : Event  %s on %s",
                        notification.IsA(), TraceName(tool).c_str());

  const QORSoftwareConfiguration_var configuration = QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(tool);
  // Without a configuration the level is 0, but both level tests also require a configuration, so
  // such a tool is handled in full and not filtered out.
  const int level = configuration ? ConstructionAlgo::GetZvrSoftModifValueInConfig(*configuration) : 0;
  if (configuration && level < kTreesLevel) return S_OK;
  // The status has three outcomes: a failure stops the event, S_OK means ordered, and another
  // success code such as S_FALSE means not ordered.
  const HRESULT ordered = QORZvrSetServices::IsAnOrderedSet(tool, 0);
  if (FAILED(ordered)) return trail.Fail(100);
  if (ordered != S_OK && configuration && level < kNonLinearLevel) return S_OK;

  // Everything the handlers need is fetched first, so when one of these is missing the event fails
  // before either handler has run.
  const auto prerequisites = As<QORIZviVisuInModelPrerequisites>(tool);
  if (!prerequisites) return trail.Fail(200);
  QORUnicodeString view;
  if (FAILED(prerequisites->GetVisuView(view))) return trail.Fail(300);
  const auto feature = As<QORIMechanicalFeature>(tool);
  if (!feature) return trail.Fail(400);
  const QORBaseUnknown_var part = feature->GetPart();
  if (!part) return trail.Fail(500);
  const auto manager = As<QORIZviLinearVisuTreesManager>(part);
  if (!manager) return trail.Fail(600);

  const HRESULT handled = ordered == S_OK ? HandleEventForLinearTool(tool, notification, view, manager, part)
                                          : HandleEventForNonLinearTool(tool, notification, view, manager);
  if (FAILED(handled)) return trail.Fail(700);
  // A deleted tool gets no stamp. Other notifications do, including classes that the handlers
  // ignore with S_OK, but a failed handler returns before this point and leaves the stamp as it
  // was.
  if (!notification.IsExactly("QORDelete") && FAILED(manager->UpdateBranchSynchroStamp(tool))) return trail.Fail(800);
  return S_OK;
}

// An ordered set.

HRESULT QOREZvrVisuTreeEventHandlingForTools::HandleEventForLinearTool(const QORBaseUnknown_var& tool,
                                                                       QORNotification& notification,
                                                                       const QORUnicodeString& view,
                                                                       const QORIZviLinearVisuTreesManager_var& manager,
                                                                       const QORBaseUnknown_var& part) {
  constexpr QORTrail trail{"QOREZvrVisuTreeEventHandlingForTools::HandleEventForLinearTool"};
  if (!manager) return trail.Fail(100);
  if (!tool) return trail.Fail(200);
  QORBaseUnknown_var root;
  // The ordered tree is kept per root set, so a change in a nested set recomputes from the root.
  // The removal below is the exception: it names the tool itself.
  if (FAILED(QORZvrSetServices::GetRootSet(tool, root))) return trail.Fail(300);
  // The manager hands the new tree back through an output argument; only the status is used here.
  const auto recompute = [&] {
    QORMfVisuTree_var tree;
    return manager->RecomputeVisuTree(root, view, tree);
  };

  if (notification.IsExactly("QORModify") || notification.IsExactly("QORMuiModifySolid") ||
      notification.IsExactly("QORMuiAppend"))
    return FAILED(recompute()) ? trail.Fail(400) : S_OK;
  if (notification.IsExactly("QORMuiChangeCurrent"))
    return FAILED(ChangeCurrent(root, view, manager)) ? trail.Fail(500) : S_OK;
  if (notification.IsExactly("QORDelete") || notification.IsExactly("QORMuiRemove"))
    return FAILED(manager->RemoveLinearVisuTree(tool)) ? trail.Fail(600) : S_OK;
  if (notification.IsExactly("QORMuiModifyInLinearBody")) {
    // Taken by non-const reference because ModifyInLinearBody writes the rebuild mode back into
    // the notification for its sender.
    auto& modification = static_cast<QORMuiModifyInLinearBody&>(notification);
    return FAILED(ModifyInLinearBody(tool, modification, view, manager, root, part)) ? trail.Fail(700) : S_OK;
  }
  return S_OK;
}

// Tries the light change first and falls back to a full recompute. The light way needs an ordered
// root, a linear tree and no solid sub-branch; when it is not allowed, or is tried and fails, the
// recompute decides the result.
HRESULT QOREZvrVisuTreeEventHandlingForTools::ChangeCurrent(const QORBaseUnknown_var& root,
                                                            const QORUnicodeString& view,
                                                            const QORIZviLinearVisuTreesManager_var& manager) {
  QORMfVisuTree_var tree;
  // A root whose tree cannot be retrieved has nothing to switch, so this is a success and no tree
  // is built.
  if (FAILED(manager->RetrieveLinearVisuTree(root, tree)) || !tree) return S_OK;
  const auto* linear = dynamic_cast<QORMfVisuTreeLinear*>(tree.Get());
  unsigned char solidSubBranch = 0;
  if (linear) linear->ExistSolidSubBranch(solidSubBranch);
  if (QORZvrSetServices::IsAnOrderedSet(root, 0) == S_OK && linear && !solidSubBranch &&
      SUCCEEDED(manager->LightChangeVisuTree(root, view)))
    return S_OK;
  QORMfVisuTree_var rebuilt;
  return manager->RecomputeVisuTree(root, view, rebuilt);
}

// Chooses the cheapest update for the modify mode: a shape change touches geometry only, a body
// change recomputes the root's tree, and the remaining modes depend on the object in work. The
// outcome is reported twice, by the returned status and by the rebuild mode left in the
// notification.
HRESULT QOREZvrVisuTreeEventHandlingForTools::ModifyInLinearBody(
    const QORBaseUnknown_var& tool, QORMuiModifyInLinearBody& modification, const QORUnicodeString& view,
    const QORIZviLinearVisuTreesManager_var& manager, const QORBaseUnknown_var& root, const QORBaseUnknown_var& part) {
  constexpr QORTrail trail{"QOREZvrVisuTreeEventHandlingForTools::HandleEventForLinearTool"};
  // Wrapped in a std::function so that ModifyForWorkingObject can use the same recompute. The mode
  // becomes 0 only after the rebuild has succeeded; after a failure it stays 1.
  const std::function<HRESULT()> recompute = [&] {
    QORMfVisuTree_var tree;
    const HRESULT rebuilt = manager->RecomputeVisuTree(root, view, tree);
    if (SUCCEEDED(rebuilt)) modification.SetRebuildVisuMode(kRebuilt);
    return rebuilt;
  };
  const QORZvuModifyMode mode = modification.GetModifyMode();
  // Must come before the work, since recompute overwrites it. A shape change therefore ends with
  // 1, while a body change that was recomputed ends with 0.
  modification.SetRebuildVisuMode(kRebuildPending);
  HRESULT handled = S_OK;
  if (mode == QORZvuModifyShape) {
    QORListValQORBaseUnknown_var toAdd, toRemove;
    const QORBaseUnknown_var child(modification.GetModifiedChild());
    // The two lists are outputs the manager's call requires; they are not read afterwards.
    handled = manager->ModifyGeomInLinearBody(tool, child, toAdd, toRemove);
  } else if (mode == QORZvuModifyBody) {
    handled = recompute();
  } else {
    handled = ModifyForWorkingObject(tool, modification, view, manager, part, recompute);
  }
  if (FAILED(handled)) return trail.Fail(800);
  // Runs only once the removal has been handled, because it checks what the updated tree still
  // says about the child.
  if (mode == QORZvuModifyRemove)
    ForgetRemovedChild(tool, QORBaseUnknown_var(modification.GetModifiedChild()), manager);
  return S_OK;
}

// Decides between a local update and a full recompute by comparing the modified child with the
// part's object in work. Local updates must also keep the part's absorbed inputs up to date, while
// recompute paths leave them alone.
HRESULT QOREZvrVisuTreeEventHandlingForTools::ModifyForWorkingObject(const QORBaseUnknown_var& tool,
                                                                     QORMuiModifyInLinearBody& modification,
                                                                     const QORUnicodeString& view,
                                                                     const QORIZviLinearVisuTreesManager_var& manager,
                                                                     const QORBaseUnknown_var& part,
                                                                     const std::function<HRESULT()>& recompute) {
  constexpr QORTrail trail{"QOREZvrVisuTreeEventHandlingForTools::HandleEventForLinearTool"};
  const auto events = As<QORIZviPartModelEventManagementPriv>(part);
  if (!events) return trail.Fail(900);
  QORBaseUnknown_var working;
  QORListValQORBaseUnknown_var absorbed;
  if (FAILED(events->GetWorkingObject(working, absorbed))) return trail.Fail(1000);
  const QORBaseUnknown_var child(modification.GetModifiedChild());
  const QORZvuModifyMode mode = modification.GetModifyMode();
  QORListValQORBaseUnknown_var toAdd, toRemove;
  // With no object in work there is nothing to compare the child with, so the whole tree is
  // recomputed.
  if (!working) return recompute();

  // The child is not the object in work. A local update is then possible only if that object is a
  // surface set that has absorbed the child or shows it among its visualization children.
  if (working != child) {
    if (!IsSurfaceSet(working)) return recompute();
    // Locate gives a position counted from 1, so a value of 1 or more means found. The costlier
    // query for the visualization children runs only when the absorbed list does not hold the
    // child.
    const bool absorbedChild =
        absorbed.Locate(child) >= 1 || VisuChildrenOfRootLinearBody(working, view).Locate(child) >= 1;
    if (!absorbedChild) return recompute();
    if (mode == QORZvuModifyRemove) return manager->RemoveInLinearBody(tool, child, toAdd, toRemove);
    // No absorbed list is passed here, hence nullptr; the child itself is added to the inputs the
    // part already has. A removal, handled just above, leaves those inputs unchanged.
    if (FAILED(manager->ModifyOneChildInLinearBody(tool, child, nullptr, toAdd, toRemove))) return E_FAIL;
    return events->SetAbsorbedInputs(QORListValQORBaseUnknown_var{child}, kAddInputs);
  }

  // From here on the child is the object in work. The absorbed list goes to the manager by address
  // and is then written back as a replacement, not an addition.
  if (!IsSurfaceSet(child)) {
    if (FAILED(manager->ModifyOneChildInLinearBody(tool, child, &absorbed, toAdd, toRemove))) return E_FAIL;
    return events->SetAbsorbedInputs(absorbed, kReplaceInputs);
  }
  if (QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(As<QORISpecObject>(tool)) == 1) return recompute();
  const QORListValQORBaseUnknown_var children = VisuChildrenOfRootLinearBody(child, view);
  // Empty covers both a set without children and a failed query; either way there is nothing to
  // update one by one.
  if (children.IsEmpty()) return recompute();
  // All children share one absorbed list, which is stored once after the last of them. If one
  // child fails, the method returns before storing, although earlier children have already been
  // updated in the tree.
  for (const auto& each : children)
    if (FAILED(manager->ModifyOneChildInLinearBody(tool, each, &absorbed, toAdd, toRemove))) return E_FAIL;
  return events->SetAbsorbedInputs(absorbed, kReplaceInputs);
}

// Takes a removed child off the visible list when it no longer contributes to its branch. It
// returns nothing, so a missing tree or a child that is already invisible does not make the event
// fail.
void QOREZvrVisuTreeEventHandlingForTools::ForgetRemovedChild(const QORBaseUnknown_var& tool,
                                                              const QORBaseUnknown_var& child,
                                                              const QORIZviLinearVisuTreesManager_var& manager) {
  QORMfVisuTree_var tree;
  if (!child || FAILED(manager->RetrieveLinearVisuTree(tool, tree)) || !tree) return;
  if (tree->IsChildVisible(child) != S_OK) return;
  QORMfVisuTreeBranch* branch = nullptr;
  unsigned char participates = 0;
  // GetBranchOfFeature sets the branch to null before searching, so a failed search leaves it null
  // and the child is dropped. A child that still participates in the result of its branch stays
  // visible.
  if (SUCCEEDED(tree->GetBranchOfFeature(child, branch)) && branch) branch->ParticipeToResult(child, participates);
  if (branch && participates) return;
  tree->RemoveInAllVisibleChildren(child);
  // Linear trees hold an additional table keyed by the diezele, from which the child has to be
  // taken as well.
  if (auto* linear = dynamic_cast<QORMfVisuTreeLinear*>(tree.Get()))
    linear->RemoveFromTableOfFeatureToRemoveFromVisualization(QORZvlGNServices::GetDiezele(child));
}

// Any other set.

HRESULT QOREZvrVisuTreeEventHandlingForTools::HandleEventForNonLinearTool(
    const QORBaseUnknown_var& tool, QORNotification& notification, const QORUnicodeString& view,
    const QORIZviLinearVisuTreesManager_var& manager) {
  constexpr QORTrail trail{"QOREZvrVisuTreeEventHandlingForTools::HandleEventForNonLinearTool"};
  if (!manager) return trail.Fail(100);
  if (!tool) return trail.Fail(200);
  // True only if the call succeeds and also yields a tree, as a success code alone does not
  // guarantee one.
  const auto ownTree = [&](QORMfVisuTree_var& tree) {
    return SUCCEEDED(manager->RetrieveLinearVisuTree(tool, tree)) && tree;
  };
  const auto rebuild = [&] {
    QORMfVisuTree_var tree;
    return SUCCEEDED(manager->RecomputeVisuTree(tool, view, tree)) && tree;
  };
  // An append or removal whose notified object is a part concerns the tool as a whole, so the
  // tool's tree is rebuilt or removed. Otherwise only the child named by the notification is
  // edited in the existing tree.
  const bool aboutThePart = static_cast<bool>(As<QORIPrtPart>(NotifiedObject(&notification)));
  QORMfVisuTree_var tree;

  if (notification.IsExactly("QORMuiAppend")) {
    if (aboutThePart) return rebuild() ? S_OK : trail.Fail(300);
    if (!ownTree(tree)) return trail.Fail(400);
    const QORBaseUnknown_var child(static_cast<QORMuiAppend&>(notification).Who());
    // AppendChild, like RemoveChild and RemoveBranch below, answers E_NOTIMPL in the base tree
    // class, so these edits succeed only on a tree class that overrides them.
    return FAILED(tree->AppendChild(child, tool)) ? trail.Fail(500) : S_OK;
  }
  if (notification.IsExactly("QORMuiRemove")) {
    if (aboutThePart) return FAILED(manager->RemoveLinearVisuTree(tool)) ? trail.Fail(600) : S_OK;
    if (!ownTree(tree)) return trail.Fail(700);
    const QORBaseUnknown_var child(static_cast<QORMuiRemove&>(notification).Who());
    return FAILED(tree->RemoveChild(child, tool)) ? trail.Fail(800) : S_OK;
  }
  // Compared with S_OK only, so any other status, a failure included, takes the path of a nested
  // set.
  const HRESULT isRoot = QORZvrSetServices::IsARootSet(tool);
  if (notification.IsExactly("QORModify") || notification.IsExactly("QORMuiModifyNow")) {
    // A root owns a complete tree and is rebuilt; a nested set only has its branch recomputed
    // within the tree it belongs to.
    if (isRoot == S_OK) return rebuild() ? S_OK : trail.Fail(900);
    return FAILED(manager->RecomputeBranch(tool, view)) ? trail.Fail(1000) : S_OK;
  }
  // These two recompute just the branch, even for a root, whereas the ordered handler starts from
  // the root set.
  if (notification.IsExactly("QORMuiModifySolid") || notification.IsExactly("QORMuiChangeCurrent"))
    return FAILED(manager->RecomputeBranch(tool, view)) ? trail.Fail(1100) : S_OK;
  if (notification.IsExactly("QORDelete")) {
    // Deleting a root removes the complete tree; deleting a nested set takes its branch out of the
    // tree, which must therefore be retrievable.
    if (isRoot == S_OK) return FAILED(manager->RemoveLinearVisuTree(tool)) ? trail.Fail(1200) : S_OK;
    if (!ownTree(tree)) return trail.Fail(1300);
    return FAILED(tree->RemoveBranch(tool)) ? trail.Fail(1400) : S_OK;
  }
  return S_OK;
}
