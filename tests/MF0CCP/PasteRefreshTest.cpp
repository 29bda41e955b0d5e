// The refresh of a pasted form feature: it takes the sketch that the paste gives it, and the old sketch goes.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/QORIPrtContCCPManagement.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Features/WbNames.h"

namespace {

QORISpecObject_var ProfileOf(const QORISpecObject_var& pad) {
  const auto access = As<QORISpecAttrAccess>(pad);
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

class PasteRefresh : public ::testing::Test {
 protected:
  void SetUp() override {
    oldSketch = part.NewSketch(Workbench::Rectangle(100, 50)).Spec();
    pad = part.Pad(Workbench::Sketch(oldSketch), 20).Spec();
    newSketch = part.NewSketch(Workbench::Rectangle(10, 10)).Spec();
    part.Update();
  }
  QORIPrtContCCPManagement_var Management() const {
    return As<QORIPrtContCCPManagement>(part.PartFeature()->GetFeatContainer());
  }

  Workbench::Part part;
  QORISpecObject_var oldSketch, pad, newSketch;
};

TEST_F(PasteRefresh, AFormFeatureTakesTheNewSketchAndTheOldOneGoes) {
  const std::string oldName = oldSketch->GetName().ConvertToChar();
  Management()->SwapSketchAfterPaste(pad, newSketch, oldSketch);

  EXPECT_EQ(ProfileOf(pad), newSketch);
  EXPECT_FALSE(part.Find(oldName)) << "the old sketch is cut";
  part.Update();
  EXPECT_NEAR(part.Volume(), 10.0 * 10.0 * 20.0, 1e-6);
}

TEST_F(PasteRefresh, AnAttributeOutsideTheFormFeatureIsNotTurnedToTheNewSketch) {
  const QORISpecObject_var other = part.Pad(Workbench::Sketch(oldSketch), 5).Spec();
  Management()->SwapSketchAfterPaste(pad, newSketch, oldSketch);
  EXPECT_EQ(ProfileOf(pad), newSketch);
  // It kept the old sketch, which the cut then took away from it.
  EXPECT_NE(ProfileOf(other), newSketch);
}

TEST_F(PasteRefresh, NoSwapForTheSameSketchOrAnOldObjectThatIsNoSketch) {
  Management()->SwapSketchAfterPaste(pad, oldSketch, oldSketch);
  EXPECT_EQ(ProfileOf(pad), oldSketch);
  const QORISpecObject_var notASketch = part.Point({1, 2, 3}).Spec();
  Management()->SwapSketchAfterPaste(pad, newSketch, notASketch);
  EXPECT_EQ(ProfileOf(pad), oldSketch);
  EXPECT_TRUE(part.Find(notASketch->GetName().ConvertToChar()));
}

TEST_F(PasteRefresh, AFormFeatureWithoutOffsetsKeepsItsSketchInPlaceInThePart) {
  Management()->RefreshFormFeatureAfterPaste(pad, QORISpecObject_var());
  EXPECT_EQ(ProfileOf(pad), oldSketch);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100.0 * 50.0 * 20.0, 1e-6);
}

}  // namespace
