#pragma once
// A new part document whose part container makes features from their start-ups, and a configuration
// handed out with its flag: the fixture of the configuration tests.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"

/// A configuration handed out, and whether it is to be stored.
struct Handed {
  QORSoftwareConfiguration_var configuration;
  int toStore = -1;
};

class PartDocumentFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK); }
  void TearDown() override {
    if (document_) QORDocumentServices::Close(document_);
  }
  QORIContainer_var Container() { return As<QORIContainer>(document_->Container("QORPrtCont")); }
  QORISpecObject_var Make(const char* startUp) {
    const QORISpecObject_var found = FindStartUp("QORISpecObject", startUp, startUp, Container());
    EXPECT_TRUE(found) << startUp;
    return found ? found->Instanciate(L"", Container(), 0) : QORISpecObject_var();
  }

  QORDocument_var document_;
};
