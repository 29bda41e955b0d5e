#pragma once
// A feature container with a small catalog of start-ups, for the tests of feature objects.

#include <gtest/gtest.h>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Runtime/QORCallbackManager.h"

class FeatureFixture : public ::testing::Test {
 protected:
  void SetUp() override { container_ = QORMake<QORFeatCont>("QORFeatCont"); }
  void TearDown() override { container_->Close(); }

  /// A new feature of a start-up of the test catalog.
  QORISpecObject_var Make(const char* startUp, const char* name = "") {
    QORISpecObject_var found = FindStartUp("QORISpecObject", startUp, startUp, Container());
    EXPECT_TRUE(found) << startUp;
    return found ? found->Instanciate(QORUnicodeString(name), Container(), 0) : QORISpecObject_var();
  }
  QORIContainer_var Container() { return As<QORIContainer>(container_); }

  QORFeatCont_var container_;
};
