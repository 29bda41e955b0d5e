// The reorder's replace services on surfaces and their translations, the check of a feature's aggregating
// key, and the autonomy of a group of features.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Kivaform/Reorder/QORZvrReorderServicesPriv.h"
#include "Kivaform/Reorder/QORZvrReorderServicesPro.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Reorder/ReorderParts.h"

using Services = QORZvrReorderServicesPriv;

namespace {

// Reads what a translation points to through the feature's own key for its input, which shows
// whether a replace re-pointed it.
QORBaseUnknown_var InputOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kInput));
}

/// Two surfaces of an ordered geometrical set, the first translated twice; a point in a geometrical set.
struct TwoUsers {
  Workbench::Part part;
  // Members are made in the order they are declared, and a new feature goes into the set worked in
  // at that moment. The point must therefore stay between the two sets to land in the unordered
  // one.
  Workbench::Feature set = part.NewGeometricalSet();
  Workbench::Feature point = part.Point({0, 0, 0});
  Workbench::Feature ordered = ReorderParts::OrderedSet(part);
  Workbench::Feature first = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  Workbench::Feature second = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 20, 0)), 5);
  // Both translations take the first surface directly, not one another, so each can be re-pointed
  // without the other. Nothing uses the second surface until a replace.
  Workbench::Feature near = part.Translate(first, {0, 0, 10});
  Workbench::Feature far = part.Translate(first, {0, 0, 20});
  TwoUsers() { part.Update(); }
};

}  // namespace

TEST(ReorderReplace, NullFeaturesAreRefusedAndAFeatureReplacedByItselfHasNothingToDo) {
  TwoUsers model;
  const QORBaseUnknown_var first = model.first.Spec();
  const QORBaseUnknown_var none;
  const QORListValQORBaseUnknown_var excluded;
  struct Case {
    // The cases hold references, so they need the named handles above, which outlive the loop.
    const QORBaseUnknown_var& replaced;
    const QORBaseUnknown_var& replacing;
    HRESULT expected;
  };
  for (const Case& c : {Case{none, first, E_INVALIDARG}, Case{first, none, E_INVALIDARG}, Case{first, first, S_OK}}) {
    int modified = 0;
    EXPECT_EQ(Services::ReplaceFeatByFeat(c.replaced, c.replacing, &modified, 1), c.expected);
    EXPECT_EQ(Services::RestrictedReplaceFeatByFeat(c.replaced, c.replacing, first, &modified, 1), c.expected);
    EXPECT_EQ(Services::RestrictedReplaceFeatByFeatWithInversion(c.replaced, c.replacing, first, &modified, 1),
              c.expected);
    EXPECT_EQ(Services::SelectiveReplaceFeatByFeat(c.replaced, c.replacing, excluded, &modified, 1), c.expected);
    EXPECT_EQ(modified, 0);
  }
  // Checked after all the cases, so neither a refused call nor a replace by itself may have moved
  // the pointing.
  EXPECT_EQ(InputOf(model.near), first);
}

TEST(ReorderReplace, EachFlavourReachesItsOwnUsers) {
  {
    TwoUsers model;
    int modified = 0;
    EXPECT_EQ(Services::ReplaceFeatByFeat(model.first.Spec(), model.second.Spec(), &modified, 1), S_OK);
    EXPECT_EQ(InputOf(model.near), model.second.Spec());
    EXPECT_EQ(InputOf(model.far), model.second.Spec());
    // Two translations were re-pointed, yet the value is 1: it tells that something changed, not
    // how many users did.
    EXPECT_EQ(modified, 1);
    EXPECT_NO_THROW(model.part.Update());
  }
  {
    TwoUsers model;
    // The restricted flavour re-points only the feature it is given, so the near translation keeps
    // the first surface.
    EXPECT_EQ(
        Services::RestrictedReplaceFeatByFeat(model.first.Spec(), model.second.Spec(), model.far.Spec(), nullptr, 0),
        S_OK);
    EXPECT_EQ(InputOf(model.near), model.first.Spec());
    EXPECT_EQ(InputOf(model.far), model.second.Spec());
  }
  {
    TwoUsers model;
    // The selective flavour works the other way round: the list names the users to leave alone,
    // and the near translation, not in it, is re-pointed.
    EXPECT_EQ(
        Services::SelectiveReplaceFeatByFeat(model.first.Spec(), model.second.Spec(), {model.far.Spec()}, nullptr, 1),
        S_OK);
    EXPECT_EQ(InputOf(model.near), model.second.Spec());
    EXPECT_EQ(InputOf(model.far), model.first.Spec()) << "the pointings of the excluded feature stay";
  }
  {
    TwoUsers model;
    // S_OK alone does not prove that a replace took place; the inputs have to be read as well.
    EXPECT_EQ(
        Services::RestrictedReplaceFeatByFeat(model.first.Spec(), model.second.Spec(), model.point.Spec(), nullptr, 1),
        S_OK)
        << "a restricting feature that does not point to the replaced one leaves nothing to replace";
    EXPECT_EQ(InputOf(model.near), model.first.Spec());
    EXPECT_EQ(InputOf(model.far), model.first.Spec());
  }
}

TEST(ReorderReplace, TheInversionNeedsAnOrientationFlagOnTheReplacingFeature) {
  TwoUsers model;
  // The near translation does point to the replaced surface, so the refusal comes from the
  // replacing point. It comes before anything is re-pointed, as the unchanged input shows.
  EXPECT_EQ(Services::RestrictedReplaceFeatByFeatWithInversion(model.first.Spec(), model.point.Spec(),
                                                               model.near.Spec(), nullptr, 1),
            E_INVALIDARG);
  EXPECT_EQ(InputOf(model.near), model.first.Spec());
}

TEST(ReorderReplace, AFeatureListMemberMayOnlyMoveToAFatherWithAFeatureList) {
  TwoUsers model;
  QORISpecAttrKey_var key;
  // The key handed back is the one that aggregates the point in its present father; the new father
  // must offer a feature list too.
  EXPECT_EQ(Services::ControlAggregationInFtrList(model.point.Spec(), model.ordered.Spec(), key), S_OK);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->GetName(), "_FtrList");
  EXPECT_EQ(Services::ControlAggregationInFtrList(model.point.Spec(), model.far.Spec(), key), E_FAIL)
      << "a translation holds no feature list";
  EXPECT_EQ(Services::ControlAggregationInFtrList(model.part.PartFeature(), model.set.Spec(), key), E_FAIL)
      << "the part has no father, so no aggregating key";
}

TEST(GroupAutonomy, AGroupIsAutonomousWhenNothingOutsideItButThePartsChildrenTouchesIt) {
  TwoUsers model;
  // The sketch is reached through the profile attribute of the second surface, because the fixture
  // keeps no handle to it.
  const QORBaseUnknown_var sketch(
      As<QORISpecAttrAccess>(model.second.Spec())
          ->GetSpecObject(As<QORISpecAttrAccess>(model.second.Spec())->GetAttrKey(Workbench::kProfile))
          .Get());
  EXPECT_EQ(QORZvrReorderServicesPro::IsGroupAutonomous({model.point.Spec()}), S_OK);
  // S_FALSE is a success code as well, so a caller must compare with S_OK and not merely test for
  // failure.
  EXPECT_EQ(QORZvrReorderServicesPro::IsGroupAutonomous({model.first.Spec()}), S_FALSE)
      << "its translations and its sketch lie in the set";
  // No translation uses the second surface, but its sketch still lies outside the group. Adding
  // the sketch below closes the group.
  EXPECT_EQ(QORZvrReorderServicesPro::IsGroupAutonomous({model.second.Spec()}), S_FALSE);
  ASSERT_TRUE(sketch);
  EXPECT_EQ(QORZvrReorderServicesPro::IsGroupAutonomous({sketch, model.second.Spec()}), S_OK)
      << "the sketch's plane is one of the part's own children";
}
