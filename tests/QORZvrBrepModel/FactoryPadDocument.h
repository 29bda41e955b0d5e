#pragma once
// A part document whose feature container makes B-rep features, with a pad (a box of 100 x 50 x 20) named
// in the part's B-rep container and an access decoded on the pad's top face: the fixture of the factory
// tests.

#include <gtest/gtest.h>

#include <cstddef>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "tests/Naming/NamingPart.h"

class FactoryPadDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
    features = dynamic_cast<QORFeatCont*>(document->Container("QORPrtCont").Get());
    ASSERT_NE(features, nullptr);
    factory = As<QORIMfBRepFactory>(features);
    ASSERT_TRUE(factory);
    const QORContainer_var brepContainer = document->Container("QORMFBRP");
    part.graph = As<QORIBrpGraphAccess>(brepContainer)->GetGraph();
    pad = part.Pad(2, part.Sketch(1, 0, 0, 100, 50), 20);
    accessOwner = As<QORIBRepAccessFactoryPriv>(brepContainer);
    top = accessOwner->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(NamingPart::CellAt(pad, 2, 50, 25, 20)),
                                                             pad, MfSelectInitReuse);
    ASSERT_TRUE(top);
  }
  void TearDown() override {
    if (accessOwner) accessOwner->DeleteBRepAccessFactory();
    QORDocumentServices::Close(document);
  }

  /// A new feature of that start-up, named "support"; null when the type has no start-up.
  QORISpecObject_var MakeFeature(const char* type) {
    const auto container = As<QORIContainer>(features);
    const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), type, type, container);
    return startUp ? startUp->Instanciate(QORUnicodeString(L"support"), container, 0) : QORISpecObject_var();
  }
  std::size_t Count() const { return features->Features().size(); }

  QORDocument_var document;
  QORFeatCont* features = nullptr;
  QORIMfBRepFactory_var factory;
  NamingPart part;
  QORBrpScope* pad = nullptr;
  QORIBRepAccessFactoryPriv_var accessOwner;
  QORIBRepAccess_var top;
};
