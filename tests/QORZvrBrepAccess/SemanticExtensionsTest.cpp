// The replace flags and the branch-edge status of edge accesses of a real pad.

#include <gtest/gtest.h>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessSemantic.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepAccessSemanticExt.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

class EdgeExtensions : public ::testing::Test {
 protected:
  void SetUp() override { pad.Open(); }
  void TearDown() override { pad.Close(); }

  PadDocument pad;
};

}  // namespace

TEST_F(EdgeExtensions, ASemanticCodeInTheFirstFlagMarksTheSecond) {
  const auto replace = As<QORIBRepAccessForReplace>(pad.Decode(1, 50, 0, 20));
  ASSERT_TRUE(replace);
  EXPECT_EQ(replace->GetFirstFlag(), 0);
  EXPECT_EQ(replace->GetSecondFlag(), 0);
  replace->SetSecondFlag(5);
  replace->SetFirstFlag(0);
  EXPECT_EQ(replace->GetSecondFlag(), 5) << "0 leaves the second flag as it was";
  replace->SetFirstFlag(-2);
  EXPECT_EQ(replace->GetFirstFlag(), -2);
  EXPECT_EQ(replace->GetSecondFlag(), 1);
  EXPECT_FALSE(As<QORIBRepAccessForReplace>(pad.Decode(2, 50, 25, 20))) << "faces carry no replace flags";
}

TEST_F(EdgeExtensions, AnEdgeBetweenTwoFacesOfOneFeatureIsNoBranchEdge) {
  const QORIBRepAccess_var edge = pad.Decode(1, 50, 0, 20);
  const auto semantic = As<QORIBRepAccessSemantic>(edge);
  ASSERT_TRUE(semantic);
  auto* ext = dynamic_cast<QORMfBRepAccessSemanticExt*>(semantic.Get());
  ASSERT_TRUE(ext);
  QORISpecObject_var first, second;
  ASSERT_EQ(ext->GetAppuisIfIntersectionREdge(first, second, 0), S_OK);
  EXPECT_FALSE(first || second) << "both faces come from the pad";

  int status = 7;
  std::uint32_t mode = 0;
  int version = 0;
  QORListValQORISpecObject_var operands;
  operands.Append(pad.padFeature);
  QORBreadcrumbRecorder recorder;
  const HRESULT answer =
      semantic->IsBranchEdge(status, QORISpecObject_var(), mode, version, 1, &operands, nullptr, nullptr);
  EXPECT_EQ(status, 0);
  // The operand of an edge that is no branch edge is its initial master feature; without one, the status is
  // refused and nothing is handed out.
  if (edge->GetBRepInitialMasterFeature()) {
    ASSERT_EQ(answer, S_OK);
    ASSERT_EQ(operands.Size(), 1);
    EXPECT_EQ(operands[1].Get(), edge->GetBRepInitialMasterFeature().Get());
  } else {
    EXPECT_EQ(answer, E_FAIL);
    EXPECT_TRUE(operands.IsEmpty());
    EXPECT_TRUE(recorder.Has(9037, "QORMfBRepAccessSemanticExt::IsBranchEdge"));
    // A failed status is asked again at the next call rather than kept.
    recorder.Clear();
    semantic->IsBranchEdge(status, QORISpecObject_var(), mode, version, 1, nullptr, nullptr, nullptr);
    EXPECT_TRUE(recorder.Has(9037));
  }
}

TEST_F(EdgeExtensions, SimplificationDetectionRefusesMissingArgumentsAndNamesOneFeatureSame) {
  const QORIBRepAccess_var face = pad.Decode(2, 50, 25, 20);
  auto* ext = dynamic_cast<QORMfBRepAccessSemanticExt*>(As<QORIBRepAccessSemantic>(pad.Decode(1, 50, 0, 20)).Get());
  ASSERT_TRUE(ext);
  int kind = 7;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(ext->DetectSameFeatureWithSimplification(pad.padFeature, QORISpecObject_var(), face, face, kind), E_FAIL);
  EXPECT_EQ(kind, 0);
  EXPECT_TRUE(recorder.Has(9301, "QORMfBRepAccessSemanticExt::DetectSameFeatureWithSimplification"));
  ASSERT_EQ(ext->DetectSameFeatureWithSimplification(pad.padFeature, pad.padFeature, face, face, kind), S_OK);
  EXPECT_EQ(kind, 3);
}
