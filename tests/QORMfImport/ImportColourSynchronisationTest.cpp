// The colours of an import of its own part follow those of its source when the part's settings ask for
// colour synchronisation.

#include <gtest/gtest.h>

#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

// Two tests copy a line inside one part and compare the look of the copy with that of its source.
// Each test first sets the synchronisation mode on the line, then has the fixture make the copy
// and turn the source red, so creation and update both run under the chosen mode. The look is read
// from the copy, not from the line that was coloured.
QORIVisProperties_var PropertiesOf(const QORISpecObject_var& feature) { return As<QORIVisProperties>(feature); }

/// A line copied with its link in its own part, then given a red look of its own.
struct ColourSynchronisation : ::testing::Test {
  Workbench::Part part;
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  void SetUp() override { part.Update(); }
  QORISpecObject_var CopyOfLineTurnedRed() {
    const auto factory = As<QORIMfInternalImportFactory>(part.Document()->Container("QORPrtCont"));
    const QORISpecObject_var copy = factory->CreateImportFromGeometricalElement(
        PathOf({part.PartFeature().Get(), line.Spec().Get()}).Get(), 1, 1, PathOf({part.PartFeature().Get()}).Get(), 1);
    part.Update();
    QORVisPropertiesValues red;
    red.SetColor(255, 0, 0);
    red.SetWidth(4);
    EXPECT_EQ(PropertiesOf(line.Spec())->SetPropertiesAtt(red, QORVPAllPropertyType, QORVPLine), S_OK);
    // The end moves from x = 10 to x = 12, so the update below has changed geometry to carry to
    // the copy and not just a changed look.
    line.SetCoordinates({0, 0, 0, 12, 0, 0});
    part.Update();
    return copy;
  }
  static QORVisPropertiesValues LineLook(const QORISpecObject_var& feature) {
    QORVisPropertiesValues values;
    PropertiesOf(feature)->GetPropertiesAtt(values, QORVPAllPropertyType, QORVPLine);
    return values;
  }
};

TEST_F(ColourSynchronisation, TheCopyTakesItsSourcesPropertiesWhenTheSettingsAskForIt) {
  ASSERT_EQ(QORZvrColorOnNodeServices::SetColorSynchroMode(1, QORBaseUnknown_var(line.Spec()), nullptr), S_OK);
  const QORISpecObject_var copy = CopyOfLineTurnedRed();
  ASSERT_TRUE(copy);
  // The start values differ from the expected 255, 0 and 4, so a getter that writes nothing cannot
  // pass.
  unsigned int red = 0, green = 9, blue = 9, width = 0;
  const QORVisPropertiesValues look = LineLook(copy);
  ASSERT_EQ(look.GetColor(red, green, blue), 0);
  EXPECT_EQ(red, 255u);
  EXPECT_EQ(green, 0u);
  EXPECT_EQ(look.GetWidth(width), 0);
  EXPECT_EQ(width, 4u);
}

TEST_F(ColourSynchronisation, WithoutTheSettingTheCopyKeepsItsOwnLook) {
  ASSERT_EQ(QORZvrColorOnNodeServices::SetColorSynchroMode(0, QORBaseUnknown_var(line.Spec()), nullptr), S_OK);
  // The mode for sub-elements is turned off as well, so that neither setting can bring the red
  // over.
  ASSERT_EQ(QORZvrColorOnNodeServices::SetColorSynchroModeOnSubElements(0, QORBaseUnknown_var(line.Spec()), nullptr),
            S_OK);
  const QORISpecObject_var copy = CopyOfLineTurnedRed();
  ASSERT_TRUE(copy);
  // The check is for no colour set at all, which is stricter than a colour other than red.
  EXPECT_FALSE(LineLook(copy).IsValuated(QORVPColor));
}

}  // namespace
