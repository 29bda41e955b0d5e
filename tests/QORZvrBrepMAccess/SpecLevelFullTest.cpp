// Full spec levels of a pad, a pocket on it and their solid body: their tools, final features and order,
// computed from the features in edit mode and from the B-rep mode container when the part is shown from its
// B-rep data.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>

#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Delegation/QORIBRepModeCont.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFullServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepMAccess/PadAndPocket.h"

using QORTestSupport::Number;
using QORTestSupport::PadAndPocket;

// In edit mode a level holds the feature itself, so its tools are compared through Spec(). With
// nothing between the body and the part, the body is both the pad's direct tool and its highest
// one.
TEST(SpecLevelFull, ThePadsToolsAreItsBodyInEditMode) {
  PadAndPocket fixture;
  QORZvrSpecLevelFull pad(fixture.pad.Spec());
  ASSERT_TRUE(pad.IsEditMode());
  QORZvrSpecLevel tool;
  EXPECT_EQ(pad.GetDirectToolLevel(tool), S_OK);
  EXPECT_EQ(tool.GetSpecLevelFeature(), fixture.body.Spec());
  // Emptied between the two look-ups, so that the second cannot pass on the body left over from
  // the first.
  tool.Reset();
  EXPECT_EQ(pad.GetHighestToolLevel(tool), S_OK);
  EXPECT_EQ(tool.GetSpecLevelFeature(), fixture.body.Spec()) << "a solid body directly under the part";

  // A start value other than 0 is what tells adding from overwriting: with a body stamp of 5 the
  // answer must be 1005, whereas from 0 both would give 5.
  int stamp = 1000;
  EXPECT_EQ(pad.GetToolListUpdateStamp(stamp), S_OK);
  EXPECT_EQ(stamp, 1000 + static_cast<int>(fixture.body.Spec()->GetUpdateStamp())) << "added to, not reset";

  QORZvrSpecLevelFull body(fixture.body.Spec());
  QORZvrSpecLevel final;
  EXPECT_EQ(body.GetToolFinalSolidFeatureLevel(1, final), S_OK);
  // The expected solid is taken from the pocket's own result-out 1, so the body's answer is
  // checked against a level found by another route.
  QORZvrSpecLevel pocketSolid;
  ASSERT_EQ(QORZvrSpecLevel(fixture.pocket.Spec()).GetResultOutSpecLevel(1, pocketSolid), S_OK);
  EXPECT_TRUE(final.Equals(pocketSolid)) << "the body ends in the pocket's solid";
  {
    // The result-out is that of the view asked for: the part keeps its results in the main view only.
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(body.GetToolFinalSolidFeatureLevel(ZvrViewUnfolded, final), E_FAIL);
    // The level still held the pocket's solid from the call above, so finding it empty shows that
    // this failure clears its output. The tool look-ups behave differently: they leave the level
    // as it was when they fail.
    EXPECT_FALSE(final.HasInformation());
    EXPECT_TRUE(crumbs.Has(3, "QORZvrSpecLevelFull::GetToolFinalSolidFeatureLevel"));
  }
  QORZvrSpecLevelType solid = ZvrSpecLevelSolid;
  EXPECT_EQ(body.GetToolFinalFeatureLevel(pad, solid, 1, final), S_OK);
  // Same body, same pad, only the type differs: a solid type gets an answer, an unknown one is
  // refused.
  QORZvrSpecLevelType none = ZvrSpecLevelUnknown;
  EXPECT_EQ(body.GetToolFinalFeatureLevel(pad, none, 1, final), E_FAIL);
  // The return code is the answer itself: E_FAIL means "no" for the pad and is not an error to
  // pass on.
  EXPECT_EQ(pad.IsAMechanicalTool(), E_FAIL);
  EXPECT_EQ(body.IsAMechanicalTool(), S_OK);
}

TEST(SpecLevelFull, ThePocketComesAfterThePadAndSortsLast) {
  PadAndPocket fixture;
  QORZvrSpecLevelFull pad(fixture.pad.Spec()), pocket(fixture.pocket.Spec());
  EXPECT_NE(pocket.ComparePositionWith(pad), 0);
  // Only a non-zero result and its change of sign on swapping are required; which of the two gets
  // the positive value is left open.
  EXPECT_EQ(pocket.ComparePositionWith(pad), -pad.ComparePositionWith(pocket));
  // These lists hold plain pointers to the levels declared above, and the sort hands the same
  // pointers back, so the levels must outlive the lists.
  QORListPtrQORZvrSpecLevelFull in, out;
  in.Append(&pocket);
  in.Append(&pad);
  // The pocket goes in a second time to give the sort a duplicate: pocket, pad, pocket must come
  // out as two entries in mode 1.
  in.Append(&pocket);
  int count = 0;
  ASSERT_EQ(QORZvrSpecLevelFullServices::QuickSortSpecLevelFull(in, out, count, 1), S_OK);
  EXPECT_EQ(count, 2) << "a level listed twice is kept once below mode 10";
  ASSERT_EQ(out.Size(), 2);
  QORListPtrQORZvrSpecLevelFull ascending;
  QORZvrSpecLevelFullServices::QuickSortSpecLevelFull(in, ascending, count, 0);
  // Lists count from 1, so this compares the first entry of one order with the last of the other,
  // as pointers and not by content.
  EXPECT_EQ(ascending[1], out[2]) << "mode 1 is the reverse of mode 0";
  QORListPtrQORZvrSpecLevelFull kept;
  QORZvrSpecLevelFullServices::QuickSortSpecLevelFull(in, kept, count, 10);
  EXPECT_EQ(count, 3) << "mode 10 removes nothing";
  // With the duplicate kept, the list still starts with the same level as in mode 0.
  EXPECT_EQ(kept[1], ascending[1]);
  QORZvrSpecLevel common;
  QORListPtrQORZvrSpecLevelFull single;
  single.Append(&pad);
  EXPECT_EQ(QORZvrSpecLevelFullServices::GetCommonAbsorbingSpecLevel(single, common), S_OK);
  EXPECT_TRUE(common.Equals(pad)) << "a single level is its own common absorbing level";
}

TEST(SpecLevelFull, ShownFromItsBRepDataThePartAnswersByNumber) {
  PadAndPocket fixture;
  // Read while the part is still edited, to be held against the recorded stamp at the end of the
  // test.
  const int bodyStamp = static_cast<int>(fixture.body.Spec()->GetUpdateStamp());
  fixture.ShowFromBRepData();
  // From here the levels stand for their features by number, so the tools below are checked with
  // GetDiezele and not through a feature pointer.
  QORZvrSpecLevelFull pad = fixture.Linkable(fixture.pad);
  ASSERT_TRUE(pad.IsLinkableMode_Fast());
  EXPECT_FALSE(pad.IsEditMode());
  QORZvrSpecLevelType type = ZvrSpecLevelUnknown;
  EXPECT_EQ(pad.GetType(type), S_OK);
  EXPECT_EQ(type, ZvrSpecLevelSolid);

  QORZvrSpecLevel tool;
  EXPECT_EQ(pad.GetHighestToolLevel(tool), S_OK);
  EXPECT_EQ(tool.GetDiezele(), Number(fixture.body));
  EXPECT_TRUE(tool.IsLinkableMode_Fast());
  tool.Reset();
  EXPECT_EQ(pad.GetDirectToolLevel(tool), S_OK);
  EXPECT_EQ(tool.GetDiezele(), Number(fixture.body));
  // 9999 stands for a number without a record. The level can still be built from it; only the
  // look-ups fail.
  QORZvrSpecLevelFull unrecorded(9999, fixture.part.Document().Get());
  EXPECT_EQ(unrecorded.GetHighestToolLevel(tool), E_FAIL) << "no tool is found, and none is answered";
  EXPECT_EQ(unrecorded.GetDirectToolLevel(tool), E_FAIL) << "nor a direct one";
  EXPECT_EQ(tool.GetDiezele(), Number(fixture.body)) << "the level is left as it was";
  int stamp = 0;
  EXPECT_EQ(pad.GetToolListUpdateStamp(stamp), S_OK);
  // In edit mode the same call on the same pad adds the body's stamp. Here it succeeds and adds
  // nothing, so tool list stamps taken in the two modes must not be compared with each other.
  EXPECT_EQ(stamp, 0) << "the body lies directly under the part: the outermost tool is not counted";
  int padStamp = 0;
  EXPECT_EQ(pad.GetUpdateStamp(padStamp), S_OK);
  EXPECT_EQ(padStamp, static_cast<int>(fixture.pad.Spec()->GetUpdateStamp()));
  // A level built from the feature is not in edit mode either: the mode depends on how the
  // document is shown, not just on how the level was made.
  EXPECT_EQ(QORZvrSpecLevel(fixture.body.Spec()).IsEditMode(), false);
  int recorded = 0;
  // The body's stamp is recorded under its number all the same, even though the tool list sum
  // leaves it out.
  fixture.Records()->GetToolStamp(Number(fixture.body), recorded);
  EXPECT_EQ(recorded, bodyStamp);

  QORZvrSpecLevel out;
  // E_NOTIMPL sets an operation that this mode does not offer apart from a look-up that found
  // nothing, which gives E_FAIL.
  EXPECT_EQ(pad.GetAbsorbingFeatureLevel(pad, out), E_NOTIMPL);
  QOROmxAny in, stamps;
  EXPECT_EQ(pad.GetToolListSynchroStamp(in, stamps), E_NOTIMPL);
  QORZvrSpecLevelFull pocket = fixture.Linkable(fixture.pocket);
  // The comparison returns a plain int, so the error code arrives as a large negative number. A
  // caller that looks only at the sign would take it for a position.
  EXPECT_EQ(pocket.ComparePositionWith(pad), static_cast<int>(E_NOTIMPL));
}

TEST(SpecLevelFull, ALevelInNeitherModeRefusesMostOperations) {
  PadAndPocket fixture;
  // A level of a feature whose part is shown from its B-rep data holds a feature but is not edited.
  QORZvrSpecLevelFull pad(fixture.pad.Spec());
  // The level was made while the part was edited, yet it reports the new state below: the mode is
  // looked up when asked, not fixed at construction.
  As<QORIMfLoadMode>(fixture.part.Document())->SetLoadMode(QORIMfLoadMode::Visualization);
  ASSERT_FALSE(pad.IsEditMode());
  // Changing the load mode does not turn a level built from a feature into one that works by
  // number.
  ASSERT_FALSE(pad.IsLinkableMode_Fast());
  QORZvrSpecLevel out;
  QORListValQORZvrSpecLevel list;
  int stamp = 0;
  EXPECT_EQ(pad.GetToolListUpdateStamp(stamp), E_FAIL);
  EXPECT_EQ(pad.GetDirectToolLevel(out), E_FAIL);
  EXPECT_EQ(pad.GetHighestToolLevel(out), E_FAIL);
  // These three still succeed outside both modes. Only their return codes are checked, so S_OK
  // here says nothing about what the output holds.
  EXPECT_EQ(pad.GetAbsorbingFeatureLevel(pad, out), S_OK);
  EXPECT_EQ(pad.GetListAbsorbedFeaturesLevel(pad, list), S_OK);
  EXPECT_EQ(pad.GetToolFinalSolidFeatureLevel(1, out), S_OK);
  EXPECT_EQ(pad.GetListAbsorbingFeaturesLevel(pad, list), E_FAIL);
  QORZvrSpecLevelFull other(fixture.pocket.Spec());
  // Here 0 does not mean the same position, since pad and pocket differ; it is what the comparison
  // gives when it cannot decide. In edit mode the same pair gives a non-zero value.
  EXPECT_EQ(pad.ComparePositionWith(other), 0);
}

TEST(SpecLevelFull, CreatedFromANumberItIsTheFeatureInAnEditedPartAndTheNumberOtherwise) {
  PadAndPocket fixture;
  std::unique_ptr<QORZvrSpecLevelFull> level;
  ASSERT_EQ(
      QORZvrSpecLevelFull::CreateSpecLevelFullFromDiezele(Number(fixture.pad), fixture.part.Document().Get(), level),
      S_OK);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->GetSpecLevelFeature(), fixture.pad.Spec());
  QORListOwnQORZvrSpecLevelFull levels;
  // The list takes over the level, which leaves the pointer empty before the next call. The
  // failing call must then leave it empty too.
  levels.Append(std::move(level));
  EXPECT_EQ(QORZvrSpecLevelFull::CreateSpecLevelFullFromDiezele(9999, fixture.part.Document().Get(), level), E_FAIL);
  EXPECT_FALSE(level);

  fixture.ShowFromBRepData();
  ASSERT_EQ(
      QORZvrSpecLevelFull::CreateSpecLevelFullFromDiezele(Number(fixture.pad), fixture.part.Document().Get(), level),
      S_OK);
  EXPECT_TRUE(level->IsLinkableMode_Fast());
  levels.Append(std::move(level));
  // The list now owns one level holding a feature and one holding a number; the call must empty it
  // of both kinds.
  EXPECT_EQ(QORZvrSpecLevelFullServices::DeleteListPtrSpecLevelElems(levels), S_OK);
  EXPECT_EQ(levels.Size(), 0);
  // A null entry makes the whole call fail and leaves a breadcrumb, where the filled list above
  // succeeded.
  levels.Append(nullptr);
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(QORZvrSpecLevelFullServices::DeleteListPtrSpecLevelElems(levels), E_FAIL);
  EXPECT_TRUE(crumbs.Has(100));
}

TEST(SpecLevelFullServices, TheInitialLevelOfTheTopFaceIsThePadThatMadeIt) {
  PadAndPocket fixture;
  // The face is picked on the solid as the pocket leaves it, although the pad made it. An answer
  // that simply named the latest feature would therefore fail.
  const Workbench::Element top = fixture.pocket.FaceAt({50, 25, 20});
  ASSERT_TRUE(top);
  QORBrpScope* scope = QORZvlGNServices::GetScopeResultOut(fixture.pocket.Spec(), 1);
  ASSERT_TRUE(scope);
  // The selector is made in the scope of the pocket's result-out, the same result the face was
  // picked from.
  const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(scope, As<QORTopology>(top.cell), 0);
  ASSERT_TRUE(selector);
  const QORBaseUnknown_var context = fixture.part.Document()->Container("QORPrtCont");
  QORZvrSpecLevel initial;
  ASSERT_EQ(QORZvrSpecLevelFullServices::GetInitialSpecLevelFromSelector(selector.Get(), context, initial), S_OK);
  QORZvrSpecLevel padSolid;
  QORZvrSpecLevel(fixture.pad.Spec()).GetResultOutSpecLevel(1, padSolid);
  // The level may be the pad or the pad's solid; both name the pad as the origin, and the test
  // accepts either.
  EXPECT_TRUE(initial.Equals(QORZvrSpecLevel(fixture.pad.Spec())) || initial.Equals(padSolid))
      << "made by the pad, not by the pocket: " << initial.GetDiezele();

  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(QORZvrSpecLevelFullServices::GetInitialSpecLevelFromSelector(nullptr, context, initial), E_FAIL);
  EXPECT_TRUE(crumbs.Has(100, "QORZvrSpecLevelFullServices::GetInitialSpecLevelFromSelector erreur "));
}

TEST(SpecLevelFullServices, ThePocketIsTheCommonAbsorbingLevelOfThePadAndItself) {
  PadAndPocket fixture;
  QORZvrSpecLevelFull pad(fixture.pad.Spec()), pocket(fixture.pocket.Spec());
  QORListPtrQORZvrSpecLevelFull levels;
  levels.Append(&pad);
  levels.Append(&pocket);
  QORZvrSpecLevel common;
  // The pocket absorbs the pad and is itself in the list, so a listed level can be the common one.
  ASSERT_EQ(QORZvrSpecLevelFullServices::GetCommonAbsorbingSpecLevel(levels, common), S_OK);
  QORZvrSpecLevel pocketSolid;
  pocket.GetResultOutSpecLevel(1, pocketSolid);
  EXPECT_TRUE(common.Equals(pocket) || common.Equals(pocketSolid)) << common.GetDiezele();
  QORListPtrQORZvrSpecLevelFull none;
  QORBreadcrumbRecorder crumbs;
  // An empty list is refused, unlike a list of one, which answers with its only level.
  EXPECT_EQ(QORZvrSpecLevelFullServices::GetCommonAbsorbingSpecLevel(none, common), E_FAIL);
  EXPECT_TRUE(crumbs.Has(100));
}

// The switch is read once a process: this test runs in a process of its own.
TEST(SpecLevelFullSwitches, WithTheInitialBySelectorSwitchALevelFindsItsContextForTheSelector) {
  QOR_TEST_IN_OWN_PROCESS();
  // Set before the fixture is built, so that no work on the part can read the switch while it is
  // still unset.
  setenv("ACTIVE_INITIAL_BY_SELECTOR", "1", 1);
  PadAndPocket fixture;
  const Workbench::Element top = fixture.pocket.FaceAt({50, 25, 20});
  QORBrpScope* scope = QORZvlGNServices::GetScopeResultOut(fixture.pocket.Spec(), 1);
  const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(scope, As<QORTopology>(top.cell), 0);
  ASSERT_TRUE(selector);
  QORZvrSpecLevel expected;
  QORZvrSpecLevelFullServices::GetInitialSpecLevelFromSelector(
      selector.Get(), fixture.part.Document()->Container("QORPrtCont"), expected);
  QORZvrSpecLevelFull pocket(fixture.pocket.Spec());
  QORZvrSpecLevel initial;
  // The context is passed as null, whereas the expected level was computed with the container
  // given. Equal answers show that the pocket found the context by itself.
  EXPECT_EQ(pocket.GetInitialFeatureLevel(nullptr, selector.Get(), initial), S_OK);
  EXPECT_TRUE(initial.Equals(expected));
  // Two empty levels could also compare equal, and the result of the reference call is not
  // checked; this rules that case out.
  EXPECT_TRUE(initial.HasInformation());
}

TEST(SpecLevelFull, ThePocketAbsorbsThePad) {
  PadAndPocket fixture;
  QORZvrSpecLevelFull pad(fixture.pad.Spec()), pocket(fixture.pocket.Spec());
  QORZvrSpecLevel absorbing;
  // The level asked about is an argument of its own, apart from the level the method is called on;
  // here both are the pad.
  EXPECT_EQ(pad.GetAbsorbingFeatureLevel(pad, absorbing), S_OK);
  EXPECT_TRUE(absorbing.Equals(pocket));
  QORListValQORZvrSpecLevel absorbed;
  ASSERT_EQ(pocket.GetListAbsorbedFeaturesLevel(pocket, absorbed), S_OK);
  ASSERT_EQ(absorbed.Size(), 1);
  EXPECT_TRUE(absorbed[1].Equals(pad));
  QORListValQORZvrSpecLevel chain;
  ASSERT_EQ(pad.GetListAbsorbingFeaturesLevel(pad, chain), S_OK);
  ASSERT_EQ(chain.Size(), 1);
  EXPECT_TRUE(chain[1].Equals(pocket));

  unsigned char selecting = 0;
  EXPECT_EQ(pad.IsSelectingInTheAbsorbingFeaturesLevel(pad, pocket, selecting), S_OK);
  EXPECT_EQ(selecting, 1) << "the pocket is in the pad's absorbing chain";
  // With the arguments swapped the call still succeeds: "no" is given by the 0 in the output, not
  // by the return code. The first argument is the level whose chain is searched, the second the
  // one looked for in it.
  EXPECT_EQ(pad.IsSelectingInTheAbsorbingFeaturesLevel(pocket, pad, selecting), S_OK);
  EXPECT_EQ(selecting, 0) << "nothing absorbs the pocket";

  QORZvrSpecLevelFull body(fixture.body.Spec());
  QORZvrSpecLevel valid;
  EXPECT_EQ(body.GetValidInitialFeatureLevel(pad, pocket, valid), S_OK) << "the pocket is valid for the pad";
  // S_OK alone accepts the pocket; no level is filled in for it.
  EXPECT_FALSE(valid.HasInformation());
  // S_FALSE counts as success for the SUCCEEDED macro, so a caller has to compare with S_OK to
  // notice the refusal.
  EXPECT_EQ(body.GetValidInitialFeatureLevel(pocket, pad, valid), S_FALSE) << "the pad is no level of a set";
}

TEST(SpecLevelFull, APointOfAGeometricalSetIsASurfacicLevelWhoseToolIsTheSet) {
  QORScopedLevel solidBodies{"IRD_FULLHYBRIDBODY", 0};
  Workbench::Part part;
  const Workbench::Feature set = part.NewGeometricalSet();
  // Makes the set the place where new features go, which is why the point made next has it as its
  // tool.
  part.WorkIn(set);
  const Workbench::Feature point = part.Point({1, 2, 3});
  part.Update();
  QORZvrSpecLevelFull level(point.Spec()), setLevel(set.Spec());
  QORZvrSpecLevelType type = ZvrSpecLevelUnknown;
  level.GetType(type);
  EXPECT_EQ(type, ZvrSpecLevelSurfacic);
  EXPECT_EQ(setLevel.IsAGS(), S_OK);
  QORZvrSpecLevel out;
  EXPECT_EQ(level.GetHighestToolLevel(out), S_OK);
  EXPECT_EQ(out.GetSpecLevelFeature(), set.Spec());
  // The type read from the point above is passed on here, so this call asks for the set's final
  // surfacic feature.
  EXPECT_EQ(setLevel.GetToolFinalFeatureLevel(level, type, 1, out), S_OK);
  EXPECT_EQ(out.GetSpecLevelFeature(), point.Spec()) << "nothing absorbs the point: it is the set's final feature";

  const auto records = As<QORIBRepModeCont>(part.Document()->Container("QORBRepModeContainer"));
  // Fills the records straight from the edited part, without showing it from its B-rep data first.
  records->ComputeFromPart(0);
  int tool = 0;
  EXPECT_EQ(records->GetFeatureTool(point.Spec()->GetUniqueIdentifier(), tool), S_OK);
  EXPECT_EQ(tool, set.Spec()->GetUniqueIdentifier()) << "a shape of the set";
  // The same variable is input and output: the set's number goes in and is overwritten by -1.
  // "None" thus comes with S_OK, and callers must test the value.
  EXPECT_EQ(records->GetToolLastChild(tool, 1, tool), S_OK);
  EXPECT_EQ(tool, -1) << "sets record no last child";
}
