// The intersection services, made by their late type and asked for the edges of two operand lists.

#include <gtest/gtest.h>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Kivaform/QORZvrBrepAccess/QORIZvrIntersectionServices.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

QORIZvrIntersectionServices_var MakeServices() {
  QORHandle<QORBaseUnknown> made;
  if (QORCreateFromLateType("QOREZvrIntersectionServices", made) != S_OK) return {};
  return As<QORIZvrIntersectionServices>(made);
}

}  // namespace

TEST(IntersectionServices, AreMadeAnewByTheirLateType) {
  const auto first = MakeServices();
  const auto second = MakeServices();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
}

TEST(IntersectionServices, AFeatureWithoutScopeIsRefusedAndTheCellsAreLeftAlone) {
  PadDocument pad;
  pad.Open();
  const auto services = MakeServices();
  ASSERT_TRUE(services);
  QORListValQORISpecObject_var first, second;
  first.Append(pad.padFeature);
  QORListValQORBaseUnknown_var cells;
  cells.Append(pad.At(2, 50, 25, 20));
  int mode = 2;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(services->IntersectionEdgesFromFeatures(first, second, QORISpecObject_var(), mode, cells, 0), E_FAIL);
  EXPECT_TRUE(recorder.Has(9001, "QOREZvrIntersectionServices::IntersectionEdgesFromFeatures"));
  EXPECT_EQ(cells.Size(), 1);
  // With a scope the resolver is asked: a list against an empty list is refused, and so is the service.
  EXPECT_EQ(services->IntersectionEdgesFromFeatures(first, second, pad.padFeature, mode, cells, 0), E_FAIL);
  EXPECT_TRUE(recorder.Has(9012) || recorder.Has(9099));
  pad.Close();
}
