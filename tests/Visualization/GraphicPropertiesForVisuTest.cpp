// The graphic-property services for visualization: a refresh tells the visualization given, or the
// feature's own, of the feature's new properties.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Visualization/QORExtIVisu.h"
#include "Host/Visualization/QORIZviGraphicPropertiesForVisu.h"

// Makes a feature and a geometric body independently, has the services send red to the body's
// visualization on behalf of the feature, and reads the colour back from that visualization. Two
// further calls cover a missing visualization and a missing feature.
QOR_DECLARE_STARTUPS(GraphicPropertiesForVisuTests, {"GraphicPropertiesForVisuTestFeature", "", "", "", {}});

namespace {

TEST(GraphicPropertiesForVisu, ARefreshTellsTheVisualizationGivenOfTheFeaturesValues) {
  auto features = QORMake<QORFeatCont>("QORFeatCont");
  const auto container = As<QORIContainer>(features);
  const QORISpecObject_var startUp = FindStartUp("QORISpecObject", "GraphicPropertiesForVisuTestFeature",
                                                 "GraphicPropertiesForVisuTestFeature", container);
  ASSERT_TRUE(startUp);
  const QORISpecObject_var feature = startUp->Instanciate(L"Solid.1", container, 0);
  auto factory = QORMake<QORGeoFactory>();
  const QORBody_var body = factory->CreateBody();
  // The visualization belongs to the body and not to the feature, so the services can reach it
  // only because it is passed in.
  const auto shown = As<QORI3DGeoVisu>(body);
  ASSERT_TRUE(feature && shown);

  QORIZviGraphicPropertiesForVisu_var services;
  ASSERT_EQ(QORZviGraphicPropertiesForVisu::CreateZvrGraphicPropertiesForVisuFactory(services), S_OK);
  ASSERT_EQ(services->SetViewName(L"MfUnfoldedView"), S_OK);
  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  ASSERT_EQ(services->RefreshGraphicProperties(feature, shown, QORISpecObject_var(), red), S_OK);
  unsigned int r = 0, g = 0, b = 0;
  // GetColor answers 0 on success and fills the three channels. They start at 0, so the 255 for
  // red has to come from the refresh.
  ASSERT_EQ(dynamic_cast<QORExtIVisu*>(shown.Get())->GetReceivedProperties().GetColor(r, g, b), 0);
  EXPECT_EQ((std::vector<unsigned int>{r, g, b}), (std::vector<unsigned int>{255, 0, 0}));

  EXPECT_EQ(services->RefreshGraphicProperties(feature, QORI3DGeoVisu_var(), QORISpecObject_var(), red), E_FAIL)
      << "the feature has no visualization of its own";
  // A null feature is a bad argument even with a visualization given, hence another code than the
  // E_FAIL above, where the arguments were accepted but no visualization was found.
  EXPECT_EQ(services->RefreshGraphicProperties(QORISpecObject_var(), shown, QORISpecObject_var(), red), E_INVALIDARG);
  features->Close();
}

}  // namespace
