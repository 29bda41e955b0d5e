// The visu-tree event handling of the part and of its bodies and sets, on workbench parts: which
// notification rebuilds, patches or forgets which tree, and the construction-algorithm levels below which
// nothing is done.

#include <gtest/gtest.h>

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/Visualization/QORIZviVisuTreeEventHandling.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QORIZviLinearVisuTreesManager.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeLinear.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeNonLinear.h"
#include "Kivaform/QORZvrPrtCont/QORIZviPartModelEventManagement.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"

namespace {

// Sends notifications to a part, its main body and its geometrical sets, and checks whether each
// visu tree is rebuilt, patched, kept or dropped. The fixture builds a sketch, a pad and a point
// in the main body, plus a set holding a point and an inner set with its own point, then removes
// the trees that this made. A test usually creates the trees it needs with MakeTree, passes a
// notification through Handle, and compares the pointer answered by Tree with the earlier one: the
// same pointer means patched or untouched, another one means rebuilt. Construction levels and the
// object a command works on change the outcome.
class VisuTreeEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50));
    pad = part.Pad(sketch, 20);
    point = part.Point({1, 2, 3});
    set = part.NewGeometricalSet();
    // New features go where the part is working, so the set must be made current before its point
    // is created. The same is done for the inner set, and the main body is made current again at
    // the end.
    part.WorkIn(set);
    inSet = part.Point({4, 5, 6});
    const auto factory = As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"));
    ASSERT_TRUE(factory);
    // The inner set is created inside the first one, which makes it a branch of that set's tree
    // rather than the root of a tree of its own.
    inner = Workbench::Feature(factory->CreateGeometricalSetInDestination(L"", set.Spec(), 0));
    ASSERT_TRUE(inner.Spec());
    part.WorkIn(inner);
    inInner = part.Point({7, 8, 9});
    part.WorkIn(part.MainBody());
    part.Update();
    manager = As<QORIZviLinearVisuTreesManager>(part.PartFeature());
    ASSERT_TRUE(manager);
    // Building the part made trees as its features were shown: each test starts without any.
    ASSERT_EQ(manager->RemoveAllLinearVisuTrees(), S_OK);
  }

  // The status is dropped on purpose: a body without a tree gives a null handle, which is what the
  // tests look at. Nothing is created here, unlike in MakeTree.
  QORMfVisuTree_var Tree(const Workbench::Feature& body) {
    QORMfVisuTree_var tree;
    manager->RetrieveLinearVisuTree(body.Spec(), tree);
    return tree;
  }
  QORMfVisuTree_var MakeTree(const Workbench::Feature& body) {
    QORMfVisuTree_var tree;
    // An existing tree is answered as it is, so this call never shows a rebuild; it only makes
    // sure that there is a tree to start from.
    EXPECT_EQ(manager->GetOrCreateLinearVisuTree(body.Spec(), MfDefault3DView, tree), S_OK);
    return tree;
  }
  HRESULT Handle(const Workbench::Feature& object, QORNotification& notification) {
    const auto handling = As<QORIZviVisuTreeEventHandling>(object.Spec());
    // An object without the interface gives E_NOINTERFACE, so it cannot be mistaken for a handling
    // that ran and did nothing, which answers S_OK.
    return handling ? handling->HandleEvent(notification) : E_NOINTERFACE;
  }
  /// The part hands out its configuration from a cache, so the level set here is the one read after.
  void SetConstructionLevel(int level) {
    auto configuration = QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(part.PartFeature());
    ASSERT_TRUE(configuration);
    configuration->ForceModification(QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO::Id, level);
    // The level is read back starting from the point rather than the part, to prove that the
    // forced value is also seen from a feature inside the part.
    auto read = QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(point.Spec());
    ASSERT_TRUE(read);
    ASSERT_EQ(QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO::GetZvrSoftModifValueInConfig(*read), level);
  }

  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad, point, set, inSet, inner, inInner;
  QORIZviLinearVisuTreesManager_var manager;
};

}  // namespace

TEST_F(VisuTreeEvents, AModificationOfThePartRebuildsTheTreeOfEveryRootSet) {
  // The part lists the content of a set before the set, so the trees are there before the part changes:
  // the inner set's branch and stamp need its root's tree.
  const auto body = MakeTree(Workbench::Feature(part.MainBody()));
  // Only root sets need a tree here. The inner set is covered by the tree of the set that contains
  // it.
  const auto unordered = MakeTree(set);
  ASSERT_TRUE(body);
  ASSERT_TRUE(unordered);
  QORModify modify(part.PartFeature().Get(), QORBaseUnknown::IID());
  const auto handling = As<QORIZviVisuTreeEventHandling>(part.PartFeature());
  ASSERT_TRUE(handling);
  EXPECT_EQ(handling->HandleEvent(modify), S_OK);
  EXPECT_NE(Tree(Workbench::Feature(part.MainBody())).Get(), body.Get());
  const auto rebuilt = Tree(set);
  EXPECT_NE(rebuilt.Get(), unordered.Get());
  // The type of tree follows the kind of container: linear for the ordered main body, non-linear
  // for the unordered set.
  EXPECT_TRUE(dynamic_cast<QORMfVisuTreeLinear*>(Tree(Workbench::Feature(part.MainBody())).Get()));
  EXPECT_TRUE(dynamic_cast<QORMfVisuTreeNonLinear*>(rebuilt.Get()));

  QORMuiChangeCurrent other(part.PartFeature().Get());
  EXPECT_EQ(handling->HandleEvent(other), S_OK) << "the part lets other notifications pass";
  // The S_OK above does not mean that something was done; the unchanged pointer shows that the
  // tree was left alone.
  EXPECT_EQ(Tree(set).Get(), rebuilt.Get());
  QORMuiModifyNow now(part.PartFeature().Get());
  EXPECT_EQ(handling->HandleEvent(now), S_OK);
  EXPECT_NE(Tree(set).Get(), rebuilt.Get());

  EXPECT_EQ(manager->RemoveAllLinearVisuTrees(), S_OK);
  QORBreadcrumbRecorder recorder;
  // The same modification that succeeded at the start now fails, the only difference being that
  // the trees were removed just before.
  EXPECT_EQ(handling->HandleEvent(modify), E_FAIL) << "without trees the inner set comes first and fails";
  EXPECT_TRUE(recorder.Has(400, "QOREZvrVisuTreeEventHandlingForPart::HandleEvent"));
}

TEST_F(VisuTreeEvents, APartWithoutBodiesOrSetsCannotHandItsModificationOn) {
  const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
  const QORISpecObject_var startUp = FindStartUp("QORISpecObject", "MechanicalPart", "MechanicalPart", container);
  ASSERT_TRUE(startUp);
  // A part instantiated straight from its start-up has no body or set, unlike the one the builder
  // makes, so there is nothing to hand the modification on to.
  const auto bare = startUp->Instanciate(L"Bare", container, 0);
  const auto handling = As<QORIZviVisuTreeEventHandling>(bare);
  ASSERT_TRUE(handling);
  QORModify modify(bare.Get(), QORBaseUnknown::IID());
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(handling->HandleEvent(modify), E_FAIL);
  EXPECT_TRUE(recorder.Has(200, "QOREZvrVisuTreeEventHandlingForPart::HandleEvent"));
  QORMuiAppend append(bare.Get(), point.Spec().Get());
  // The part passes an append on to the appended object. A point cannot handle it, yet this counts
  // as success, unlike the modification above, which fails for want of a receiver.
  EXPECT_EQ(handling->HandleEvent(append), S_OK) << "a point has no handling of its own";
}

TEST_F(VisuTreeEvents, NothingIsDoneBelowTheFirstLevelAndOnlyOrderedSetsBelowTheSecond) {
  // The three levels tried are 50, under both thresholds, 150, between them, and 200, exactly on
  // the second. The order must rise: a tree built at a higher level would still be there when the
  // absence of one is checked.
  SetConstructionLevel(50);
  QORModify modify(part.PartFeature().Get(), QORBaseUnknown::IID());
  // Below the level the handling still answers S_OK, so only the missing trees show that it did
  // nothing.
  EXPECT_EQ(Handle(Workbench::Feature(part.MainBody()), modify), S_OK);
  EXPECT_EQ(Handle(set, modify), S_OK);
  EXPECT_FALSE(Tree(Workbench::Feature(part.MainBody())));
  EXPECT_FALSE(Tree(set));

  SetConstructionLevel(150);
  EXPECT_EQ(Handle(Workbench::Feature(part.MainBody()), modify), S_OK);
  EXPECT_EQ(Handle(set, modify), S_OK);
  EXPECT_TRUE(Tree(Workbench::Feature(part.MainBody())));
  EXPECT_FALSE(Tree(set)) << "an unordered set waits for level 200";

  SetConstructionLevel(200);
  EXPECT_EQ(Handle(set, modify), S_OK);
  EXPECT_TRUE(Tree(set));
}

TEST_F(VisuTreeEvents, ACurrentFeatureChangeMovesTheCurrentFeatureOfTheTreeWithoutRebuildingIt) {
  // The tree is made while the point is current and the pad becomes current afterwards. The tree
  // therefore starts with another current feature than the one expected after the notification.
  As<QORIPrtPart>(part.PartFeature())->SetCurrentFeature(point.Spec());
  const auto tree = MakeTree(Workbench::Feature(part.MainBody()));
  ASSERT_TRUE(tree);
  As<QORIPrtPart>(part.PartFeature())->SetCurrentFeature(pad.Spec());
  QORMuiChangeCurrent change(part.MainBody().Get());
  EXPECT_EQ(Handle(Workbench::Feature(part.MainBody()), change), S_OK);
  EXPECT_EQ(Tree(Workbench::Feature(part.MainBody())).Get(), tree.Get()) << "the same tree";
  QORBaseUnknown_var current;
  // The current feature is read from the tree kept since the start, which shows that this very
  // tree was updated in place.
  tree->GetCurrentFeature(current);
  EXPECT_EQ(current, pad.Spec());
}

TEST_F(VisuTreeEvents, AModificationInALinearBodyRebuildsInMode0AndPatchesInMode1) {
  const auto tree = MakeTree(Workbench::Feature(part.MainBody()));
  ASSERT_TRUE(tree);
  QORMuiModifyInLinearBody body(part.MainBody().Get(), pad.Spec().Get(), QORZvuModifyBody, nullptr, nullptr);
  EXPECT_EQ(Handle(Workbench::Feature(part.MainBody()), body), S_OK);
  // The handling writes its decision back into the notification: 0 when it has rebuilt the tree
  // itself, 1 when it only patched it. The sender reads it there after the call.
  EXPECT_EQ(body.GetRebuildVisuMode(), 0) << "rebuilt";
  const auto rebuilt = Tree(Workbench::Feature(part.MainBody()));
  EXPECT_NE(rebuilt.Get(), tree.Get());

  QORMuiModifyInLinearBody shape(part.MainBody().Get(), pad.Spec().Get(), QORZvuModifyShape, nullptr, nullptr);
  EXPECT_EQ(Handle(Workbench::Feature(part.MainBody()), shape), S_OK);
  EXPECT_EQ(shape.GetRebuildVisuMode(), 1) << "patched, still to rebuild by the sender";
  // The comparison is with the tree rebuilt by the first notification, since the original one has
  // already been replaced.
  EXPECT_EQ(Tree(Workbench::Feature(part.MainBody())).Get(), rebuilt.Get());

  QORMuiModifyInLinearBody append(part.MainBody().Get(), point.Spec().Get(), QORZvuModifyAppend, nullptr, nullptr);
  EXPECT_EQ(Handle(Workbench::Feature(part.MainBody()), append), S_OK);
  EXPECT_EQ(append.GetRebuildVisuMode(), 0) << "no command works on an object: rebuilt";
}

TEST_F(VisuTreeEvents, ADeletedSetLosesItsTreeOrItsBranch) {
  ASSERT_TRUE(MakeTree(Workbench::Feature(part.MainBody())));
  const auto unordered = MakeTree(set);
  ASSERT_TRUE(unordered);
  QORMfVisuTreeBranch* branch = nullptr;
  // The branch must be there before the deletion, or its absence afterwards would prove nothing.
  ASSERT_EQ(unordered->GetBranch(inner.Spec(), branch), S_OK);
  ASSERT_TRUE(branch) << "the inner set has its branch";

  QORDelete deleteInner(inner.Spec().Get());
  EXPECT_EQ(Handle(inner, deleteInner), S_OK);
  EXPECT_EQ(Tree(set).Get(), unordered.Get()) << "the root set keeps its tree";
  // A branch that does not exist is no error: the call answers S_OK with a null pointer, so the
  // pointer has to be tested and not the status.
  EXPECT_EQ(unordered->GetBranch(inner.Spec(), branch), S_OK);
  EXPECT_FALSE(branch);

  QORDelete deleteBody(part.MainBody().Get());
  EXPECT_EQ(Handle(Workbench::Feature(part.MainBody()), deleteBody), S_OK);
  // The body is the root of its own tree, so its deletion drops the whole tree, where the inner
  // set only lost a branch.
  EXPECT_FALSE(Tree(Workbench::Feature(part.MainBody())));
}

TEST_F(VisuTreeEvents, AnAppendedChildRebuildsUnderThePartAndJoinsTheTreeUnderASet) {
  const auto unordered = MakeTree(set);
  ASSERT_TRUE(unordered);
  // The point is created inside the set so that the append sent below matches the real content of
  // the set.
  part.WorkIn(set);
  auto added = part.Point({9, 9, 9});
  part.WorkIn(part.MainBody());
  QORMuiAppend toSet(set.Spec().Get(), added.Spec().Get());
  EXPECT_EQ(Handle(set, toSet), S_OK);
  EXPECT_EQ(Tree(set).Get(), unordered.Get());
  // The same tree now shows the new point, so it was added in place. The same kind of notification
  // sent to the part just below makes a new tree instead.
  EXPECT_EQ(unordered->IsChildVisible(added.Spec()), S_OK);

  QORMuiAppend toPart(part.PartFeature().Get(), set.Spec().Get());
  const auto handling = As<QORIZviVisuTreeEventHandling>(part.PartFeature());
  EXPECT_EQ(handling->HandleEvent(toPart), S_OK) << "the part hands it to the appended set";
  EXPECT_NE(Tree(set).Get(), unordered.Get());

  // The set forgets its tree, then has none whose stamp it could record: the handling says it failed.
  QORMuiRemove fromPart(part.PartFeature().Get(), set.Spec().Get());
  QORBreadcrumbRecorder recorder;
  // E_FAIL does not mean that the removal was left undone: the tree is gone all the same, as the
  // last check shows.
  EXPECT_EQ(handling->HandleEvent(fromPart), E_FAIL);
  EXPECT_TRUE(recorder.Has(800, "QOREZvrVisuTreeEventHandlingForTools::HandleEvent"));
  EXPECT_FALSE(Tree(set));
}

TEST_F(VisuTreeEvents, TheFeatureACommandWorksOnIsPatchedInItsBodyWithTheInputsItAbsorbs) {
  const auto tree = MakeTree(Workbench::Feature(part.MainBody()));
  ASSERT_TRUE(tree);
  const auto events = As<QORIZviPartModelEventManagementPriv>(part.PartFeature());
  ASSERT_TRUE(events);
  // What matters is that the pad is the working object. With no command at work, the append sent
  // to the body in an earlier test was rebuilt.
  events->WorkOnObject(pad.Spec().Get(), QORMuiStartWorking);
  ASSERT_EQ(events->SetAbsorbedInputs(QORListValQORBaseUnknown_var{sketch.Spec()}, 0), S_OK);

  QORMuiModifyInLinearBody replace(part.MainBody().Get(), pad.Spec().Get(), QORZvuModifyReplace, nullptr, nullptr);
  EXPECT_EQ(Handle(Workbench::Feature(part.MainBody()), replace), S_OK);
  EXPECT_EQ(replace.GetRebuildVisuMode(), 1) << "patched, not rebuilt";
  // Mode 1 and the unchanged pointer go together: the existing tree was corrected in place.
  EXPECT_EQ(Tree(Workbench::Feature(part.MainBody())).Get(), tree.Get());

  // Another feature than the working one, which is no surface set: rebuilt.
  QORMuiModifyInLinearBody other(part.MainBody().Get(), point.Spec().Get(), QORZvuModifyReplace, nullptr, nullptr);
  EXPECT_EQ(Handle(Workbench::Feature(part.MainBody()), other), S_OK);
  EXPECT_EQ(other.GetRebuildVisuMode(), 0);
  EXPECT_NE(Tree(Workbench::Feature(part.MainBody())).Get(), tree.Get());
  // The work is ended explicitly so that the part is not left with the pad as its working object.
  events->WorkOnObject(nullptr, QORMuiEndWorking);
}

TEST_F(VisuTreeEvents, AnInputThatASurfaceSetACommandWorksOnAbsorbsIsPatchedInItsBodyAndJoinsTheInputs) {
  const auto body = Workbench::Feature(part.MainBody());
  const auto tree = MakeTree(body);
  ASSERT_TRUE(tree);
  const auto events = As<QORIZviPartModelEventManagementPriv>(part.PartFeature());
  ASSERT_TRUE(events);
  // The working object is now the set, while the notifications go to the main body about features
  // of that body. What decides is whether the set absorbs the feature concerned.
  events->WorkOnObject(set.Spec().Get(), QORMuiStartWorking);

  // No absorbed inputs have been declared yet, so the point counts as foreign to the command even
  // though a set is being worked on.
  QORMuiModifyInLinearBody outside(part.MainBody().Get(), point.Spec().Get(), QORZvuModifyReplace, nullptr, nullptr);
  EXPECT_EQ(Handle(body, outside), S_OK);
  EXPECT_EQ(outside.GetRebuildVisuMode(), 0) << "a feature the set does not absorb: rebuilt";
  const auto rebuilt = Tree(body);
  EXPECT_NE(rebuilt.Get(), tree.Get());

  // With the point and the pad declared as absorbed, the notification that was just answered by a
  // rebuild is now answered by a patch.
  ASSERT_EQ(events->SetAbsorbedInputs(QORListValQORBaseUnknown_var{point.Spec(), pad.Spec()}, 0), S_OK);
  QORMuiModifyInLinearBody absorbed(part.MainBody().Get(), point.Spec().Get(), QORZvuModifyReplace, nullptr, nullptr);
  EXPECT_EQ(Handle(body, absorbed), S_OK);
  EXPECT_EQ(absorbed.GetRebuildVisuMode(), 1) << "patched, not rebuilt";
  EXPECT_EQ(Tree(body).Get(), rebuilt.Get());
  QORBaseUnknown_var working;
  QORListValQORBaseUnknown_var inputs;
  ASSERT_EQ(events->GetWorkingObject(working, inputs), S_OK);
  EXPECT_EQ(working, set.Spec());
  // The point is added without looking for one already there: the list goes from point, pad to
  // point, pad, point.
  EXPECT_EQ(inputs, (QORListValQORBaseUnknown_var{point.Spec(), pad.Spec(), point.Spec()}))
      << "the patched feature is added to the inputs";

  QORMuiModifyInLinearBody removed(part.MainBody().Get(), pad.Spec().Get(), QORZvuModifyRemove, nullptr, nullptr);
  EXPECT_EQ(Handle(body, removed), S_OK);
  EXPECT_EQ(removed.GetRebuildVisuMode(), 1) << "taken out of its body's tree, not rebuilt";
  EXPECT_EQ(Tree(body).Get(), rebuilt.Get());
  ASSERT_EQ(events->GetWorkingObject(working, inputs), S_OK);
  // The pad stays in the list although it has left the body's tree, so the three entries are those
  // of the previous check.
  EXPECT_EQ(inputs.Size(), 3) << "a removal adds no input";
  events->WorkOnObject(nullptr, QORMuiEndWorking);
}
