// What the modeler services now do through the replace engine.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

QORISpecAttrKey_var ProfileKey(const QORISpecAttrAccess_var& access) { return access->GetAttrKey(Workbench::kProfile); }

}  // namespace

TEST(ShapeBodyInsertion, TheReplaceRoadCutsAUserOfTheAbsorbedFeatureThatComesAfterTheAbsorbing) {
  QORSetEnv("ZV_INSERT_LEVEL_2", "1");
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  const auto user = part.Pad(part.NewSketch(Workbench::Rectangle(200, 0, 210, 10)), 5);
  const auto access = As<QORISpecAttrAccess>(user.Spec());
  access->SetSpecObject(ProfileKey(access), pad.Spec().Get());  // still on the pad, which the pocket took in

  EXPECT_EQ(QORKivaServices::ValidateInsertInShapeBody(pocket.Spec(), QORBaseUnknown_var(), nullptr), E_FAIL)
      << "a bad pointing was broken";
  EXPECT_FALSE(access->GetSpecObject(ProfileKey(access)));
}
