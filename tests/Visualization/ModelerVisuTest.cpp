// What the host keeps for the modeler's visualization: the visu events mode, the graphic standard given to
// new tools, the current layer of a document, and the extras of the graphic properties of 3D elements.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QOREGeom3DVisProperties.h"
#include "Host/Visualization/QORIIniDocumentLayersDefinition.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Host/Visualization/QORZvrStandardManager.h"

// Checks settings kept at three scopes: static state of the visu modes and the standard manager,
// the current layer of a document, and extras on the properties of one 3D element. Static state
// outlives a test, so the events mode is tested in its own process and the standard is removed by
// the test that defines it. The features come from the late types declared here.
QOR_DECLARE_LATE_TYPES(ModelerVisuTest, {"GeometricalElement3D", "QORSpecObject"},
                       {"ModelerVisuTool", "QORSpecObject"});

namespace {
// Owns the container of one test. Closing it in the destructor also covers a test that a failed
// ASSERT leaves early.
struct Features {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORISpecObject_var Make(const char* type) {
    return QORISpecObject_var(container->CreateFeature(QORLateType::Intern(type)).Get());
  }
  ~Features() { container->Close(); }
};
}  // namespace

TEST(ModelerVisu, TheEventsModeIsZeroUntilSet) {
  // The initial mode can be observed only where nothing has set it before, which a shared process
  // would not guarantee.
  QOR_TEST_IN_OWN_PROCESS();
  EXPECT_EQ(QORMfVisuModes::GetVisuEventsMode(), 0);
  QORMfVisuModes::SetVisuEventsMode(QORMfVisuModes::kDeletionsOnly);
  EXPECT_EQ(QORMfVisuModes::GetVisuEventsMode(), 4);
}

TEST(ModelerVisu, TheStandardIsWrittenToAToolOnlyWhileDefined) {
  Features features;
  const auto tool = features.Make("ModelerVisuTool");
  const QORBaseUnknown_var object(tool->Identity());
  EXPECT_EQ(QORZvrStandardManager::IsStandardDefined(), 0);
  EXPECT_EQ(QORZvrStandardManager::ApplyStandardVisProperties(object), E_FAIL);

  QORVisPropertiesValues standard;
  standard.SetOpacity(128);
  QORZvrStandardManager::DefineStandard(standard);
  EXPECT_EQ(QORZvrStandardManager::IsStandardDefined(), 1);
  EXPECT_EQ(QORZvrStandardManager::ApplyStandardVisProperties(object), S_OK);
  QORVisPropertiesValues read;
  EXPECT_EQ(As<QORIVisProperties>(tool)->GetPropertiesAtt(read, QORVPOpacity, QORVPGlobalType), S_OK);
  // The standard is still defined at this point, so this failure comes from the null object and
  // not, as in the first call, from a missing standard.
  EXPECT_EQ(QORZvrStandardManager::ApplyStandardVisProperties(QORBaseUnknown_var()), E_FAIL);
  QORZvrStandardManager::RemoveStandard();
  EXPECT_EQ(QORZvrStandardManager::IsStandardDefined(), 0);
}

TEST(ModelerVisu, A3DElementsPropertiesKeepItsBodyKindAndTypeRecomputes) {
  Features features;
  const auto element = features.Make("GeometricalElement3D");
  const auto properties = As<QOREGeom3DVisProperties>(element);
  ASSERT_TRUE(properties);
  // -1 tells that no body kind has been given yet.
  EXPECT_EQ(properties->GetBelongsToLinearBody(), -1);
  properties->BelongsToLinearBody(1);
  EXPECT_EQ(properties->GetBelongsToLinearBody(), 1);
  EXPECT_EQ(properties->IChangeGeomEltType(), S_OK);
  EXPECT_EQ(properties->GetGeomEltTypeRecomputes(), 1);
  // Both types derive from QORSpecObject, so it is the type GeometricalElement3D that brings this
  // interface.
  EXPECT_FALSE(As<QOREGeom3DVisProperties>(features.Make("ModelerVisuTool")))
      << "other objects keep the plain graphic properties";
}

TEST(ModelerVisu, ADocumentsCurrentLayerIsNoneUntilSet) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  const auto layers = As<QORIIniDocumentLayersDefinition>(document);
  ASSERT_TRUE(layers);
  int layer = 0;
  EXPECT_EQ(layers->GetCurrentLayer(layer), S_OK);
  // An unset layer is still answered with S_OK, so a caller has to compare the number with the
  // none layer instead of testing the result.
  EXPECT_EQ(layer, QORLayerNumber::GetNoneLayerNumber());
  EXPECT_EQ(layers->SetCurrentLayer(12), S_OK);
  // Asks the document for the interface again, to show that the layer is kept with the document
  // and not with the handle that set it.
  EXPECT_EQ(As<QORIIniDocumentLayersDefinition>(document)->GetCurrentLayer(layer), S_OK);
  EXPECT_EQ(layer, 12);
  QORDocumentServices::Close(document);
}
