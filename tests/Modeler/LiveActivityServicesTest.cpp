// The live modeler's activity services: a solid deactivated with its result kept, as "FeatureKeep" says.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Update/QORZvlActivityServices.h"
#include "Host/Visualization/QORNotification.h"

namespace {

// A feature of type Solid in a container of its own, held a second time as a base object because
// that is what the activity service takes.
struct KeptSolid : ::testing::Test {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORSpecObject_var feature = container->CreateFeature(QORLateType::Intern("Solid"));
  QORBaseUnknown_var solid{feature};
  ~KeptSolid() override { container->Close(); }

  void Keep(long flags) {
    // The attribute has to exist before its key can be looked up and its value set.
    As<QORISpecObject>(solid)->AddAttribute("FeatureKeep", QORAttr::Integer, QORAttr::Neutral);
    const auto access = As<QORISpecAttrAccess>(solid);
    access->SetInteger(access->GetAttrKey("FeatureKeep"), flags);
  }
};

TEST_F(KeptSolid, TheBitOfValueFourKeepsTheResult) {
  // The values separate a bit test from a comparison: 3 is 1 + 2 and lacks the bit, 7 is 4 + 2 + 1
  // and has it, and 8 is larger than 4 yet keeps nothing.
  for (const auto& [flags, expected] : {std::pair{0L, 0}, {3L, 0}, {4L, 1}, {7L, 1}, {8L, 0}}) {
    As<QORISpecObject>(solid)->RemoveAttribute("FeatureKeep");
    Keep(flags);
    // Starts at 9, which is neither answer, so a service that wrote nothing would be noticed.
    unsigned char kept = 9;
    EXPECT_EQ(QORZvlActivityServices::GetSolidDeactivateWithResult(solid, kept), S_OK);
    EXPECT_EQ(kept, expected) << flags;
  }
}

TEST_F(KeptSolid, ASolidWithoutTheAttributeKeepsNothingAndAnObjectThatIsNoFeatureFails) {
  unsigned char kept = 9;
  EXPECT_EQ(QORZvlActivityServices::GetSolidDeactivateWithResult(solid, kept), S_OK);
  EXPECT_EQ(kept, 0);
  EXPECT_EQ(QORZvlActivityServices::GetSolidDeactivateWithResult(QORMake<QORNotification>(), kept), E_FAIL);
}

}  // namespace
