// The import factory reports the graphic properties of a source's view result onto an import: colours only,
// everything but colours, or everything, as the view-property mode asks, and only for the views it knows.

#include <gtest/gtest.h>

#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

QORIVisProperties_var PropertiesOf(const QORISpecObject_var& feature) { return As<QORIVisProperties>(feature); }

/// A red line four wide, and the factory of its part.
struct ReportViewProperties : ::testing::Test {
  // Members are built in declaration order, so the part has to stand before the line that is drawn
  // in it.
  Workbench::Part part;
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  QORIMfInternalImportFactory_var factory;

  // The factory is taken from the "QORPrtCont" container of the part's document. The fatal
  // assertion ends the setup when there is none, and gtest then skips the test body, which calls
  // the factory unchecked.
  void SetUp() override {
    part.Update();
    factory = As<QORIMfInternalImportFactory>(part.Document()->Container("QORPrtCont"));
    ASSERT_TRUE(factory);
    QORVisPropertiesValues look;
    look.SetColor(255, 0, 0);
    look.SetWidth(4);
    ASSERT_EQ(PropertiesOf(line.Spec())->SetPropertiesAtt(look, QORVPAllPropertyType, QORVPLine), S_OK);
  }
  /// A copy of the line without link, which carries no look of its own.
  QORISpecObject_var Copy() {
    // A null copy is recorded as a failure without leaving the function, because gtest's fatal
    // assertions need a void return. The callers therefore assert the copy again before they use
    // it.
    const QORISpecObject_var copy = factory->CreateImportFromGeometricalElement(
        PathOf({part.PartFeature().Get(), line.Spec().Get()}).Get(), 0, 1, PathOf({part.PartFeature().Get()}).Get(), 1);
    EXPECT_TRUE(copy);
    return copy;
  }
  // The result code of the read is dropped: a feature without line properties shows as an empty
  // value set, which the tests check with IsEmpty.
  static QORVisPropertiesValues LineLook(const QORISpecObject_var& feature) {
    QORVisPropertiesValues values;
    PropertiesOf(feature)->GetPropertiesAtt(values, QORVPAllPropertyType, QORVPLine);
    return values;
  }
};

}  // namespace

TEST_F(ReportViewProperties, EachModeCarriesItsShareOfTheSourcesProperties) {
  struct Case {
    int mode;
    bool colour;
    bool width;
  };
  // Mode 1 carries the red but not the width of 4, mode 2 the width but not the red, mode 3 both.
  // Each turn makes a new copy, so what one mode reported cannot count for the next.
  for (const Case each : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
    const QORISpecObject_var copy = Copy();
    ASSERT_TRUE(copy);
    // Starting from an empty look, whatever is found after the report must have come from it.
    ASSERT_TRUE(LineLook(copy).IsEmpty()) << each.mode;
    EXPECT_EQ(factory->ReportViewProperties(copy, line.Spec(), each.mode, 0, 1, 0), S_OK) << each.mode;
    const QORVisPropertiesValues look = LineLook(copy);
    EXPECT_EQ(look.IsValuated(QORVPColor) == 1, each.colour) << each.mode;
    EXPECT_EQ(look.IsValuated(QORVPWidth) == 1, each.width) << each.mode;
    // The start values differ from the expected 255, 0, 0 in every channel, so a GetColor that
    // writes nothing is noticed.
    unsigned int red = 0, green = 9, blue = 9;
    if (each.colour) {
      look.GetColor(red, green, blue);
      EXPECT_EQ((std::vector<unsigned int>{red, green, blue}), (std::vector<unsigned int>{255, 0, 0})) << each.mode;
    }
  }
}

TEST_F(ReportViewProperties, TheFlagKeepsWhatTheImportCarriesAlready) {
  const QORISpecObject_var copy = Copy();
  ASSERT_TRUE(copy);
  // The copy gets a blue of its own and no width, so one property is in conflict with the source's
  // and the other is missing.
  QORVisPropertiesValues own;
  own.SetColor(0, 0, 255);
  ASSERT_EQ(PropertiesOf(copy)->SetPropertiesAtt(own, QORVPColor, QORVPLine), S_OK);
  // The fifth argument is 0 here and 1 in the other tests. With 0 the blue stays although mode 3
  // carries colours, and the missing width of 4 is still filled in.
  ASSERT_EQ(factory->ReportViewProperties(copy, line.Spec(), 3, 0, 0, 0), S_OK);
  unsigned int red = 9, green = 9, blue = 0, width = 0;
  const QORVisPropertiesValues look = LineLook(copy);
  look.GetColor(red, green, blue);
  EXPECT_EQ((std::vector<unsigned int>{red, green, blue}), (std::vector<unsigned int>{0, 0, 255}));
  EXPECT_EQ(look.GetWidth(width), 0);
  EXPECT_EQ(width, 4u);
}

TEST_F(ReportViewProperties, AnUnknownModeOrViewReportsNothing) {
  const QORISpecObject_var copy = Copy();
  ASSERT_TRUE(copy);
  // Modes 0 and 4 lie just outside the three known ones; views -1 and 3 are tried with the valid
  // mode 3, so the view alone causes the refusal. One copy serves all four calls, since none may
  // leave anything on it.
  for (const auto& [mode, view] : {std::pair{0, 0}, {4, 0}, {3, -1}, {3, 3}})
    EXPECT_EQ(factory->ReportViewProperties(copy, line.Spec(), mode, 0, 1, view), E_FAIL) << mode << " " << view;
  EXPECT_TRUE(LineLook(copy).IsEmpty());
  EXPECT_EQ(factory->ReportViewProperties(copy, QORISpecObject_var(), 3, 0, 1, 0), E_FAIL) << "no source result";
}
