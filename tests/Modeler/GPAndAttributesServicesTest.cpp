// The host's graphic-property and attribute services: what a report carries from one feature to another; and
// the access to the modeler's services.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Modeler/Colors/QORIZviGPAndAttributesServices.h"
#include "Host/Modeler/Services/QORZviImplementServicesAccess.h"
#include "Host/Visualization/QORIVisProperties.h"

// Reports graphic properties from one feature to another of the same late type and reads them back
// per geometry type. The fixture gives the source values for faces and edges only, and the target
// starts with none. The tests vary the mode and the replace setting of the one report call, and
// check that a refused call changes nothing. The last test stands apart and asks for the modeler's
// set services.
QOR_DECLARE_LATE_TYPES(GPAndAttributesServicesTest, {"ReportedFeature", "QORSpecObject"});

namespace {

struct Report : ::testing::Test {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORSpecObject_var source = container->CreateFeature(QORLateType::Intern("ReportedFeature"));
  QORSpecObject_var target = container->CreateFeature(QORLateType::Intern("ReportedFeature"));
  QORIZviGPAndAttributesServices_var services;

  void SetUp() override {
    ASSERT_EQ(QORZviGPAndAttributesServicesFactory::CreateGPAndAttributesServices(services), S_OK);
    QORVisPropertiesValues faces;
    faces.SetColor(200, 10, 20);
    faces.SetOpacity(128);
    faces.SetLayer(7);
    // Faces carry colour, opacity and layer, edges colour and width, and points nothing. The
    // differences let a test tell which geometry type a value came from, as with red 200 for faces
    // and blue 255 for edges.
    Properties(source)->SetPropertiesAtt(faces, QORVPAllPropertyType, QORVPMesh);
    QORVisPropertiesValues edges;
    edges.SetColor(0, 0, 255);
    edges.SetWidth(3);
    Properties(source)->SetPropertiesAtt(edges, QORVPAllPropertyType, QORVPEdge);
  }
  ~Report() override { container->Close(); }

  static QORIVisProperties_var Properties(const QORSpecObject_var& feature) { return As<QORIVisProperties>(feature); }
  // Reads into a fresh value set on each call, so nothing from an earlier read can pass for a
  // reported value.
  QORVisPropertiesValues TargetValues(QORVisGeomType geometry) {
    QORVisPropertiesValues values;
    Properties(target)->GetPropertiesAtt(values, QORVPAllPropertyType, geometry);
    return values;
  }
};

TEST_F(Report, AllPropertiesCarryEveryGeometryTypeTheSourceDefines) {
  ASSERT_EQ(
      services->ReportGraphicPropertiesAndAttributes(source, target, QORIZviGPAndAttributesServices::AllProperties),
      S_OK);
  unsigned int red = 0, green = 0, blue = 0, opacity = 0, width = 0;
  int layer = 0;
  const QORVisPropertiesValues faces = TargetValues(QORVPMesh);
  EXPECT_EQ(faces.GetColor(red, green, blue), 0);
  EXPECT_EQ(red, 200u);
  EXPECT_EQ(faces.GetOpacity(opacity), 0);
  EXPECT_EQ(opacity, 128u);
  EXPECT_EQ(faces.GetLayer(layer), 0);
  EXPECT_EQ(layer, 7);
  const QORVisPropertiesValues edges = TargetValues(QORVPEdge);
  EXPECT_EQ(edges.GetColor(red, green, blue), 0);
  EXPECT_EQ(blue, 255u);
  EXPECT_EQ(edges.GetWidth(width), 0);
  EXPECT_EQ(width, 3u);
  // The source has nothing for points, so the report must not define that type on the target
  // either.
  EXPECT_EQ(Properties(target)->IsGeomTypeDefined(QORVPPoint), S_FALSE);
}

TEST_F(Report, ServiceModesSplitColoursFromTheOtherProperties) {
  struct Case {
    int mode;
    bool colour;
    bool layer;
  };
  // Opacity goes with the colour: the colours-only mode carries colour and opacity but no layer,
  // and the mode without colours carries the layer but neither of the other two.
  for (const Case each : {Case{QORIZviGPAndAttributesServices::ColorsOnly, true, false},
                          Case{QORIZviGPAndAttributesServices::WithoutColors, false, true}}) {
    // Each mode gets a new target; on a shared one the colour left by the first pass would still
    // be there in the second.
    QORSpecObject_var fresh = container->CreateFeature(QORLateType::Intern("ReportedFeature"));
    ASSERT_EQ(services->ReportGraphicPropertiesAndAttributes(source, fresh, each.mode), S_OK);
    QORVisPropertiesValues faces;
    Properties(fresh)->GetPropertiesAtt(faces, QORVPAllPropertyType, QORVPMesh);
    EXPECT_EQ(faces.IsValuated(QORVPColor) == 1, each.colour) << each.mode;
    EXPECT_EQ(faces.IsValuated(QORVPOpacity) == 1, each.colour) << each.mode;
    EXPECT_EQ(faces.IsValuated(QORVPLayer) == 1, each.layer) << each.mode;
  }
}

TEST_F(Report, WithoutReplaceTheTargetKeepsWhatItCarries) {
  // The target owns a face colour but no opacity. After the report its red is still 1 and not 200,
  // while the missing opacity is filled in with the source's 128, so keeping works per property
  // and not per geometry type.
  QORVisPropertiesValues own;
  own.SetColor(1, 2, 3);
  Properties(target)->SetPropertiesAtt(own, QORVPColor, QORVPMesh);
  ASSERT_EQ(services->ReportGraphicPropertiesAndAttributes(source, target,
                                                           QORIZviGPAndAttributesServices::AllProperties, 0, 0),
            S_OK);
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  const QORVisPropertiesValues faces = TargetValues(QORVPMesh);
  faces.GetColor(red, green, blue);
  EXPECT_EQ(red, 1u);
  EXPECT_EQ(faces.GetOpacity(opacity), 0);
  EXPECT_EQ(opacity, 128u);
}

TEST_F(Report, RefusesNullObjectsAndUnknownModes) {
  EXPECT_EQ(services->ReportGraphicPropertiesAndAttributes(QORBaseUnknown_var(), target, 1), E_INVALIDARG);
  EXPECT_EQ(services->ReportGraphicPropertiesAndAttributes(source, QORBaseUnknown_var(), 1), E_INVALIDARG);
  // Mode 4 is not a known mode and is refused like a null source or target. The check after it
  // shows that no face properties reached the target in any of the three calls.
  EXPECT_EQ(services->ReportGraphicPropertiesAndAttributes(source, target, 4), E_INVALIDARG);
  EXPECT_EQ(Properties(target)->IsGeomTypeDefined(QORVPMesh), S_FALSE);
}

}  // namespace

// The set services are the modeler's: a host without it has none to make.
TEST(ImplementServicesAccess, WithoutTheModelerThereAreNoSetServices) {
  QORIZviSetServices_var services;
  // The failed call must also leave the handle empty.
  EXPECT_EQ(QORZviImplementServicesAccess::CreateZviSetServices(services), E_FAIL);
  EXPECT_FALSE(services);
}
