// The replace flags and the branch-edge status of edge accesses of a real pad, and of a pad with a pocket in
// its top face.

#include <gtest/gtest.h>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessSemantic.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepAccessSemanticExt.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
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

namespace {

/// A 100 x 50 pad, 20 high, with a pocket 5 deep in its top face over x -10 to 20 and y 10 to 20: the pocket
/// opens on the pad's side face x 0.
class PocketedPad : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(-10, 10, 20, 20)), 5);
    part.Update();
  }
  /// The access to the pocket's edge through the point, in the pocket's scope.
  QORIBRepAccess_var EdgeAt(const QORMathPoint& point) const {
    return QORBRepDecode(As<QORCell>(pocket.EdgeAt(point).cell), QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
  }
  static QORMfBRepAccessSemanticExt& Semantic(const QORIBRepAccess_var& edge) {
    auto* ext = dynamic_cast<QORMfBRepAccessSemanticExt*>(As<QORIBRepAccessSemantic>(edge).Get());
    EXPECT_NE(ext, nullptr);
    return *ext;
  }
  static HRESULT Standard(const QORIBRepAccess_var& edge, int& status, QORListValQORISpecObject_var* operands,
                          std::uint32_t detection = 1) {
    std::uint32_t mode = 0;
    int version = 0;
    return As<QORIBRepAccessSemantic>(edge)->IsBranchEdge(status, QORISpecObject_var(), mode, version, detection,
                                                          operands, nullptr, nullptr);
  }
  static bool Is(const QORISpecObject_var& feature, const Workbench::Feature& expected) {
    return feature && feature.Get() == expected.Spec().Get();
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
};

}  // namespace

TEST_F(PocketedPad, AnEdgeWhereThePocketMeetsThePadsTopFaceIsSupportedByBothFeatures) {
  QORISpecObject_var first, second;
  ASSERT_EQ(Semantic(EdgeAt({10, 20, 20})).GetAppuisIfIntersectionREdge(first, second, 0), S_OK);
  EXPECT_TRUE((Is(first, pad) && Is(second, pocket)) || (Is(first, pocket) && Is(second, pad)));

  // Between two faces of the pocket there is no support, which an intersection featurization says.
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(Semantic(EdgeAt({5, 10, 15})).GetAppuisIfIntersectionREdge(first, second, MfFeaturizeIntersection), S_OK);
  EXPECT_FALSE(first || second);
  EXPECT_TRUE(recorder.Has(-52, "QORMfBRepAccessSemanticExt::GetAppuisIfIntersectionREdge un des appuis est NULL !"));
}

TEST_F(PocketedPad, AnEdgeThatIsNoBranchEdgeGivesItsInitialMasterFeatureAsOperand) {
  const QORIBRepAccess_var floor = EdgeAt({5, 10, 15});
  int status = 7;
  QORListValQORISpecObject_var operands{pad.Spec()};
  ASSERT_EQ(Standard(floor, status, &operands), S_OK);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(operands.Size(), 1) << "the output list is emptied first";
  EXPECT_TRUE(Is(operands[1], pocket));
}

TEST_F(PocketedPad, TheStatusIsComputedOncePerDetectionModeUntilReset) {
  // Every computation on this edge of the pad asks the pad for its intersected operands, which leaves its
  // breadcrumb.
  const QORIBRepAccess_var edge = EdgeAt({50, 0, 20});
  constexpr int kAsked = 6061;
  QORBreadcrumbRecorder recorder;
  int status = 7;
  QORListValQORISpecObject_var operands;
  ASSERT_EQ(Standard(edge, status, &operands), S_OK);
  EXPECT_EQ(recorder.Count(kAsked), 1);
  ASSERT_EQ(operands.Size(), 1);
  EXPECT_TRUE(Is(operands[1], pad));

  operands.RemoveAll();
  ASSERT_EQ(Standard(edge, status, &operands), S_OK);
  EXPECT_EQ(recorder.Count(kAsked), 1) << "the same mode reads the stored status";
  EXPECT_EQ(operands.Size(), 1) << "and hands out the cached operands";

  Standard(edge, status, nullptr, 2);
  Standard(edge, status, nullptr, 1);
  EXPECT_EQ(recorder.Count(kAsked), 2) << "another mode in between computes again";
  As<QORIBRepAccessSemantic>(edge)->Reset();
  Standard(edge, status, nullptr, 1);
  EXPECT_EQ(recorder.Count(kAsked), 3) << "so does a reset";
}

TEST_F(PocketedPad, ABranchEdgeWhoseDefinitionCannotBeReadIsRefusedAndAskedAgain) {
  // Both supports are found, but the intersection-edge services read no definition of the edge: the feature
  // that holds it is no geometrical element.
  const QORIBRepAccess_var rim = EdgeAt({10, 20, 20});
  QORBreadcrumbRecorder recorder;
  int status = 7;
  QORListValQORISpecObject_var operands{pad.Spec()};
  EXPECT_EQ(Standard(rim, status, &operands), E_FAIL);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(operands.IsEmpty());
  EXPECT_EQ(recorder.Count(9028), 1);
  EXPECT_TRUE(recorder.Has(9028, "QORMfBRepAccessSemanticExt::IsBranchEdge"));
  EXPECT_EQ(Standard(rim, status, &operands), E_FAIL);
  EXPECT_EQ(recorder.Count(9028), 2) << "a refused status is not kept";
}
