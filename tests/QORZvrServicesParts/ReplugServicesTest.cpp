// The key solid shape features of a list of pasted features, and the features a replug works on.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Workbench/Builder/Part.h"

namespace {

QORBaseUnknown_var Unknown(const Workbench::Feature& feature) { return QORBaseUnknown_var(feature.Spec().Get()); }

struct Keys {
  HRESULT result = E_UNEXPECTED;
  QORISpecObject_var first, firstInput, last, lastNext;
};

Keys FindKeys(const QORListValQORBaseUnknown_var& features) {
  Keys keys;
  keys.result =
      QORKivaInternalServices::FindKeyShapeFeatures(features, keys.first, keys.firstInput, keys.last, keys.lastNext);
  return keys;
}

}  // namespace

TEST(ReplugServices, KeyShapeFeaturesAreTheFirstAndLastSolidsWithTheirNeighboursInTheChain) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto point = part.Point({0, 0, 0});
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  const auto last = part.Pad(part.NewSketch(Workbench::Rectangle(200, 0, 210, 10)), 5);

  const Keys both = FindKeys({Unknown(point), Unknown(pocket), Unknown(point), Unknown(last)});
  EXPECT_EQ(both.result, S_OK);
  EXPECT_EQ(both.first.Get(), pocket.Spec().Get());
  EXPECT_EQ(both.firstInput.Get(), pad.Spec().Get());
  EXPECT_EQ(both.last.Get(), last.Spec().Get());
  EXPECT_FALSE(both.lastNext);

  const Keys one = FindKeys({Unknown(point), Unknown(pad)});
  EXPECT_EQ(one.result, S_FALSE);
  EXPECT_EQ(one.first.Get(), pad.Spec().Get());
  EXPECT_EQ(one.last.Get(), pad.Spec().Get());
  EXPECT_EQ(one.lastNext.Get(), pocket.Spec().Get());

  EXPECT_EQ(FindKeys({Unknown(point)}).result, E_FAIL);
  EXPECT_EQ(FindKeys({}).result, E_FAIL);
}

TEST(ReplugServices, SignificantFeaturesKeepGeometryWithItsDescendantsAndOpenOrderedSets) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto set = part.NewGeometricalSet();
  const auto point = part.Point({0, 0, 0});
  const auto line = part.Line({0, 0, 0}, {10, 0, 0});
  const QORBaseUnknown_var partFeature(part.PartFeature().Get());

  QORListValQORBaseUnknown_var unordered;
  QORKivaInternalServices::GetSignificantFeaturesForReplug({Unknown(set), partFeature}, unordered);
  EXPECT_TRUE(unordered.IsEmpty());

  const auto access = As<QORISpecAttrAccess>(set.Spec());
  access->SetInteger(access->GetAttrKey("_Type"), 1);
  QORListValQORBaseUnknown_var significant;
  QORKivaInternalServices::GetSignificantFeaturesForReplug({Unknown(point), partFeature, Unknown(set)}, significant);
  ASSERT_EQ(significant.Size(), 3);
  EXPECT_EQ(significant[1].Get(), Unknown(point).Get());
  EXPECT_EQ(significant[2].Get(), Unknown(point).Get());
  EXPECT_EQ(significant[3].Get(), Unknown(line).Get());
}
