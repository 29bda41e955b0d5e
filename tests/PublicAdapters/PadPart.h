#pragma once
// A part with one pad of 100 x 50 x 20, whose elements are decoded into accesses by the part's access
// factory, for the tests of the public B-rep faces.

#include <gtest/gtest.h>

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

class PadPart : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
  }
  void TearDown() override {
    if (const auto owner = Factories()) owner->DeleteBRepAccessFactory();
  }
  QORIBRepAccessFactoryPriv_var Factories() const {
    return As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
  }
  /// The access of the element in the naming scope of the feature it was picked on.
  QORIBRepAccess_var Decode(const Workbench::Element& element) const {
    return Factories()->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(As<QORTopology>(element.cell)),
                                                              QORMfGNServices::GetScope(element.feature, nullptr, 0),
                                                              MfSelectInitReuse);
  }
  QORIZviMechanicalFeature_var Pad() const { return As<QORIZviMechanicalFeature>(pad.Spec()); }

  Workbench::Part part;
  Workbench::Feature pad;
};
