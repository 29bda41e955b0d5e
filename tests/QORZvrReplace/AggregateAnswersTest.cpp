// The replace-aggregate answers of sketches, and their orientation flag.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceAggregate.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A path from the part down to `leaf`, through `between`.
QORPathElement_var PathThrough(const Workbench::Part& part, std::initializer_list<QORISpecObject_var> between) {
  // The path starts at the part and each element is added below the previous one, so the order of
  // the list is the order of the path and its last entry is the leaf.
  auto path = QORMake<QORPathElement>(part.PartFeature().Get());
  for (const auto& element : between) path->AddChildElement(element.Get());
  return path;
}

}  // namespace

TEST(ReplaceAggregate, APathLeafOfTheSketchsOwnTypeStandsForIt) {
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Rectangle(10, 10));
  const auto other = part.NewSketch(Workbench::Rectangle(20, 20));
  // The path is part, main body, other sketch. The sketch that is asked does not occur in it; the
  // leaf is found because it has the same type.
  const auto path = PathThrough(part, {part.MainBody(), other.Spec()});
  for (int version = 1; version <= 2; ++version) {
    // Declared inside the loop so that the second interface starts from a null handle and cannot
    // pass on what the first one found.
    QORBaseUnknown_var found;
    const HRESULT status =
        version == 1 ? As<QORIPartReplaceAggregate>(sketch.Spec())->FindReplacingElementInPath(path.Get(), found)
                     : As<QORIPartReplaceAggregate2>(sketch.Spec())->FindReplacingElementInPath(path.Get(), found);
    EXPECT_EQ(status, S_OK);
    EXPECT_EQ(found, other.Spec());
  }
}

TEST(ReplaceAggregate, ACounterpartNeedsBothElements) {
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Rectangle(10, 10));
  QORBaseUnknown_var result;
  EXPECT_EQ(As<QORIPartReplaceAggregate>(sketch.Spec())->GetAggregatedReplacingElement({}, {}, result), E_FAIL);
  EXPECT_EQ(As<QORIPartReplaceAggregate2>(sketch.Spec())->GetAggregatedReplacingElement({}, {}, result), E_FAIL);
  EXPECT_FALSE(result);
}

TEST(OrientationFlag, ASketchKeepsOneFlagOfZeroOrOneAndNoInverseElement) {
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Rectangle(10, 10));
  const auto flag = As<QORIOrientationFlag>(sketch.Spec());
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->IsInversed(), 0);
  // Any non-zero value is stored as 1: 5 goes in and 1 is read back, through a newly queried
  // handle, so the flag belongs to the sketch and not to the handle.
  flag->SetInverse(5);
  EXPECT_EQ(As<QORIOrientationFlag>(sketch.Spec())->IsInversed(), 1) << "one flag per object";
  flag->SetInverse(0);
  EXPECT_EQ(flag->IsInversed(), 0);
  // The handle starts out filled, so the null expected at the end proves that the failing call
  // clears it.
  QORBaseUnknown_var inverse = sketch.Spec();
  EXPECT_EQ(flag->GetInverse(inverse), E_FAIL);
  EXPECT_FALSE(inverse);
}
