// The geometry container of a document answers the factory in which the document's results are made.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Naming/QORBrpGraphContainerExt.h"
#include "Host/Naming/QORIBrpGraphAccess.h"

// Checks the tie between a part document and the factory that makes its results, in both
// directions. One container's access interface hands out the factory and replaces it; the geometry
// container answers whichever factory is current, and a static lookup leads from a factory back to
// the graph. Each test opens a document of its own and closes it at the end.
TEST(GeometryContainer, AnswersTheFactoryOfTheDocumentsNamingAndFollowsAReplacement) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  const auto access = As<QORIBrpGraphAccess>(document->Container("QORMFBRP"));
  ASSERT_TRUE(access);
  QORGeoFactory* factory = access->GetGeoFactory();
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(As<QORGeoFactory>(document->Container("RZLGeom")).Get(), factory);
  EXPECT_FALSE(As<QORGeoFactory>(document->Container("QORPrtCont"))) << "only the geometry container answers it";

  const QORGeoFactory_var other = QORCreateGeoFactory();
  access->SetGeoFactory(other.Get());
  EXPECT_EQ(access->GetGeoFactory(), other.Get());
  EXPECT_EQ(As<QORGeoFactory>(document->Container("RZLGeom")).Get(), other.Get());
  QORDocumentServices::Close(document);
}

TEST(GeometryContainer, AFactoryLeadsBackToTheGraphOfTheContainerWhoseResultsItMakes) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  const auto access = As<QORIBrpGraphAccess>(document->Container("QORMFBRP"));
  ASSERT_TRUE(access);
  EXPECT_EQ(QORBrpGraphContainerExt::FindGraphOfFactory(access->GetGeoFactory()), access->GetGraph());

  const QORGeoFactory_var other = QORCreateGeoFactory();
  // A factory that no container has taken belongs to no graph. The same lookup succeeds once
  // SetGeoFactory has run, and a null factory simply gives null.
  EXPECT_EQ(QORBrpGraphContainerExt::FindGraphOfFactory(other.Get()), nullptr);
  access->SetGeoFactory(other.Get());
  EXPECT_EQ(QORBrpGraphContainerExt::FindGraphOfFactory(other.Get()), access->GetGraph());
  EXPECT_EQ(QORBrpGraphContainerExt::FindGraphOfFactory(nullptr), nullptr);
  QORDocumentServices::Close(document);
}
