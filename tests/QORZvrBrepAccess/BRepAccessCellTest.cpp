// The cell access object on a real pad: its default featurize modes, its reuse by naming configuration,
// the scopes of its nodes and the operations that belong to other kinds of access.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestRaised.h"

namespace {

// Checks what a cell access answers on a real pad, which is opened before each test and closed
// after it. Tests take an access by dimension and point with pad.Decode, or build one through the
// factory with a selector of their own, then query it for its private or move interface. The
// handles are local to the tests, so they are released before TearDown closes the document.
class PadCell : public ::testing::Test {
 protected:
  void SetUp() override { pad.Open(); }
  void TearDown() override { pad.Close(); }
  PadDocument pad;
};

// With no bit set, the two default modes still answer true, as does asking for 0, while
// HasAnyFeaturizeMode stays false because it looks for modes beyond the defaults.
TEST_F(PadCell, AModeWordOfZeroHoldsOnlyTheDefaultSupportAndFeaturization) {
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  ASSERT_EQ(top->GetFeaturizeMode(), 0u);
  EXPECT_TRUE(top->HasFeaturizeMode(MfSelectingFeatureSupport));
  EXPECT_TRUE(top->HasFeaturizeMode(MfRelimitedFeaturization));
  EXPECT_TRUE(top->HasFeaturizeMode(0));
  for (const std::uint32_t bits : {MfFunctionalFeaturization, MfInitialFeatureSupport, MfLastFeatureSupport,
                                   MfDynamicFeatureSupport, MfMonoFond, MfKoNoConnexResult, MfInSameToolFeatureSupport})
    EXPECT_FALSE(top->HasFeaturizeMode(bits)) << bits;
  const QORIBRepAccessPriv_var priv = As<QORIBRepAccessPriv>(top);
  EXPECT_FALSE(priv->IsDynamic());
  EXPECT_FALSE(priv->HasAnyFeaturizeMode());
}

TEST_F(PadCell, OnlyAnAccessMadeAtTheLastNamingConfigurationIsReusable) {
  const QORTopology_var face = pad.At(2, 50, 25, 0);
  // 0 sets the selector to the last configuration and 1 to the one before it; only the first gives
  // a reusable access.
  for (const int behind : {0, 1}) {
    QORReportSelect_var selector = QORReportSelect::GetSelect(pad.pad, face, QORReportSelect::RelimitedFace);
    selector->SetSoftConfig(GetLastConfig() - behind);
    // MfSelectInitNew makes a new object each round, so the second round cannot be handed the
    // access of the first.
    const QORIBRepAccess_var access = pad.factory->GetBRep(
        face, pad.pad, selector.Get(), MfRSurElement, MfSelectRelimited, MfSelectInitNew, BRepAccessVersion_CURRENT);
    ASSERT_TRUE(access);
    EXPECT_EQ(As<QORIBRepAccessPriv>(access)->IsReusable(), behind == 0 ? 1 : 0) << behind;
  }
}

// The edge is named by two nodes, but both lie in the pad's scope, so the scope is listed once.
TEST_F(PadCell, AnEdgeNamedByTwoFacesOfThePadHasThePadAsItsOnlyNodeScope) {
  const QORIBRepAccess_var edge = pad.Decode(1, 100, 25, 20);
  QORListPtrQORBrpObject nodes;
  edge->GetNodes(nodes);
  EXPECT_EQ(nodes.Size(), 2);
  QORList<QORBrpScope*> scopes;
  edge->GetNodeScopes(scopes);
  EXPECT_EQ(scopes, QORList<QORBrpScope*>{pad.pad});
  // An edge named through its faces has no topology node scope, whereas the top face has the
  // pad's.
  EXPECT_EQ(edge->GetTopologyNodeScope(), nullptr);
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  EXPECT_EQ(top->GetTopologyNodeScope(), pad.pad);
}

TEST_F(PadCell, AnAccessAskedToMoveStaysWhereItIs) {
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  const QORIMove_var move = As<QORIMove>(top);
  ASSERT_TRUE(move);
  const QORListValQORCell_var before = top->GetBRepCells();
  // A shift of 40 in z would bring the face's centre from 20 to 60; the cells and the height of 20
  // show that the call changes nothing.
  move->Move(QORMathTransformation(QORMathVector(0, 0, 40)));
  EXPECT_EQ(top->GetBRepCells(), before);
  EXPECT_NEAR(before[1]->EstimateCenter().GetZ(), 20, 1e-9);
}

TEST_F(PadCell, ACellAccessHasNoSupportingAccessAndIsNoAdhesion) {
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  const QORIBRepAccessPriv_var priv = As<QORIBRepAccessPriv>(top);
  EXPECT_FALSE(priv->GetSupportingBRepAccess());
  // Even a valid access is refused as a support, and the call reports it with E_FAIL.
  EXPECT_EQ(priv->SetSupportingBRepAccess(pad.Decode(1, 100, 25, 20)), E_FAIL);
  // This operation does not return a failure code but raises, so the test needs the helper that
  // captures the error's class and text.
  const auto raised = QORTestSupport::RaisedBy([&] { top->ThrowOnlyForAdhesion(); });
  EXPECT_EQ(raised.errorClass, "QORMfErrImpossibleOperation");
  EXPECT_EQ(raised.text, L"only for QORBRepAccessAdhesion ");
}

}  // namespace
