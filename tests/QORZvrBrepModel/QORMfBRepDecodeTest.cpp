// Cells of a real pad decoded into accesses through the entry points, in the pad's scope, and the
// refusals of missing arguments.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace {

// Cells of a padded rectangle are decoded into accesses, first with complete arguments and then
// with one or more left out. The fixture builds the pad with the workbench, updates the part, and
// then reads the scope and the top face that the tests share. The entry points that return an
// access answer a missing argument with an empty one, while those that fill an access parameter
// return E_INVALIDARG.
class Decode : public ::testing::Test {
 protected:
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
    scope_ = Workbench::WbFeatureServices::ScopeOf(pad_.Spec());
    // A fatal failure in SetUp keeps the test body from running with a null scope.
    ASSERT_NE(scope_, nullptr);
    top_ = As<QORCell>(pad_.FaceAt({50, 25, 20}).cell);
    ASSERT_TRUE(top_);
  }

  Workbench::Part part_;
  Workbench::Feature pad_;
  QORBrpScope* scope_ = nullptr;
  QORCell_var top_;
};

TEST_F(Decode, ACellInAScopeIsOneFaceAccessReusedAfterwards) {
  const QORIBRepAccess_var access = QORBRepDecode(top_, scope_);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetElementType(), MfRSurElement);
  EXPECT_TRUE(access->GetCell() == top_);
  // Spelling out the default mode and a select type of 0 gives the same access object as the short
  // call, not an equal copy.
  EXPECT_TRUE(QORBRepDecode(top_, scope_, MfDecodeDefault, static_cast<QORMfBRepSelectType>(0)) == access);

  // The point is the middle of the edge between the top at z 20 and the side at y 0; an edge cell
  // gives an edge element where the face gave a surface element.
  const auto edge = As<QORCell>(pad_.EdgeAt({50, 0, 20}).cell);
  const QORIBRepAccess_var edgeAccess = QORBRepDecode(edge, scope_);
  ASSERT_TRUE(edgeAccess);
  EXPECT_EQ(edgeAccess->GetElementType(), MfREdgeElement);
}

TEST_F(Decode, MissingPiecesGiveNoAccess) {
  EXPECT_FALSE(QORBRepDecode(top_, QORIGeometricalElement_var()));
  // The typed null picks the scope overload; a bare nullptr would not say which one is meant.
  EXPECT_FALSE(QORBRepDecode(top_, static_cast<QORBrpScope*>(nullptr)));
  EXPECT_FALSE(QORBRepDecode(QORCell_var(), scope_));
  EXPECT_FALSE(QORBRepDecodeCellInBody(top_, QORBody_var()));
  EXPECT_FALSE(
      QORBRepDecode(QORIContainer_var(), top_, pad_.Result(), MfDecodeDefault, static_cast<QORMfBRepSelectType>(0)));
  EXPECT_FALSE(QORBRepDecodeInScope(nullptr, top_.Get(), nullptr));
  EXPECT_FALSE(QORBRepDecodeAxis(QORIRSur_var()));
  EXPECT_FALSE(QORBRepDecodeAxis(top_, QORIGeometricalElement_var()));

  QORIBRepAccess_var access;
  // Each of these calls lacks a single argument: first the topology, then the body, then the
  // geometrical element.
  EXPECT_EQ(QORBRepDecodeTopologyInBody(access, QORTopology_var(), pad_.Result()), E_INVALIDARG);
  EXPECT_EQ(QORBRepDecodeTopologyInBody(access, QORTopology_var(top_.Get()), QORBody_var()), E_INVALIDARG);
  EXPECT_EQ(QORBRepDecodeTopologyInGeomElt(access, QORTopology_var(top_.Get()), QORIGeometricalElement_var()),
            E_INVALIDARG);
}

}  // namespace
