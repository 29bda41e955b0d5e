// The applicative operands of the geometrical elements of a real part: which features a point and a
// modification of a surface are built from, and the adapter's chaining of its forms.

#include <gtest/gtest.h>

#include "Host/Modeler/QORIZvrApplicativeOperands.h"
#include "Host/Modeler/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrApplicativeOperandsAdap.h"
#include "Workbench/Builder/Part.h"

namespace {

using Specs = QORListValQORISpecObject_var;

class ApplicativeOperands : public ::testing::Test {
 protected:
  static QORIZvrApplicativeOperands_var Of(const Workbench::Feature& feature) {
    return As<QORIZvrApplicativeOperands>(feature.Spec());
  }
  static int ModeOf(const Workbench::Feature& feature) {
    int mode = -1;
    EXPECT_EQ(Of(feature)->GetFeatureResolutionMode(mode), S_OK);
    return mode;
  }

  Workbench::Part part;
};

TEST_F(ApplicativeOperands, GeometricalElementsAnswerAndEachKindHasItsResolutionMode) {
  const Workbench::Feature point = part.Point({1, 2, 3});
  part.Update();
  ASSERT_TRUE(Of(point));
  EXPECT_EQ(ModeOf(point), 1) << "a feature with an input description";
  // A point is made from nothing: no operands to intersect, and only itself to compute.
  QORBreadcrumbRecorder crumbs;
  Specs first, second;
  EXPECT_EQ(Of(point)->GetIntersectedOperands(first, second), E_FAIL);
  EXPECT_TRUE(crumbs.Has(6011, "QORMfApplicativeOperandsExt::GetIntersectedOperands"));
  EXPECT_EQ(first.Size(), 0);
  Specs compute;
  EXPECT_EQ(Of(point)->GetOperandsToCompute(compute), S_OK);
  ASSERT_EQ(compute.Size(), 1);
  EXPECT_EQ(compute[1].Get(), point.Spec().Get());
  Specs building;
  EXPECT_EQ(Of(point)->GetAllDirectBuildingOperands(building), S_OK);
  EXPECT_EQ(building.Size(), 0);
}

TEST_F(ApplicativeOperands, AModificationIsBuiltFromItselfAndWhatItModifies) {
  const Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  const Workbench::Feature moved = part.Translate(surface, {0, 0, 50});
  part.Update();
  const auto operands = Of(moved);
  ASSERT_TRUE(operands);
  Specs first, second;
  ASSERT_EQ(operands->GetIntersectedOperands(first, second), S_OK);
  ASSERT_EQ(first.Size(), 1);
  ASSERT_EQ(second.Size(), 1);
  EXPECT_EQ(first[1].Get(), moved.Spec().Get());
  EXPECT_EQ(second[1].Get(), surface.Spec().Get());
  Specs building;
  ASSERT_EQ(operands->GetAllDirectBuildingOperands(building), S_OK);
  ASSERT_EQ(building.Size(), 2);
  EXPECT_EQ(building[1].Get(), moved.Spec().Get());
  EXPECT_EQ(building[2].Get(), surface.Spec().Get());
}

/// An adapter as another library derives it: one form answered, the others reach it.
class OneOperandPair : public QORZvrApplicativeOperandsAdap {
 public:
  explicit OneOperandPair(QORISpecObject_var operand) : operand_(std::move(operand)) {}
  HRESULT GetIntersectedOperands(Specs& first, Specs& second) override {
    first.Append(operand_);
    second.Append(operand_);
    return S_OK;
  }

 private:
  QORISpecObject_var operand_;
};

TEST_F(ApplicativeOperands, AnAdapterAnswersEveryFormFromTheOneItOverrides) {
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto derived = QORMake<OneOperandPair>(pad.Spec());
  Specs first, second;
  EXPECT_EQ(derived->GetIntersectedOperands_Fenn(first, second, QORIBRepAccess_var(), 0, MfIE_Current), S_OK);
  EXPECT_EQ(derived->GetIntersectedOperands_BRF(first, second, QORIBRepAccess_var(), 0), S_OK);
  EXPECT_EQ(first.Size(), 2);
  EXPECT_EQ(second.Size(), 2);

  // An adapter on no feature: nothing to compute, no operands, the default mode.
  const auto plain = QORMake<QORZvrApplicativeOperandsAdap>();
  QORBreadcrumbRecorder crumbs;
  Specs none, other;
  EXPECT_EQ(plain->GetIntersectedOperands(none, other), E_FAIL);
  EXPECT_TRUE(crumbs.Has(6031, "QORZvrApplicativeOperandsAdap::GetIntersectedOperands"));
  int mode = 0;
  EXPECT_EQ(plain->GetFeatureResolutionMode(mode), S_OK);
  EXPECT_EQ(mode, 2);
  Specs compute, building;
  EXPECT_EQ(plain->GetEffectiveFeaturesToCompute(compute), S_OK);
  EXPECT_EQ(compute.Size(), 0);
  EXPECT_EQ(plain->GetAllDirectBuildingOperands(building), S_OK);
  EXPECT_EQ(building.Size(), 0);
}

}  // namespace
