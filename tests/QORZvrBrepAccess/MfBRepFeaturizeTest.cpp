// Featurization of B-rep features on a real pad: asked for another family, a face, edge or vertex feature
// hands back a new feature of that family made by its container's factory; asked for a duplicate, a new
// feature of its own family.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepAccess/BorderStrip.h"

namespace {

class MfBRepFeaturize : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    // The container hands out the access factory through this interface. The handle is kept for
    // the whole test because Access() asks it for the factory and TearDown has it delete that
    // factory.
    owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    ASSERT_TRUE(owner);
  }
  void TearDown() override {
    // googletest runs TearDown even after a failed assertion in SetUp, so the owner can be empty
    // here.
    if (owner) owner->DeleteBRepAccessFactory();
  }
  // Takes a picked cell to something that can be featurized: the cell is decoded in the pad's
  // naming scope, and the resulting access is seen through its featurize interface.
  QORHandle<QORIFeaturize> Access(const Workbench::Element& element) {
    QORBrpScope* scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
    return As<QORIFeaturize>(owner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>(element.cell)), scope, MfSelectInitReuse));
  }

  Workbench::Part part;
  Workbench::Feature pad;
  QORIBRepAccessFactoryPriv_var owner;
};

/// The new feature that `made` is, of the late type `kind`, other than `from`.
void ExpectNew(const QORISpecObject_var& made, const char* kind, const QORISpecObject_var& from) {
  // Returns from the helper before an empty handle is dereferenced below; `kind` in the message
  // tells which call failed.
  ASSERT_TRUE(made) << kind;
  EXPECT_TRUE(made->IsAKindOf(kind)) << kind;
  EXPECT_FALSE(made == from) << kind;
}

TEST_F(MfBRepFeaturize, EachFamilyOfAFeatureIsANewFeatureOfThatFamily) {
  // The points are middles on the 100 x 50 x 20 pad: (50, 25, 20) is the centre of the top face
  // and (50, 0, 20) the middle of one of its long edges.
  const struct {
    Workbench::Element element;
    const char* functional;
    const char* relimited;
  } rows[] = {
      {pad.FaceAt({50, 25, 20}), "FeatureFSUR", "FeatureRSUR"},
      {pad.EdgeAt({50, 0, 20}), "FeatureFEDGE", "FeatureREDGE"},
  };
  for (const auto& row : rows) {
    const QORHandle<QORIFeaturize> access = Access(row.element);
    ASSERT_TRUE(access) << row.relimited;
    // Both features come from one access, so they name the same cell and differ only in family.
    // The checks below then ask each feature, not the access, for the two families.
    const QORISpecObject_var relimited = access->FeaturizeR();
    const QORISpecObject_var functional = access->FeaturizeF();
    ASSERT_TRUE(relimited && relimited->IsAKindOf(row.relimited)) << row.relimited;
    ASSERT_TRUE(functional && functional->IsAKindOf(row.functional)) << row.functional;
    // Crossing to the other family gives a new feature even though `relimited` already names this
    // cell in that family: existing features are not looked up.
    ExpectNew(As<QORIFeaturize>(functional)->FeaturizeR(), row.relimited, relimited);
    EXPECT_EQ(As<QORIFeaturize>(relimited)->FeaturizeR(), relimited) << "no duplicate is asked";
    // Within its own family a feature answers with itself by default, and only the duplicate mode
    // makes a second one.
    ExpectNew(As<QORIFeaturize>(relimited)->FeaturizeR(MfDuplicateFeature), row.relimited, relimited);
    EXPECT_EQ(As<QORIFeaturize>(functional)->FeaturizeF(), functional);
    ExpectNew(As<QORIFeaturize>(functional)->FeaturizeF(MfDuplicateFeature), row.functional, functional);
  }
  // A relimited face is functional as a new feature, whatever the mode.
  const QORISpecObject_var top = Access(pad.FaceAt({50, 25, 20}))->FeaturizeR();
  ExpectNew(As<QORIFeaturize>(top)->FeaturizeF(), "FeatureFSUR", top);
  // Only a relimited edge is its own intersection edge.
  const QORISpecObject_var edge = Access(pad.EdgeAt({50, 0, 20}))->FeaturizeR();
  EXPECT_EQ(As<QORIFeaturize>(edge)->FeaturizeReserved4(), edge);
  // The top face is relimited too, so being relimited is not enough: a face gets an empty handle.
  EXPECT_FALSE(As<QORIFeaturize>(top)->FeaturizeReserved4());
}

TEST_F(MfBRepFeaturize, AVertexDuplicatesIntoAVertex) {
  const QORHandle<QORIFeaturize> access = Access(pad.VertexAt({0, 0, 20}));
  ASSERT_TRUE(access);
  const QORISpecObject_var vertex = access->FeaturizeF();
  ASSERT_TRUE(vertex && vertex->IsAKindOf("FeatureFVERTEX"));
  EXPECT_EQ(As<QORIFeaturize>(vertex)->FeaturizeF(), vertex);
  ExpectNew(As<QORIFeaturize>(vertex)->FeaturizeF(MfDuplicateFeature), "FeatureFVERTEX", vertex);
  // The relimited form of a vertex is also a FeatureFVERTEX, so the type expected here is the
  // functional one although FeaturizeR is called.
  ExpectNew(As<QORIFeaturize>(vertex)->FeaturizeR(MfDuplicateFeature), "FeatureFVERTEX", vertex);
}

TEST(MfBRepBorderFeaturize, ABorderEdgeAnswersEveryEdgeFamilyAsABorderAndNoWire) {
  BorderStrip strip;
  const QORISpecObject_var edge = strip.edge;
  ASSERT_TRUE(As<QORIMfBorderRedge>(edge));
  const auto border = As<QORIFeaturize>(edge);

  EXPECT_EQ(border->FeaturizeBorder(), edge);
  EXPECT_EQ(border->FeaturizeF(), edge) << "the functional form is the border form";
  EXPECT_EQ(border->FeaturizeR(), edge) << "the relimited form is the border form";
  // With the duplicate mode the three calls must each give a border edge again, but not the one
  // asked. They are compared with `edge` only, not with one another.
  for (const QORISpecObject_var& made :
       {border->FeaturizeBorder(MfDuplicateFeature), border->FeaturizeF(MfDuplicateFeature),
        border->FeaturizeR(MfDuplicateFeature)}) {
    EXPECT_TRUE(As<QORIMfBorderRedge>(made));
    EXPECT_FALSE(made == edge);
  }
  EXPECT_FALSE(border->FeaturizeWire());
  // The duplicate mode does not force a wire into being: the answer stays empty instead of falling
  // back to a copy of the border edge.
  EXPECT_FALSE(border->FeaturizeWire(MfDuplicateFeature));
  EXPECT_FALSE(border->FeaturizeReserved4()) << "a border edge is no intersection edge";
}

}  // namespace
