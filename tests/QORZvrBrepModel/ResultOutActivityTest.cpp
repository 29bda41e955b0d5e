// The feature whose result stands for another when solids of the body are deactivated: deactivated features
// skipped, or taken into account.

#include <gtest/gtest.h>

#include "Host/Features/QORSpecAttrKinds.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Procedural = QORMfProceduralServices;

/// A plate, and a pocket in it that is deactivated: with its result kept, or not.
class DeactivatedPocket : public ::testing::Test {
 protected:
  // The solids are taken while both features are active, because once the pocket is deactivated
  // the plain query answers it with the pad's solid. The assertion that they differ gives the
  // later comparisons their meaning: if they were equal, every check would pass whichever solid
  // came back.
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20).Spec();
    pocket_ = part_.Pocket(part_.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5).Spec();
    part_.Update();
    padSolid_ = Procedural::GetFeatResultOut(pad_, 0);
    pocketSolid_ = Procedural::GetFeatResultOut(pocket_, 0);
    ASSERT_TRUE(padSolid_ && pocketSolid_ && !(padSolid_ == pocketSolid_));
  }
  void Deactivate(bool keepResult) {
    if (keepResult) {
      // The attribute and the mark are set before the deactivation and its update, so that this
      // update already finds the pocket marked as kept with its result.
      ASSERT_EQ(pocket_->AddAttribute("FeatureKeep", QORAttr::Integer, QORAttr::Neutral), S_OK);
      ASSERT_EQ(QORZvrActivityServices::SetSolidDeactivateWithResult(pocket_), S_OK);
    }
    part_.Deactivate(Workbench::Feature(pocket_));
    part_.Update();
  }

  Workbench::Part part_;
  // The solids stay those read in SetUp, whatever Deactivate does to the part afterwards.
  QORISpecObject_var pad_, pocket_, padSolid_, pocketSolid_;
};

// The plain query gives the pad's solid for the pocket and for the body, the other query gives the
// pocket's. Only the pad, which lies before the pocket, answers the same in both modes.
TEST_F(DeactivatedPocket, KeptWithItsResultItIsSkippedUnlessDeactivatedFeaturesAreTakenIntoAccount) {
  Deactivate(true);
  const QORISpecObject_var body = part_.MainBody();
  EXPECT_TRUE(Procedural::GetFeatResultOut(pocket_, 0) == padSolid_) << "what enters the pocket stands for it";
  EXPECT_TRUE(Procedural::GetFeatResultOut(body, 0) == padSolid_) << "the body's last solid is the pad";
  EXPECT_TRUE(Procedural::GetFeatResultOutConsideringDeactivatedFeature(pocket_, 0) == pocketSolid_);
  EXPECT_TRUE(Procedural::GetFeatResultOutConsideringDeactivatedFeature(body, 0) == pocketSolid_)
      << "the body's last solid is the pocket kept with its result";
  EXPECT_TRUE(Procedural::GetFeatResultOutConsideringDeactivatedFeature(pad_, 0) == padSolid_)
      << "a shape before it still stands for its own result";
}

TEST_F(DeactivatedPocket, WithoutItsResultItIsSkippedInEitherMode) {
  Deactivate(false);
  const QORISpecObject_var body = part_.MainBody();
  // With no kept result the two queries must agree, for the pocket itself and for the body. The
  // streamed name tells which of the two features failed.
  for (const auto& feature : {pocket_, body}) {
    EXPECT_TRUE(Procedural::GetFeatResultOut(feature, 0) == padSolid_) << feature->GetName().ConvertToChar().c_str();
    EXPECT_TRUE(Procedural::GetFeatResultOutConsideringDeactivatedFeature(feature, 0) == padSolid_)
        << feature->GetName().ConvertToChar().c_str();
  }
}

}  // namespace
