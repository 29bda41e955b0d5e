// The B-rep container of a part document gives the naming graph its naming data keep.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Naming/QORIBrpGraphAccess.h"

// Opens a new part document, has its QORMFBRP container provide the naming graph before reading
// it, and checks that the naming interface and the graph-access interface hand out the same one.
// The QORPrtCont container of that document must not answer the naming interface.
TEST(BrepContainer, GivesTheGraphOfItsNamingDataAndOnlyABRepContainerIsOne) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  const QORBaseUnknown_var container = document->Container("QORMFBRP");
  const auto brep = As<QORIMfBrepContainer>(container);
  ASSERT_TRUE(brep);
  EXPECT_EQ(brep->ProvideNamingGraph(), S_OK);
  ASSERT_TRUE(brep->GetNamingGraph());
  EXPECT_EQ(brep->GetNamingGraph(), As<QORIBrpGraphAccess>(container)->GetGraph());
  EXPECT_FALSE(As<QORIMfBrepContainer>(document->Container("QORPrtCont")));
  QORDocumentServices::Close(document);
}
