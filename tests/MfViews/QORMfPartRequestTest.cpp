// What a workbench part answers about its bodies and geometrical sets, in the 3D and unfolded views.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/Visualization/QORIMfViewManager.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Visualization/QORViews.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

using Workbench::Part;

namespace {

// Asks the part for its root bodies, sets, operated bodies and shown tools, and checks which
// objects each list holds and, where it matters, in which order. SetUp fetches the request
// interface and gives the main body a pad, so each test starts from a part with one solid. The
// small list helpers check the HRESULT and return the list by value. Tests then add bodies, sets
// or booleans, taking care which container they are working in, because that decides where new
// features go.
class PartRequest : public ::testing::Test {
 protected:
  void SetUp() override {
    request = As<QORIPartRequest>(part.PartFeature());
    // A fatal failure in SetUp keeps googletest from running the test body, so the tests and
    // helpers can use `request` without checking it again.
    ASSERT_TRUE(request);
    part.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
  }
  QORListValQORBaseUnknown_var RootBodies(const QORUnicodeString& view = MfDefault3DView) {
    QORListValQORBaseUnknown_var bodies;
    EXPECT_EQ(request->ListRootBodies(view, bodies), S_OK);
    return bodies;
  }
  QORListValQORBaseUnknown_var Sets() {
    QORListValQORBaseUnknown_var sets;
    EXPECT_EQ(request->ListGeometricalSets(MfDefault3DView, sets), S_OK);
    return sets;
  }
  // Joins two groups in one list: the bodies that boolean operations consume, followed by the
  // geometrical sets.
  QORListValQORBaseUnknown_var SetsAndOperated() {
    QORListValQORBaseUnknown_var bodies;
    EXPECT_EQ(request->ListSetsAndOperatedBodies(MfDefault3DView, bodies), S_OK);
    return bodies;
  }

  Part part;
  QORIPartRequest_var request;
};

TEST_F(PartRequest, TheMainBodyIsAnsweredForEveryViewAndTheEventKeepsItsName) {
  for (const auto& view : {MfDefault3DView, MfUnfoldedView, QORUnicodeString(L"Other"), QORUnicodeString()}) {
    QORBaseUnknown_var body;
    // The view has no influence here: an unknown or empty name gives the main body too, not an
    // error.
    EXPECT_EQ(request->GetPartMainBody(view, body), S_OK);
    EXPECT_TRUE(body == part.MainBody());
  }
  // Listeners register under this name, so changing it would silently cut off those that spell it
  // out.
  EXPECT_STREQ(request->GetBodiesChangeEventName(), "DirectBodiesChange");
}

TEST_F(PartRequest, ABodyOrASetPutUnderThePartSendsTheEventOfItsDirectBodies) {
  int heard = 0;
  // The event is sent through the callback manager of the part feature's identity, so a listener
  // has to register there. The lambda captures `heard` by reference, which works because the calls
  // that raise the event are all made within this test.
  GetDefaultCallbackManager(part.PartFeature()->Identity())
      ->AddCallback(request->GetBodiesChangeEventName(), nullptr,
                    [&](const char*, QORBaseUnknown*, QORBaseUnknown*) { ++heard; });
  part.NewBody();
  EXPECT_EQ(heard, 1);
  part.NewGeometricalSet();
  EXPECT_EQ(heard, 2);
  part.Point({0, 0, 0});
  EXPECT_EQ(heard, 2) << "a feature inside a set is no body of the part";
}

// The workbench's bodies are hybrid bodies: the body itself names no boolean operation that consumes it, so
// it stays a root body, while the operation that points at it lists it among the operated bodies.
TEST_F(PartRequest, AHybridBodyABooleanConsumesIsARootBodyAndAnOperatedBodyBesideTheSets) {
  const auto tool = part.NewBody();
  part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
  const auto set = part.NewGeometricalSet();
  // The boolean has to lie in the main body and point at `tool`; without this step the working
  // container would still be the one used for the objects above.
  part.WorkIn(part.MainBody());
  part.Boolean(tool, Part::Operation::Union);
  part.Update();

  const auto roots = RootBodies();
  EXPECT_NE(roots.Locate(part.MainBody()), 0);
  EXPECT_NE(roots.Locate(tool.Spec()), 0);
  EXPECT_EQ(roots.Locate(set.Spec()), 0);
  // The whole list is compared, so this also shows that the main body is absent, although it holds
  // the operation.
  EXPECT_EQ(SetsAndOperated(), (QORListValQORBaseUnknown_var{tool.Spec(), set.Spec()}))
      << "the direct bodies come before the sets; the main body is consumed by nothing";
}

TEST_F(PartRequest, SetsAreCollectedThroughUnorderedContainersOnly) {
  const auto outer = part.NewGeometricalSet();
  const auto inner = part.NewGeometricalSet();
  const auto ordered = part.NewGeometricalSet();
  const auto factory = As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"));
  ASSERT_TRUE(factory);
  const auto inside = factory->CreateGeometricalSetInDestination(L"Inside", inner.Spec(), 1);
  const auto hidden = Workbench::Feature(factory->CreateGeometricalSetInDestination(L"Hidden", ordered.Spec(), 1));
  ASSERT_TRUE(inside && hidden);
  ASSERT_TRUE(hidden.Spec()->GetFather() == ordered.Spec());
  // The set becomes ordered only after "Hidden" has been put into it, with its father checked, so
  // the set left out below is known to be there.
  ASSERT_EQ(As<QORIWFSTool>(ordered.Spec())->SetType(1), S_OK);

  const auto sets = Sets();
  for (const auto& set : {outer.Spec(), inner.Spec(), ordered.Spec(), inside})
    EXPECT_NE(sets.Locate(set), 0) << set->GetName().ConvertToChar();
  EXPECT_EQ(sets.Locate(hidden.Spec()), 0) << "an ordered set is not looked into";
  // Compared with the number of sets and not with a fixed count, so the check does not depend on
  // how many sets the part holds.
  EXPECT_EQ(SetsAndOperated().Size(), sets.Size()) << "no body is consumed: only the sets";
}

TEST_F(PartRequest, TheSetsBelowAContainerComeBeforeThoseOfTheNextOne) {
  const auto factory = As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"));
  ASSERT_TRUE(factory);
  // Under the part: a set holding a set that holds a set, then a set holding one set.
  const auto first = part.NewGeometricalSet();
  const auto second = factory->CreateGeometricalSetInDestination(L"Second", first.Spec(), 1);
  const auto third = factory->CreateGeometricalSetInDestination(L"Third", second, 1);
  // Working in `first` does not nest the next set: the father checks below confirm that `fourth`
  // still goes under the part.
  part.WorkIn(first);
  const auto fourth = part.NewGeometricalSet();
  const auto fifth = factory->CreateGeometricalSetInDestination(L"Fifth", fourth.Spec(), 1);
  ASSERT_TRUE(second && third && fifth);
  ASSERT_TRUE(first.Spec()->GetFather() == part.PartFeature());
  ASSERT_TRUE(fourth.Spec()->GetFather() == part.PartFeature());

  // This is not a plain walk level by level. The part's own sets come first, `first` and `fourth`;
  // then everything below `first`, which is `second` and `third`; and then `fifth` below `fourth`.
  // Level by level, `fifth` would come before `third`.
  EXPECT_EQ(Sets(), (QORListValQORBaseUnknown_var{first.Spec(), fourth.Spec(), second, third, fifth}));
}

TEST_F(PartRequest, TheShownToolsAreTheBasicToolsUnderThePartAndReplaceTheList) {
  const auto set = part.NewGeometricalSet();
  // The same set is entered twice so that leftovers would show up as duplicates in the last check.
  QORListValQORBaseUnknown_var tools{set.Spec(), set.Spec()};
  EXPECT_EQ(request->ListShownBasicTools(MfDefault3DView, tools), S_OK);
  EXPECT_NE(tools.Locate(part.MainBody()), 0);
  const auto direct = set.Spec()->GetFather() == part.PartFeature();
  // Ties the two facts together instead of assuming where the builder puts the set: it is shown
  // exactly when it lies directly under the part.
  EXPECT_EQ(tools.Locate(set.Spec()) != 0, direct);
  EXPECT_EQ(tools.RemoveDuplicates(), 0) << "the list was emptied first";
}

TEST_F(PartRequest, ABodyThatABooleanOperationConsumesIsNoShownTool) {
  const auto tool = part.NewBody();
  part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
  // A second body that no boolean uses, to show that being consumed is what takes `tool` off the
  // list.
  const auto other = part.NewBody();
  part.WorkIn(part.MainBody());
  part.Boolean(tool, Workbench::Part::Operation::Union);
  QORListValQORBaseUnknown_var tools;
  // The part is not updated after the boolean is added, so the answer must follow from the
  // operation itself and not from a computed result.
  EXPECT_EQ(request->ListShownBasicTools(MfDefault3DView, tools), S_OK);
  EXPECT_EQ(tools.Locate(tool.Spec()), 0) << "shown under its boolean operation";
  EXPECT_NE(tools.Locate(other.Spec()), 0);
  EXPECT_NE(tools.Locate(part.MainBody()), 0);
}

TEST_F(PartRequest, OnlyTheUnfoldedViewFiltersBodies) {
  const auto plain = part.NewBody();
  const auto flagged = part.NewBody();
  // No value is given to the attribute; having it is enough for the body to pass the filter of the
  // unfolded view.
  ASSERT_EQ(flagged.Spec()->AddAttribute("TWB_ExtensionFP_AttribShapeOut", QORAttr::Integer, QORAttr::Neutral), S_OK);
  QORListValQORISpecObject_var all{part.MainBody(), plain.Spec(), flagged.Spec()};

  for (const auto& view : {MfDefault3DView, QORUnicodeString(), QORUnicodeString(L"Other")}) {
    // The filter edits the list in place, so each pass works on a copy and `all` stays complete.
    auto bodies = all;
    EXPECT_EQ(request->FilterBodiesForView(view, bodies), S_OK);
    EXPECT_EQ(bodies.Size(), 3);
  }
  // The old name "Unfolded" is filtered like MfUnfoldedView, so both leave `flagged` alone out of
  // the three bodies.
  for (const auto& unfolded : {MfUnfoldedView, QORUnicodeString(L"Unfolded")}) {
    auto bodies = all;
    EXPECT_EQ(request->FilterBodiesForView(unfolded, bodies), S_OK);
    EXPECT_EQ(bodies, (QORListValQORISpecObject_var{flagged.Spec()}));
  }

  const auto views = As<QORIMfViewManager>(plain.Spec());
  ASSERT_TRUE(views);
  // Added through `plain` alone, yet afterwards the main body passes as well, though it has
  // neither the attribute nor a call of its own.
  views->AddView(MfUnfoldedView);
  auto bodies = all;
  request->FilterBodiesForView(MfUnfoldedView, bodies);
  EXPECT_EQ(bodies.Size(), 3) << "the views are the part's: every body now lists the unfolded view";
  // ListRootBodies agrees with the filter for the same view: all three bodies are roots and all
  // three now pass.
  EXPECT_EQ(RootBodies(MfUnfoldedView).Size(), 3);
}

}  // namespace
