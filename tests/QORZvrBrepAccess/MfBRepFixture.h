#pragma once
// A B-rep feature made from the host's sub-element start-up in a feature container of its own: the
// fixture of the tests of the B-rep feature base.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

class MfBRepFixture : public ::testing::Test {
 protected:
  explicit MfBRepFixture(const wchar_t* name) : name_(name) {}

  void SetUp() override {
    container_ = QORMake<QORFeatCont>("QORFeatCont");
    const auto container = As<QORIContainer>(container_);
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", MfBrep, MfBrep, container);
    ASSERT_TRUE(startUp);
    feature_ = startUp->Instanciate(QORUnicodeString(name_), container, 0);
    ASSERT_TRUE(feature_);
    brep_ = dynamic_cast<QORMfBRep*>(As<QORIMechanicalFeature>(feature_).Get());
    ASSERT_NE(brep_, nullptr);
  }
  void TearDown() override { container_->Close(); }

  QORFeatCont_var container_;
  QORISpecObject_var feature_;
  QORMfBRep* brep_ = nullptr;

 private:
  const wchar_t* name_;
};
