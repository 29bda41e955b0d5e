// The modeler's questions on the part structure: the last solid of a body, the kind of a set, the
// geometrical set of a part, the names of features relative to their fathers and the feature that the tree
// shows for another.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Runtime/QORObject.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Host/Visualization/QORViewer.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

// Type 1 makes the set an ordered one; a new set has type 0. A failed assertion returns from this
// helper and does not stop the test that called it.
void SetOrdered(const Workbench::Feature& set) { ASSERT_EQ(As<QORIWFSTool>(set.Spec())->SetType(1), S_OK); }

// Expected names are built from the features' own aliases, so the tests do not depend on the names
// that the builder hands out.
QORUnicodeString Alias(const QORISpecObject_var& feature) { return As<QORIAlias>(feature)->GetAlias(); }

}  // namespace

TEST(KivaServices, LastUpdatedSolidIsTheLastActiveSolidOfTheBody) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Point({0, 0, 0});
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  part.Update();
  const auto& body = part.MainBody();

  EXPECT_EQ(QORKivaServices::GetLastUpdatedSolid(body, QORKivaServices::SkipDeactivated).Get(), pocket.Spec().Get());

  // The pocket has not been marked to keep its result yet, so both modes pass over it and answer
  // the pad.
  part.Deactivate(pocket);
  part.Update();
  EXPECT_EQ(QORKivaServices::GetLastUpdatedSolid(body, QORKivaServices::SkipDeactivated).Get(), pad.Spec().Get());
  EXPECT_EQ(QORKivaServices::GetLastUpdatedSolid(body, QORKivaServices::KeepDeactivatedWithResult).Get(),
            pad.Spec().Get());

  // The pocket is made active again before it is marked, so that the second deactivation starts
  // from an updated solid with a result.
  part.Activate(pocket);
  part.Update();
  pocket.Spec()->AddAttribute("FeatureKeep", QORAttr::Integer, QORAttr::Neutral);
  // The order is mark, deactivate, update. After it the two modes part ways: SkipDeactivated still
  // answers the pad, while KeepDeactivatedWithResult answers the deactivated pocket.
  ASSERT_EQ(QORKivaServices::SetSolidDeactivateWithResult(pocket.Spec()), S_OK);
  part.Deactivate(pocket);
  part.Update();
  // Starts at 0, so that a call which succeeds without writing the flag would fail the check
  // below.
  unsigned char kept = 0;
  EXPECT_EQ(QORKivaServices::GetSolidDeactivateWithResult(pocket.Spec(), kept), S_OK);
  EXPECT_TRUE(kept);
  EXPECT_EQ(QORKivaServices::GetLastUpdatedSolid(body, QORKivaServices::SkipDeactivated).Get(), pad.Spec().Get());
  EXPECT_EQ(QORKivaServices::GetLastUpdatedSolid(body, QORKivaServices::KeepDeactivatedWithResult).Get(),
            pocket.Spec().Get());

  // A geometrical set holds no solid to answer, and neither does a null body. Both give a null
  // feature, so callers have to test the answer.
  const auto set = part.NewGeometricalSet();
  EXPECT_FALSE(QORKivaServices::GetLastUpdatedSolid(set.Spec(), QORKivaServices::SkipDeactivated));
  EXPECT_FALSE(QORKivaServices::GetLastUpdatedSolid(QORISpecObject_var(), QORKivaServices::SkipDeactivated));
}

TEST(KivaServices, LastUpdatedSolidPassesOverASolidInUpdateError) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  part.Update();
  // The error is set by hand on a pocket that was built without trouble. The pocket is still
  // active and still last in the body, so it is the error that makes the service step back to the
  // pad.
  As<QORIUpdateError>(pocket.Spec())->SetUpdateError(QORMake<QORMfErrUpdate>().Get());
  ASSERT_TRUE(pocket.Error());
  EXPECT_EQ(QORKivaServices::GetLastUpdatedSolid(part.MainBody(), QORKivaServices::SkipDeactivated).Get(),
            pad.Spec().Get());
}

TEST(KivaServices, SetTypeTestsTellBodiesFromSets) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const QORBaseUnknown_var body = part.MainBody();
  const auto set = part.NewGeometricalSet();
  const auto ordered = part.NewGeometricalSet();
  SetOrdered(ordered);
  const QORBaseUnknown_var point = part.Point({0, 0, 0}).Spec();

  // All the tests share one signature, so a row holds a function and the answers expected for the
  // body, the unordered set, the ordered set and the point, in that order.
  struct Case {
    const char* name;
    bool (*test)(const QORBaseUnknown_var&);
    bool body, set, ordered, point;
  };
  // The kinds overlap. An ordered set is both a set (IsAWFSTool) and a shape body (IsShapeBody),
  // while IsANonLinearTool is true for a plain point too, so that answer alone does not tell that
  // an object can hold features.
  const Case cases[] = {
      {"IsAGS", QORKivaServices::IsAGS, false, true, false, false},
      {"IsAWFSTool", QORKivaServices::IsAWFSTool, false, true, true, false},
      {"IsPublicWFSTool", QORKivaServices::IsPublicWFSTool, false, true, true, false},
      {"IsAnOGS", QORKivaServices::IsAnOGS, false, false, true, false},
      {"IsShapeBody", QORKivaServices::IsShapeBody, true, false, true, false},
      {"IsPublicShapeBody", QORKivaServices::IsPublicShapeBody, true, false, true, false},
      {"IsANonLinearTool", QORKivaServices::IsANonLinearTool, false, true, false, true},
      {"IsAMechanicalTool", QORKivaServices::IsAMechanicalTool, false, false, false, false},
      {"IsAnHybridTool", QORKivaServices::IsAnHybridTool, true, false, false, false},
      {"IsPrivateTool", QORKivaServices::IsPrivateTool, false, false, false, false},
  };
  for (const auto& test : cases) {
    // Adds the name of the row to a failure message, since the four checks are the same lines for
    // every row.
    SCOPED_TRACE(test.name);
    EXPECT_EQ(test.test(body), test.body);
    EXPECT_EQ(test.test(set.Spec()), test.set);
    EXPECT_EQ(test.test(ordered.Spec()), test.ordered);
    EXPECT_EQ(test.test(point), test.point);
  }
}

TEST(KivaServices, GeometricalSetOfAPartIsItsOnePublicUnorderedSetOrAGatheringOne) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto& partFeature = part.PartFeature();
  EXPECT_FALSE(QORKivaServices::GetWFSToolFromPart(partFeature, 0));

  const auto first = part.NewGeometricalSet();
  EXPECT_EQ(QORKivaServices::GetWFSToolFromPart(partFeature, 0).Get(), first.Spec().Get());
  // Given a set or a body instead of the part, the service returns that object itself. For the
  // main body the answer is thus not a geometrical set at all.
  EXPECT_EQ(QORKivaServices::GetWFSToolFromPart(first.Spec(), 0).Get(), first.Spec().Get());
  EXPECT_EQ(QORKivaServices::GetWFSToolFromPart(part.MainBody(), 0).Get(), part.MainBody().Get());

  // An ordered set does not count among the candidates, so the part still has one unordered set
  // and the answer stays the first one.
  const auto ordered = part.NewGeometricalSet();
  SetOrdered(ordered);
  EXPECT_EQ(QORKivaServices::GetWFSToolFromPart(partFeature, 0).Get(), first.Spec().Get());

  const auto second = part.NewGeometricalSet();
  // With two unordered sets this call changes the part: it makes a new set under the part and
  // moves both into it. The ordered set stays where it was. Callers should not treat the service
  // as a plain query.
  const auto gathering = QORKivaServices::GetWFSToolFromPart(partFeature, 0);
  ASSERT_TRUE(gathering);
  EXPECT_NE(gathering.Get(), first.Spec().Get());
  EXPECT_NE(gathering.Get(), second.Spec().Get());
  EXPECT_EQ(gathering->GetFather().Get(), partFeature.Get());
  EXPECT_EQ(first.Spec()->GetFather().Get(), gathering.Get());
  EXPECT_EQ(second.Spec()->GetFather().Get(), gathering.Get());
  EXPECT_EQ(ordered.Spec()->GetFather().Get(), partFeature.Get());
}

TEST(KivaServices, RelativeDisplayNameClimbsTheFathers) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const QORUnicodeString padName = Alias(pad.Spec());
  const QORUnicodeString bodyName = Alias(part.MainBody());
  const QORUnicodeString partName = Alias(part.PartFeature());
  ASSERT_FALSE(padName.IsEmpty());

  // The number is how many names to join, counted from the feature upwards: 1 gives the pad, 2
  // adds the body and 3 adds the part. For a pad, 0 gives the same as 1. The flag puts the
  // outermost father first.
  EXPECT_EQ(QORKivaServices::GetRelativeDisplayName(pad.Spec(), 0, false).Str(), padName.Str());
  EXPECT_EQ(QORKivaServices::GetRelativeDisplayName(pad.Spec(), 1, false).Str(), padName.Str());
  EXPECT_EQ(QORKivaServices::GetRelativeDisplayName(pad.Spec(), 2, false).Str(), (padName + L"/" + bodyName).Str());
  EXPECT_EQ(QORKivaServices::GetRelativeDisplayName(pad.Spec(), 2, true).Str(), (bodyName + L"/" + padName).Str());
  EXPECT_EQ(QORKivaServices::GetRelativeDisplayName(pad.Spec(), 3, true).Str(),
            (partName + L"/" + bodyName + L"/" + padName).Str());

  // A null feature has a placeholder name at level 0, but an empty name as soon as fathers are
  // asked for.
  EXPECT_EQ(QORKivaServices::GetRelativeDisplayName(QORBaseUnknown_var(), 0, false).Str(), L"Null Feature");
  EXPECT_TRUE(QORKivaServices::GetRelativeDisplayName(QORBaseUnknown_var(), 2, false).IsEmpty());
}

TEST(KivaServices, RelativeDisplayNameOfAReferenceGoesThroughItsSupport) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // The pad is 20 high on a 100 by 50 rectangle, so this point lies in the middle of its top face.
  const auto reference = part.Reference(pad.FaceAt({50, 25, 20}));
  const auto brep = reference.Spec();
  // Level 1 gives the reference's own name without its support, and the expected strings below are
  // put together from it.
  const QORUnicodeString own = QORKivaServices::GetRelativeDisplayName(brep, 1, false);
  const auto support = As<QORIMfBRep>(brep)->GetSupport();
  ASSERT_TRUE(support);
  const QORUnicodeString supportName = Alias(support);
  const QORUnicodeString supportFather = Alias(support->GetFather());

  // Unlike for a pad, level 0 is not the same as level 1 here: it adds the support, joined by a
  // backslash, and the flag swaps the two.
  EXPECT_EQ(QORKivaServices::GetRelativeDisplayName(brep, 0, false).Str(), (supportName + L"\\" + own).Str());
  EXPECT_EQ(QORKivaServices::GetRelativeDisplayName(brep, 0, true).Str(), (own + L"\\" + supportName).Str());
  // From level 2 on the names are joined by a slash, and the climb goes from the reference to its
  // support and then to the support's father, so level 3 reads reference, pad, body.
  EXPECT_EQ(QORKivaServices::GetRelativeDisplayName(brep, 3, false).Str(),
            (own + L"/" + supportName + L"/" + supportFather).Str());
}

TEST(KivaServices, AbsorbingAndEmptyInputs) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  part.Update();

  // The pocket works on the pad's result, so the pad's inverse main input is the pocket. The list
  // of what modifies the pad holds that one feature, at index 1.
  EXPECT_EQ(QORKivaServices::GetInverseMainInput(pad.Spec()).Get(), pocket.Spec().Get());
  const auto modified = QORKivaServices::GetInverseModified(pad.Spec());
  ASSERT_EQ(modified.Size(), 1);
  EXPECT_EQ(modified[1].Get(), pocket.Spec().Get());

  QORISpecObject_var last;
  EXPECT_EQ(QORKivaServices::GetLastAbsorbingFeatureForPDF(pad.Spec(), last), S_OK);
  EXPECT_EQ(last.Get(), pocket.Spec().Get());
  // `last` still holds the pocket from the call before, so the check that follows shows that a
  // failing call clears the output instead of leaving an old answer in it.
  EXPECT_EQ(QORKivaServices::GetLastAbsorbingFeatureForPDF(QORISpecObject_var(), last), E_FAIL);
  EXPECT_FALSE(last);
  QORISpecObject_var tool;
  EXPECT_EQ(QORKivaServices::GetHighestVisibleMechanicalTool(QORISpecObject_var(), tool), E_FAIL);
  EXPECT_EQ(QORKivaServices::GetHighestPublicTool(pocket.Spec(), QORBaseUnknown_var()).Get(), part.MainBody().Get());
}

TEST(KivaServices, HighestVisibleBodyIsTheOneThatTakesInTheBodiesAboveTheFeature) {
  Workbench::Part part;
  const auto block = part.Pad(Workbench::Rectangle(100, 50), 20);
  // Makes a body after the main one and works in it, so that the pad created next lands there. It
  // uses EXPECT because ASSERT needs a function that returns nothing, and this lambda returns the
  // body.
  const auto solidBody = [&] {
    QORISpecObject_var body;
    EXPECT_EQ(As<QORIMechanicalRootFactoryPriv>(part.PartFeature()->GetFeatContainer())
                  ->CreateBodyAfterDestination(L"", part.MainBody(), false, body),
              S_OK);
    part.WorkIn(body);
    return Workbench::Feature(body);
  };
  const auto tool = solidBody();
  const auto toolPad = part.Pad(part.NewSketch(Workbench::Rectangle(50, 0, 150, 50)), 10);
  const auto loose = solidBody();
  const auto loosePad = part.Pad(part.NewSketch(Workbench::Rectangle(0, 100, 10, 110)), 10);
  // The work goes back to the main body before the boolean operation is made, so that the
  // operation belongs to that body. The body `loose` is not used by any operation.
  part.WorkIn(part.MainBody());
  part.Boolean(tool, Workbench::Part::Operation::Union);
  // The set is made just before the surface, so that the surface goes into it and not into a body.
  const auto set = part.NewGeometricalSet();
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  part.Update();

  // The second and third cases differ only in the union: through it the tool's pad is answered by
  // the main body, while the loose pad is answered by its own body.
  const struct {
    const char* what;
    Workbench::Feature feature;
    QORISpecObject_var expected;
  } cases[] = {
      {"a solid of a body under the part", block, part.MainBody()},
      {"a solid of a body that a boolean operation takes in", toolPad, part.MainBody()},
      {"a solid of a body that no operation takes in", loosePad, loose.Spec()},
      {"a shape outside any body", surface, set.Spec()},
  };
  for (const auto& test : cases) {
    // Starts as the part, which is no expected answer in the table, so a call that leaves the
    // output untouched fails the comparison.
    QORISpecObject_var found = part.PartFeature();
    EXPECT_EQ(QORKivaServices::GetHighestVisibleMechanicalTool(test.feature.Spec(), found), S_OK) << test.what;
    EXPECT_EQ(found.Get(), test.expected.Get()) << test.what;
  }
}

TEST(KivaServices, LastAbsorbingFeatureOfAShapeIsTheEndOfItsModificationsInAnOrderedSet) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto set = part.NewGeometricalSet();
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  const auto moved = part.Translate(surface, {0, 0, 20});
  // Makes a chain of three: the surface, its translation and the translation of that. The end of
  // the chain is what the service should reach once the set is ordered.
  const auto movedAgain = part.Translate(moved, {0, 0, 20});
  part.Update();

  QORISpecObject_var last;
  EXPECT_EQ(QORKivaServices::GetLastAbsorbingFeatureForPDF(surface.Spec(), last), S_OK);
  EXPECT_EQ(last.Get(), surface.Spec().Get()) << "outside an ordered root a shape is its own end";
  // Changing the type of the set is enough to change the answer for the same surface; no update of
  // the part comes between the two calls.
  SetOrdered(set);
  EXPECT_EQ(QORKivaServices::GetLastAbsorbingFeatureForPDF(surface.Spec(), last), S_OK);
  EXPECT_EQ(last.Get(), movedAgain.Spec().Get());
}

TEST(ShapeBodyInsertion, ThroughTheInsertionOperationAPlacedFeatureIsValidated) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  // The pocket is already placed in its body, and no list is passed. This is the accepted case; a
  // null feature is refused with E_FAIL.
  EXPECT_EQ(QORKivaServices::ValidateInsertInShapeBody(pocket.Spec(), QORBaseUnknown_var(), nullptr), S_OK);
  EXPECT_EQ(QORKivaServices::ValidateInsertInShapeBody(QORISpecObject_var(), QORBaseUnknown_var(), nullptr), E_FAIL);
}

TEST(ShapeBodyInsertion, TheReplaceRoadRefusesASolidOfABodyAndRepairsTheRest) {
  // The environment variable set next holds for the whole process, so this test runs in its own
  // and the setting cannot reach the other tests.
  QOR_TEST_IN_OWN_PROCESS();
  // Set before the first call to the service, so that both validations below run under the
  // setting.
  QORSetEnv("ZV_INSERT_LEVEL_2", "1");
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto point = part.Point({0, 0, 0});
  QORISpecObject_var body;
  ASSERT_EQ(As<QORIMechanicalRootFactoryPriv>(part.PartFeature()->GetFeatContainer())
                ->CreateBodyAfterDestination(L"", part.MainBody(), false, body),
            S_OK);
  // Checks the kind of the new body first. The main body of these parts is a hybrid one and does
  // not answer this test, so the refusal below could not be tried with a solid made there.
  ASSERT_TRUE(QORKivaServices::IsAMechanicalTool(body));
  part.WorkIn(body);
  const auto solid = part.Pad(part.NewSketch(Workbench::Rectangle(200, 0, 210, 10)), 5);
  ASSERT_EQ(solid.Spec()->GetFather().Get(), body.Get());

  EXPECT_EQ(QORKivaServices::ValidateInsertInShapeBody(solid.Spec(), QORBaseUnknown_var(), nullptr), E_INVALIDARG);
  // An empty list is passed here and not a null pointer, so the service does get a list but finds
  // nothing in it to work on.
  const QORListValQORBaseUnknown_var none;
  EXPECT_EQ(QORKivaServices::ValidateInsertInShapeBody(point.Spec(), QORBaseUnknown_var(), &none), S_OK)
      << "nothing to re-point and no bad pointing to break";
}

TEST(ShapeBodyRemoval, AFeatureLeavesThroughItsContainer) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto set = part.NewGeometricalSet();
  const auto point = part.Point({0, 0, 0});
  EXPECT_EQ(QORKivaServices::RemoveFromShapeBody(point.Spec()), S_OK);
  // The feature loses both its father and its container, though the handle in the test still
  // reaches it. That is why the second removal can be tried, and why it fails.
  EXPECT_FALSE(point.Spec()->GetFather());
  EXPECT_FALSE(point.Spec()->GetFeatContainer());
  // The point was the only feature made in the set, so the count of children falls to 0.
  EXPECT_EQ(As<QORIDescendants>(set.Spec())->GetNumberOfChildren(), 0);
  EXPECT_EQ(QORKivaServices::RemoveFromShapeBody(point.Spec()), E_FAIL) << "a feature outside any container";
  EXPECT_EQ(QORKivaServices::RemoveFromShapeBody(QORISpecObject_var()), E_FAIL);
}

TEST(ForcePartOutOfDate, EveryFeatureWithValuedInputsOrOnlyTheListedOnesGoOutOfDate) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  part.Update();
  const auto container = part.PartFeature()->GetFeatContainer();
  // Turns the numeric answer into a truth value, so that the checks below read the same for both
  // features.
  const auto upToDate = [](const Workbench::Feature& feature) {
    return feature.Spec()->IsUpToDate(QORBaseUnknown_var()) != 0;
  };
  ASSERT_TRUE(upToDate(pad) && upToDate(pocket));
  // Taken before anything is forced out of date, as the measure for the rebuilt part at the end of
  // the test.
  const double volume = part.Volume();

  // The list takes plain pointers; the feature behind the pointer is held by `pocket` for the
  // whole test.
  QORListPtrQORBaseUnknown listed;
  listed.Append(pocket.Spec().Get());
  QORKivaServices::QORMechForcePartToNotUpToDateStatus(container, &listed, QORKivaServices::ForceListOnly);
  EXPECT_TRUE(upToDate(pad));
  EXPECT_FALSE(upToDate(pocket));

  // Brings the pocket up to date again. Without this step the check after the second call could
  // not tell whether that call had touched it.
  part.Update();
  ASSERT_TRUE(upToDate(pocket));
  // Without a list and without the list-only mode, the pad goes out of date along with the pocket.
  QORKivaServices::QORMechForcePartToNotUpToDateStatus(container, nullptr);
  EXPECT_FALSE(upToDate(pad));
  EXPECT_FALSE(upToDate(pocket));
  part.Update();
  EXPECT_TRUE(upToDate(pad) && upToDate(pocket));
  EXPECT_NEAR(part.Volume(), volume, 1e-6) << "rebuilt as it was";
}

TEST(SetConversion, APrivateSetIsLeftAsItIs) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto set = part.NewGeometricalSet();
  ASSERT_EQ(As<QORIWFSTool>(set.Spec())->SetPrivate(1), S_OK);
  QORListValQORISpecObject_var list;
  QORUnicodeString message;
  // Refusing to convert a private set is still answered with S_OK. The message is what tells the
  // caller that nothing was done.
  EXPECT_EQ(QORKivaServices::SortListOfComponentsFor(set.Spec(), 2, list, message), S_OK);
  // The expected text is taken from the message catalog and not written out, so the check holds
  // whatever text the catalog has.
  EXPECT_EQ(message.Str(), QORMsgCatalog::BuildMessage("QORZvuConvertWFSTool", "NotOnPrivate", nullptr, 0, {}).Str());
  // Starts at a value that is neither of the two types, so a query that writes nothing cannot pass
  // as an unordered set.
  int type = -1;
  As<QORIWFSTool>(set.Spec())->GetType(type);
  EXPECT_EQ(type, 0);
}

TEST(SetConversion, TheOrderAloneLeavesThePartAsItIsAndPutsTheSetFirst) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto set = part.NewGeometricalSet();
  const auto point = part.Point({0, 0, 0});
  const auto line = part.Line({0, 0, 0}, {10, 0, 0});
  QORListValQORISpecObject_var list;
  QORUnicodeString message;
  // Mode 3 works out the order and leaves the set unconverted. The list has three entries: the set
  // at 1, with the point and the line behind it in an order this test leaves open.
  EXPECT_EQ(QORKivaServices::SortListOfComponentsFor(set.Spec(), 3, list, message), S_OK);
  ASSERT_EQ(list.Size(), 3);
  EXPECT_EQ(list[1].Get(), set.Spec().Get());
  EXPECT_GT(list.Locate(point.Spec()), 1);
  EXPECT_GT(list.Locate(line.Spec()), 1);
  EXPECT_FALSE(QORKivaServices::IsAnOGS(set.Spec()));
  EXPECT_TRUE(message.IsEmpty());
}

TEST(SetConversion, ASetIsConvertedIntoAnOrderedOne) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto set = part.NewGeometricalSet();
  const auto point = part.Point({0, 0, 0});
  part.Line({0, 0, 0}, {10, 0, 0});
  QORListValQORISpecObject_var list;
  QORUnicodeString message;
  // With mode 2 the same object becomes the ordered set: the point keeps its father, so existing
  // handles to the set and its children stay good.
  EXPECT_EQ(QORKivaServices::SortListOfComponentsFor(set.Spec(), 2, list, message), S_OK);
  EXPECT_TRUE(QORKivaServices::IsAnOGS(set.Spec()));
  EXPECT_EQ(point.Spec()->GetFather().Get(), set.Spec().Get());
  // A null set is answered with S_OK, unlike many services here that answer E_FAIL for one.
  EXPECT_EQ(QORKivaServices::SortListOfComponentsFor(QORISpecObject_var(), 2, list, message), S_OK);
}

TEST(SetConversion, TheConversionShowsAgainWhatAHiddenModificationModifies) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto set = part.NewGeometricalSet();
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Rectangle(0, 0, 10, 10)), 5).Spec();
  const auto moved = part.Translate(Workbench::Feature(surface), {0, 0, 20}).Spec();
  // The modification is hidden before the conversion, which is the condition under which the
  // surface it modifies is to be shown again.
  ASSERT_EQ(As<QORIGraphicProperties>(moved)->SetShowAttr(QORNoShowAttr), S_OK);
  // The modification stands before what it modifies, so that the conversion moves it.
  const auto descendants = As<QORIDescendants>(set.Spec());
  descendants->SetPosition(moved, 1);
  auto viewer = QORMake<QORViewer>();
  // The viewer has to watch the surface before the conversion, because the count below is of
  // notifications received during it.
  ASSERT_EQ(viewer->Watch(surface.Get()), S_OK);
  QORListValQORISpecObject_var list;
  QORUnicodeString message;
  EXPECT_EQ(QORKivaServices::SortListOfComponentsFor(set.Spec(), 2, list, message), S_OK);
  // The translation was put first by hand and now stands behind the surface: an ordered set keeps
  // a feature after the one it is made from.
  EXPECT_LT(descendants->GetPosition(surface), descendants->GetPosition(moved));
  EXPECT_EQ(viewer->Count("QORModifyShowAttribut", surface.Get()), 1);
  ASSERT_NE(viewer->Find(surface.Get()), nullptr);
  EXPECT_EQ(viewer->Find(surface.Get())->show, QORShowAttr);
}

TEST(SetConversion, EveryConversionModeSortsTheSetsChildren) {
  // 2 writes the order into the feature list; any other conversion places it through the children.
  for (const int mode : {1, 2, 4}) {
    // Each mode gets a part of its own, since a set that one pass has converted is no longer
    // unordered for the next.
    Workbench::Part part;
    part.Pad(Workbench::Rectangle(100, 50), 20);
    const auto set = part.NewGeometricalSet();
    const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Rectangle(0, 0, 10, 10)), 5).Spec();
    const auto moved = part.Translate(Workbench::Feature(surface), {0, 0, 20}).Spec();
    const auto descendants = As<QORIDescendants>(set.Spec());
    descendants->SetPosition(moved, 1);
    // Confirms that the wrong order is in place, so that the reversed comparison after the
    // conversion proves that something was sorted.
    ASSERT_GT(descendants->GetPosition(surface), descendants->GetPosition(moved));
    QORListValQORISpecObject_var list;
    QORUnicodeString message;
    EXPECT_EQ(QORKivaServices::SortListOfComponentsFor(set.Spec(), mode, list, message), S_OK) << mode;
    EXPECT_LT(descendants->GetPosition(surface), descendants->GetPosition(moved)) << mode;
    EXPECT_TRUE(QORKivaServices::IsAnOGS(set.Spec())) << mode;
  }
}

TEST(KivaServices, VisibleFeaturesLeaveTheListAsItIsWithoutShownBodies) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  QORListValQORISpecObject_var features;
  features.Append(pad.Spec());
  // With no shown bodies to go by, the call succeeds and the list given in keeps its single entry.
  EXPECT_EQ(QORKivaServices::GetVisibleFeatures(pad.Spec(), features, -1), S_OK) << "the document keeps none";
  ASSERT_EQ(features.Size(), 1);
  EXPECT_EQ(features[1].Get(), pad.Spec().Get());
  QORListValQORISpecObject_var none;
  // A null feature is refused, and the empty list passed with it stays empty.
  EXPECT_EQ(QORKivaServices::GetVisibleFeatures(QORISpecObject_var(), none, -1), E_FAIL);
  EXPECT_TRUE(none.IsEmpty());
}

namespace {

/// A test axis system and a 2D view section of a wireframe application, and an older release's holder.
class TestAxisSystem : public QORIMf3DAxisSystem {
  QOR_CLASS(TestAxisSystem);

 public:
  // The three geometric queries are stubs that fail. In these tests the axis system counts through
  // the interface it answers, its type and its place in the tree.
  HRESULT GetMathAxis(QORMathAxis&) override { return E_FAIL; }
  HRESULT GetCellName(const QORCell_var&, QORUnicodeString&) override { return E_FAIL; }
  HRESULT GetKind(int&) override { return E_FAIL; }
};
class TestViewSection : public QORIWFS2DViewSection {
  QOR_CLASS(TestViewSection);
};
/// A feature that the tree shows as the feature its "ShownAs" attribute holds.
class TestShownAs : public QORISpecVisible {
  QOR_CLASS(TestShownAs);

 public:
  // Reports status 1 whatever the feature holds, so the outcome depends on the representative
  // given by the next method.
  HRESULT GetVisibleStatus(QORBaseUnknown*, int& status) override {
    status = 1;
    return S_OK;
  }
  // Reads the attribute anew on each call, so a test can change what the feature is shown as by
  // setting "ShownAs" again.
  HRESULT GetVisibleRepresentative(QORBaseUnknown*, QORBaseUnknown_var& shown) override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    shown = access->GetSpecObject(access->GetAttrKey("ShownAs"));
    return S_OK;
  }
};

}  // namespace

// The view section is derived from "WFSGeom", which makes it a wireframe feature, and brings its
// own "Axis" component. The shown-as start-up has no attribute of its own; its test adds one.
QOR_DECLARE_STARTUPS(KivaServicesTests, {"WFSGeom", "", "", "GeometricalElement3D", {}},
                     {"KivaTestAxisSystem", "", "", "AxisSystem", {}},
                     {"KivaTestViewSection", "", "", "WFSGeom", {{"Axis", QORAttr::Component, 0, QORAttr::Neutral}}},
                     {"QORZvrRGE", "", "", "MechanicalFeature", {{"Held", QORAttr::Component, 0, QORAttr::Neutral}}},
                     {"FunctionalBody", "", "", "MechanicalFeature", {}},
                     {"KivaTestShownAs", "", "", "MechanicalFeature", {}});
QOR_REGISTER(TestAxisSystem).Kind(2).Extends("KivaTestAxisSystem").Answers<QORIMf3DAxisSystem>();
QOR_REGISTER(TestViewSection).Kind(2).Extends("KivaTestViewSection").Answers<QORIWFS2DViewSection>();
QOR_REGISTER(TestShownAs).Kind(2).Extends("KivaTestShownAs").Answers<QORISpecVisible>();

namespace {

/// A part whose pad holds a sketch of its own, beside which features are made in the part's container.
class VisibleFeature : public ::testing::Test {
 protected:
  // Creates the feature in the part's container without a father. A test then uses Hold or Place
  // to put it somewhere, or leaves it loose on purpose.
  QORISpecObject_var Make(const char* type) {
    auto* features = dynamic_cast<QORFeatCont*>(part.PartFeature()->GetFeatContainer().Get());
    return QORISpecObject_var(features->CreateFeature(QORLateType::Intern(type)).Get());
  }
  /// `held` becomes a component of `holder` under the attribute named, which is made when missing.
  static void Hold(const QORISpecObject_var& holder, const char* attribute, const QORISpecObject_var& held) {
    // Adding is skipped for holders whose start-up already brings the attribute, such as "Axis" of
    // the view section. The pad has no "HeldSketch", so there it is made.
    if (!holder->GetAttribute(attribute)) holder->AddAttribute(attribute, QORAttr::Component, QORAttr::Neutral);
    const auto access = As<QORISpecAttrAccess>(holder);
    // Since the attribute is a component, this also moves `held` under `holder`, which is what
    // lets the service climb from one to the other.
    ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(attribute), held.Get()), S_OK);
  }
  // Puts the feature into the main body, so that it has a father and a place in the tree.
  void Place(const QORISpecObject_var& feature) {
    ASSERT_EQ(As<QORIDescendants>(part.MainBody())->Append(feature), S_OK);
  }

  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
};

}  // namespace

TEST_F(VisibleFeature, AnInternalFeatureIsShownAsThePublicFeatureThatHoldsIt) {
  const QORISpecObject_var held = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)).Spec();
  // The sketch becomes a child of the pad without being one of its inputs, which keeps it
  // internal. The service then climbs to the pad.
  Hold(pad.Spec(), "HeldSketch", held);
  ASSERT_FALSE(As<QORIMfPublicFeature>(held)) << "a sketch that is no input of the pad is internal to it";
  EXPECT_TRUE(QORKivaServices::GetVisibleFeature(held) == pad.Spec());
  EXPECT_TRUE(QORKivaServices::GetVisibleFeature(pad.Spec()) == pad.Spec()) << "a public feature is itself";
  EXPECT_FALSE(QORKivaServices::GetVisibleFeature(QORISpecObject_var()));
}

TEST_F(VisibleFeature, AnInternalFeatureWithoutAShownPublicFeatureIsShownAsNothing) {
  // Neither held nor placed, so there is no father to climb to and the answer is null.
  const QORISpecObject_var loose = Make("WbSketch");
  ASSERT_FALSE(loose->GetFather());
  EXPECT_FALSE(QORKivaServices::GetVisibleFeature(loose)) << "no public feature";

  const auto holder = Make("QORZvrRGE");
  Place(holder);
  // The holder is a public feature, so the null answer below does not come from a lack of one. It
  // comes from the type of the holder.
  ASSERT_TRUE(As<QORIMfPublicFeature>(holder));
  const auto held = Make("WbSketch");
  Hold(holder, "Held", held);
  EXPECT_FALSE(QORKivaServices::GetVisibleFeature(held)) << "an older release's holder shows nothing";
}

TEST_F(VisibleFeature, AnAxisSystemDrawnInAViewSectionIsShownAsTheSection) {
  const auto section = Make("KivaTestViewSection");
  Place(section);
  const auto axis = Make("KivaTestAxisSystem");
  Hold(section, "Axis", axis);
  // The axis system is public itself and would stand for itself by the general rule. The view
  // section above it takes precedence, so the section is the answer.
  ASSERT_TRUE(As<QORIMfPublicFeature>(axis)) << "an axis system in a wireframe feature is public";
  EXPECT_TRUE(QORKivaServices::GetVisibleFeature(axis) == section);

  // The counterpart: the same type of axis system placed straight in the body has no section above
  // it and is answered as itself.
  const auto free = Make("KivaTestAxisSystem");
  Place(free);
  EXPECT_TRUE(QORKivaServices::GetVisibleFeature(free) == free) << "an axis system in a body is itself";
}

TEST_F(VisibleFeature, AFeatureShownAsAnotherIsThatOneThroughTheOtherRulesOrNothingForAFunctionalBody) {
  const auto section = Make("KivaTestViewSection");
  Place(section);
  const auto axis = Make("KivaTestAxisSystem");
  Hold(section, "Axis", axis);
  const auto shown = Make("KivaTestShownAs");
  Place(shown);
  shown->AddAttribute("ShownAs", QORAttr::Specobject, QORAttr::In);
  // Points the shown-as feature at another one. The three cases below reuse the same feature and
  // replace the value each time.
  const auto showAs = [&](const QORISpecObject_var& representative) {
    const auto access = As<QORISpecAttrAccess>(shown);
    ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("ShownAs"), representative.Get()), S_OK);
  };
  showAs(pad.Spec());
  EXPECT_TRUE(QORKivaServices::GetVisibleFeature(shown) == pad.Spec());
  // Two rules apply in a row: the feature is shown as the axis system, and the axis system in turn
  // as its section. The representative is therefore not taken as the final answer.
  showAs(axis);
  EXPECT_TRUE(QORKivaServices::GetVisibleFeature(shown) == section) << "an axis system in a view section shows it";
  // The functional body is placed in the tree like the other features, so its type is what turns
  // the answer to null.
  const auto functional = Make("FunctionalBody");
  Place(functional);
  showAs(functional);
  EXPECT_FALSE(QORKivaServices::GetVisibleFeature(shown));
}

TEST(KivaServices, PropertiesOfAFaceAccessAloneAreWrittenWithoutTheDuplicateCheck) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const auto factories = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
  const auto top = pad.FaceAt({50, 25, 20});
  // Decodes the top face of the pad into a face access, which carries graphic properties of its
  // own and is what the service accepts.
  const QORIBRepAccess_var face = factories->GetBRepAccessFactory()->DecodeInScope(
      QORTopology_var(As<QORTopology>(top.cell)), QORMfGNServices::GetScope(top.feature, nullptr, 0),
      MfSelectInitReuse);
  const auto properties = As<QORIVisProperties>(face);
  ASSERT_TRUE(properties) << "a face access has graphic properties of its own";

  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  EXPECT_EQ(QORKivaServices::SetPropertiesAttWithoutCheck(properties.Get(), red, QORVPColor, QORVPMesh, 0, 0), S_OK);
  // A second object is filled by reading back, so the comparison shows what was stored and not
  // what was passed in.
  QORVisPropertiesValues read;
  ASSERT_EQ(properties->GetPropertiesAtt(read, QORVPColor, QORVPMesh), S_OK);
  EXPECT_EQ(read, red);
  // The check is a setting shared beyond this face. It must be back at 1 after the write, or later
  // writes would go on without it.
  EXPECT_EQ(QORMfVisuModes::GetCheckForDuplicates(), 1) << "the check is on again";
  // The same face access is refused when the geometry type passed is 99, so the service hands on
  // the result of the write and does not answer S_OK regardless.
  EXPECT_EQ(QORKivaServices::SetPropertiesAttWithoutCheck(properties.Get(), red, QORVPAllPropertyType, 99, 0, 0),
            E_INVALIDARG)
      << "a write that fails is not answered as done";

  // The pad has graphic properties too, so the refusal below is due to the kind of object and not
  // to a missing interface.
  const auto padProperties = As<QORIVisProperties>(pad.Spec());
  ASSERT_TRUE(padProperties);
  EXPECT_EQ(QORKivaServices::SetPropertiesAttWithoutCheck(padProperties.Get(), red, QORVPColor, QORVPMesh, 0, 0),
            E_FAIL)
      << "only a face access's";
  // Reading the colour from the pad still fails, which shows that the refused call wrote nothing
  // before it gave up.
  EXPECT_NE(padProperties->GetPropertiesAtt(read, QORVPColor, QORVPMesh), S_OK);
  EXPECT_EQ(QORKivaServices::SetPropertiesAttWithoutCheck(nullptr, red, QORVPColor, QORVPMesh, 0, 0), E_FAIL);
  if (const auto owner = factories) owner->DeleteBRepAccessFactory();
}
