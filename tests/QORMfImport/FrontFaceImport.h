#pragma once
// The fixture of the tests of linked imports: a pad of 100 by 50 by 20 in a source part, and its front
// face (y = 0) imported with its link into a target part of another document.

#include <gtest/gtest.h>

#include <initializer_list>

#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

struct FrontFaceImport : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature pad = source.Pad(Workbench::Rectangle(100, 50), 20);
  QORIBRepAccessFactoryPriv_var owner;
  QORISpecObject_var import;

  void SetUp() override {
    source.Update();
    owner = As<QORIBRepAccessFactoryPriv>(source.Document()->Container("QORMFBRP"));
    const QORIBRepAccess_var access = owner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>(pad.FaceAt({50, 0, 10}).cell)),
        QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), MfSelectInitReuse);
    const auto path = Path({source.PartFeature().Get(), pad.Spec().Get(), access.Get()});
    const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
    import = factory->CreateImport(path.Get(), "QORIRSur", Path({target.PartFeature().Get()}).Get(), nullptr);
  }
  void TearDown() override {
    if (owner) owner->DeleteBRepAccessFactory();
  }

  static QORPathElement_var Path(std::initializer_list<QORBaseUnknown*> objects) {
    auto path = QORMake<QORPathElement>();
    for (QORBaseUnknown* object : objects)
      if (object) path->AddChildElement(object);
    return path;
  }
};
