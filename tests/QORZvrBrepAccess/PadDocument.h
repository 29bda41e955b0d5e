#pragma once
// A pad (a box of 100 x 50 x 20) of a feature of the part, named in the graph of a part document's B-rep container,
// with the container's access factory, for the tests of cell accesses.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "tests/Naming/NamingPart.h"

struct PadDocument {
  /// The pad's feature is of the late type given.
  void Open(const char* featureType = "QORSpecObject") {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
    container = document->Container("QORMFBRP");
    part.graph = As<QORIBrpGraphAccess>(container)->GetGraph();
    auto* features = dynamic_cast<QORFeatCont*>(document->Container("QORPrtCont").Get());
    ASSERT_NE(features, nullptr);
    padFeature = QORISpecObject_var(features->CreateFeature(QORLateType::Intern(featureType)).Get());
    ASSERT_TRUE(padFeature);
    sketch = part.Sketch(1000, 0, 0, 100, 50);
    // The pad's scope is the feature's, by its number.
    pad = part.Pad(static_cast<std::uint32_t>(padFeature->GetUniqueIdentifier()), sketch, 20);
    factoryOwner = As<QORIBRepAccessFactoryPriv>(container);
    ASSERT_TRUE(factoryOwner);
    factory = factoryOwner->GetBRepAccessFactory();
    ASSERT_NE(factory, nullptr);
  }
  void Close() {
    if (factoryOwner) factoryOwner->DeleteBRepAccessFactory();
    if (document) QORDocumentServices::Close(document);
  }
  QORTopology_var At(short dimension, double x, double y, double z) const {
    return QORTopology_var(NamingPart::CellAt(pad, dimension, x, y, z));
  }
  QORIBRepAccess_var Decode(short dimension, double x, double y, double z) const {
    return factory->DecodeInScope(At(dimension, x, y, z), pad, MfSelectInitReuse);
  }
  /// An access of the sketch's element there: the sketch's scope carries a number that no feature has.
  QORIBRepAccess_var DecodeInSketch(short dimension, double x, double y, double z) const {
    return factory->DecodeInScope(QORTopology_var(NamingPart::CellAt(sketch, dimension, x, y, z)), sketch,
                                  MfSelectInitReuse);
  }
  /// A new access, never one handed out before.
  QORIBRepAccess_var DecodeNew(short dimension, double x, double y, double z) const {
    return factory->DecodeInScope(At(dimension, x, y, z), pad, MfSelectInitNew);
  }

  QORDocument_var document;
  QORContainer_var container;
  NamingPart part;
  QORBrpScope* sketch = nullptr;
  QORBrpScope* pad = nullptr;
  QORISpecObject_var padFeature;
  QORIBRepAccessFactoryPriv_var factoryOwner;
  QORBRepAccessFactory* factory = nullptr;
};
