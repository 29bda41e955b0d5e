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

using ReorderParts::Unknown;

namespace {

QORBaseUnknown_var InputOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kInput));
}

/// Two surfaces of an ordered geometrical set, the first translated twice; a point in a geometrical set.
struct TwoUsers {
  Workbench::Part part;
  Workbench::Feature set = part.NewGeometricalSet();
  Workbench::Feature point = part.Point({0, 0, 0});
  Workbench::Feature ordered = ReorderParts::OrderedSet(part);
  Workbench::Feature first = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  Workbench::Feature second = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 20, 0)), 5);
  Workbench::Feature near = part.Translate(first, {0, 0, 10});
  Workbench::Feature far = part.Translate(first, {0, 0, 20});
  TwoUsers() { part.Update(); }
};

}  // namespace

TEST(ReorderReplace, NullFeaturesAreRefusedAndAFeatureReplacedByItselfHasNothingToDo) {
  TwoUsers model;
  const auto first = Unknown(model.first);
  const QORBaseUnknown_var none;
  const QORListValQORBaseUnknown_var excluded;
  struct Case {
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
  EXPECT_EQ(InputOf(model.near), first);
}

TEST(ReorderReplace, EachFlavourReachesItsOwnUsers) {
  {
    TwoUsers model;
    int modified = 0;
    EXPECT_EQ(Services::ReplaceFeatByFeat(Unknown(model.first), Unknown(model.second), &modified, 1), S_OK);
    EXPECT_EQ(InputOf(model.near), Unknown(model.second));
    EXPECT_EQ(InputOf(model.far), Unknown(model.second));
    EXPECT_EQ(modified, 1);
    EXPECT_NO_THROW(model.part.Update());
  }
  {
    TwoUsers model;
    EXPECT_EQ(Services::RestrictedReplaceFeatByFeat(Unknown(model.first), Unknown(model.second), Unknown(model.far),
                                                    nullptr, 0),
              S_OK);
    EXPECT_EQ(InputOf(model.near), Unknown(model.first));
    EXPECT_EQ(InputOf(model.far), Unknown(model.second));
  }
  {
    TwoUsers model;
    EXPECT_EQ(Services::SelectiveReplaceFeatByFeat(Unknown(model.first), Unknown(model.second), {Unknown(model.far)},
                                                   nullptr, 1),
              S_OK);
    EXPECT_EQ(InputOf(model.near), Unknown(model.second));
    EXPECT_EQ(InputOf(model.far), Unknown(model.first)) << "the pointings of the excluded feature stay";
  }
  {
    TwoUsers model;
    EXPECT_EQ(Services::RestrictedReplaceFeatByFeat(Unknown(model.first), Unknown(model.second), Unknown(model.point),
                                                    nullptr, 1),
              S_OK)
        << "a restricting feature that does not point to the replaced one leaves nothing to replace";
    EXPECT_EQ(InputOf(model.near), Unknown(model.first));
    EXPECT_EQ(InputOf(model.far), Unknown(model.first));
  }
}

TEST(ReorderReplace, TheInversionNeedsAnOrientationFlagOnTheReplacingFeature) {
  TwoUsers model;
  EXPECT_EQ(Services::RestrictedReplaceFeatByFeatWithInversion(Unknown(model.first), Unknown(model.point),
                                                               Unknown(model.near), nullptr, 1),
            E_INVALIDARG);
  EXPECT_EQ(InputOf(model.near), Unknown(model.first));
}

TEST(ReorderReplace, AFeatureListMemberMayOnlyMoveToAFatherWithAFeatureList) {
  TwoUsers model;
  QORISpecAttrKey_var key;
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
  const QORBaseUnknown_var sketch(
      As<QORISpecAttrAccess>(model.second.Spec())
          ->GetSpecObject(As<QORISpecAttrAccess>(model.second.Spec())->GetAttrKey(Workbench::kProfile))
          .Get());
  EXPECT_EQ(QORZvrReorderServicesPro::IsGroupAutonomous({Unknown(model.point)}), S_OK);
  EXPECT_EQ(QORZvrReorderServicesPro::IsGroupAutonomous({Unknown(model.first)}), S_FALSE)
      << "its translations and its sketch lie in the set";
  EXPECT_EQ(QORZvrReorderServicesPro::IsGroupAutonomous({Unknown(model.second)}), S_FALSE);
  ASSERT_TRUE(sketch);
  EXPECT_EQ(QORZvrReorderServicesPro::IsGroupAutonomous({sketch, Unknown(model.second)}), S_OK)
      << "the sketch's plane is one of the part's own children";
}
