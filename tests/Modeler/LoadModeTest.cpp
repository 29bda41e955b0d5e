// The load mode of part documents.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Modeler/QORIMfLoadMode.h"

TEST(LoadMode, APartDocumentIsFullyLoadedUntilMarkedOtherwise) {
  QORDocument_var document, other;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  ASSERT_EQ(QORDocumentServices::New("QORPart", other), S_OK);
  const auto mode = As<QORIMfLoadMode>(document);
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->GetLoadMode(), QORIMfLoadMode::Design);
  mode->SetLoadMode(QORIMfLoadMode::Visualization);
  EXPECT_EQ(As<QORIMfLoadMode>(document)->GetLoadMode(), QORIMfLoadMode::Visualization);
  EXPECT_EQ(As<QORIMfLoadMode>(other)->GetLoadMode(), QORIMfLoadMode::Design);
}
