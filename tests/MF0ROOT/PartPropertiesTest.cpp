// The mass properties of a part, measured on its bodies and kept in its part-properties feature.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Part/QORIMechanicalPartProperties.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Workbench/Builder/Part.h"

namespace {

struct Properties {
  double density = -1, volume = -1, mass = -1, area = -1;
  QORRawColldouble centre, inertia;
};

class PartProperties : public ::testing::Test {
 protected:
  QORIMechanicalPartProperties_var Of(const Workbench::Part& part) {
    const auto access = As<QORISpecAttrAccess>(part.PartFeature());
    return As<QORIMechanicalPartProperties>(
        access->GetSpecObject(QORKeySetKivo::GetKeyMechanicalPart_PartProperties(access)));
  }
  static Properties Compute(QORIMechanicalPartProperties& properties, int mode) {
    Properties read;
    properties.ComputeProperties(mode, read.density, read.volume, read.mass, read.area, read.centre, read.inertia);
    return read;
  }
  void Box(Workbench::Part& part) {
    part.Pad(Workbench::Rectangle(100, 200), 300);
    part.Update();
  }
};

TEST_F(PartProperties, MeasuresTheMainBodyInMetresAndKilograms) {
  Workbench::Part part;
  Box(part);
  const auto properties = Of(part);
  ASSERT_TRUE(properties);
  const Properties read = Compute(*properties, 0);
  EXPECT_NEAR(read.volume, 0.006, 1e-9);
  EXPECT_NEAR(read.area, 0.22, 1e-9);
  EXPECT_NEAR(read.mass, 6.0, 1e-6);
  EXPECT_NEAR(read.density, 1000.0, 1e-6);
  ASSERT_EQ(read.centre.Size(), 3);
  EXPECT_NEAR(read.centre[1], 0.05, 1e-9);
  EXPECT_NEAR(read.centre[2], 0.1, 1e-9);
  EXPECT_NEAR(read.centre[3], 0.15, 1e-9);
  EXPECT_EQ(read.inertia.Size(), 9);

  EXPECT_NEAR(properties->GetVolume(), 0.006, 1e-9);
  EXPECT_NEAR(properties->GetMass(), 6.0, 1e-6);
  EXPECT_NEAR(properties->GetWetArea(), 0.22, 1e-9);
  double x = 0, y = 0, z = 0;
  properties->GetCenterOfGravity(x, y, z);
  EXPECT_NEAR(z, 0.15, 1e-9);
  ASSERT_TRUE(properties->GetVolumeParameter());
  EXPECT_FALSE(properties->GetDensityParameter());
  properties->SetDensity();
  EXPECT_NEAR(properties->GetDensity(), 1000.0, 1e-9);
  const auto inertia = properties->GetInertiaMatrix();
  ASSERT_TRUE(inertia);
  EXPECT_EQ(inertia->Size(), 9);
}

TEST_F(PartProperties, AnswersFromTheStoredValuesUntilTheModeChangesOrABuildRuns) {
  Workbench::Part part;
  Box(part);
  const auto properties = Of(part);
  Compute(*properties, 0);
  properties->SetVolume(42.0);
  EXPECT_DOUBLE_EQ(Compute(*properties, 0).volume, 42.0) << "the same mode reads the stored values";

  Compute(*properties, 2);
  EXPECT_NEAR(Compute(*properties, 0).volume, 0.006, 1e-9) << "a change of mode measures again";

  properties->SetVolume(42.0);
  ASSERT_EQ(As<QORIBuild>(properties)->Build(), S_OK);
  EXPECT_DOUBLE_EQ(properties->GetVolume(), 42.0) << "a build keeps the parameters' numbers";
  EXPECT_NEAR(Compute(*properties, 0).volume, 0.006, 1e-9);
}

TEST_F(PartProperties, APartWithoutShapeHasNoMass) {
  Workbench::Part part;
  const auto properties = Of(part);
  ASSERT_TRUE(properties);
  const Properties read = Compute(*properties, 0);
  EXPECT_EQ(read.volume, 0.0);
  EXPECT_EQ(read.mass, 0.0);
  EXPECT_EQ(read.area, 0.0);
  ASSERT_EQ(read.centre.Size(), 3);
  EXPECT_EQ(read.centre[1], 0.0);
  EXPECT_EQ(read.centre[3], 0.0);
}

TEST_F(PartProperties, WithoutTheNewPropertiesLevelABodyWithoutDensityWeighsNothing) {
  QORLevels::Set("IRD_NEW_PART_PROPERTIES", 0);
  Workbench::Part part;
  Box(part);
  const auto properties = Of(part);
  double density = -1, volume = -1, mass = -1, area = -1;
  QORRawColldouble centre, inertia;
  properties->ComputeMainBodyProperties(density, volume, mass, area, centre, inertia);
  EXPECT_EQ(density, 0.0);
  EXPECT_EQ(mass, 0.0);
  EXPECT_NEAR(volume, 0.006, 1e-9);
  EXPECT_EQ(properties->GetDensity(), 0.0);
  QORLevels::Reset("IRD_NEW_PART_PROPERTIES");
}

}  // namespace
