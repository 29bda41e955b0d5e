// Imports made from the feature accesses of a part shown from its B-rep data: the access stands for a
// feature whose specification is not at hand, and the import copies the body its naming scope keeps, named
// by the keys of that scope's nodes.

#include <gtest/gtest.h>

#include "Host/Documents/QORContainer.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/Delegation/QORIFeatureAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

/// The keys that the nodes of a feature's scope carry, in order.
QORListValQORUnicodeString KeysOf(const QORISpecObject_var& feature) {
  QORListValQORBaseUnknown_var cells;
  QORListValQORUnicodeString keys;
  QORMfGNServices::GetInitiatingScopeKey(QORMfGNServices::GetScope(feature, nullptr, 0), cells, keys);
  return keys;
}

/// Where a body lies: its vertex for a point, else its centre of gravity.
QORMathPoint CentreOf(const QORBody_var& body) {
  if (body->GetAllCells(1).Size() == 0 && body->GetAllCells(0).Size() == 1)
    return dynamic_cast<QORVertex*>(body->GetAllCells(0)[1])->GetPoint()->GetMathPoint();
  return QORDynMassProperties3D(body.Get()).GetCenterOfGravity();
}

/// A point and a line of a source part, reached through the feature accesses of its B-rep container while
/// the part is in B-rep mode.
struct FeatureAccessImport : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature set = source.NewGeometricalSet();
  bool inSet = (source.WorkIn(set), true);
  Workbench::Feature point = source.Point({1, 2, 3});
  Workbench::Feature line = source.Line({0, 0, 0}, {0, 10, 0});

  void SetUp() override {
    source.Update();
    QORLevels::Set("BRepModePart", 1);
  }
  void TearDown() override { QORLevels::Reset("BRepModePart"); }
  QORIFeatureAccess_var AccessOf(const Workbench::Feature& feature) const {
    const QORBaseUnknown_var brep = source.Document()->Container("QORMFBRP");
    const QORBrpScope* scope = QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
    return As<QORIFeatureAccessFactory>(brep)->GetByNumber(brep, scope->GetIdentifier().GetULong32());
  }
  QORISpecObject_var Import(QORBaseUnknown* element, const char* kind) {
    const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
    return factory->CreateImport(PathOf({source.PartFeature().Get(), element}).Get(), kind,
                                 PathOf({target.PartFeature().Get()}).Get(), nullptr);
  }
};

TEST_F(FeatureAccessImport, CopiesTheBodyOfTheAccessedFeatureNamedAsAnImportOfTheFeatureItself) {
  struct Case {
    const Workbench::Feature& feature;
    QORMathPoint centre;
  };
  for (const Case& element : {Case{point, {1, 2, 3}}, Case{line, {0, 5, 0}}}) {
    const QORIFeatureAccess_var access = AccessOf(element.feature);
    ASSERT_TRUE(access);
    const QORISpecObject_var import = Import(access.Get(), "QORIFeatureAccess");
    const QORISpecObject_var direct = Import(element.feature.Spec().Get(), "QORIGeometricalElement");
    ASSERT_TRUE(import && direct);
    ASSERT_NE(import, direct);
    const QORBody_var body = As<QORIGeometricalElement>(import)->GetBodyResult();
    ASSERT_TRUE(body) << element.feature.Spec()->GetName().ConvertToChar();
    EXPECT_LT(CentreOf(body).DistanceTo(element.centre), 1e-9);
    EXPECT_NE(body.Get(), access->GetBody().Get()) << "a copy in the importing part";
    EXPECT_GT(KeysOf(import).Size(), 0);
    EXPECT_EQ(KeysOf(import), KeysOf(direct));
  }
}

}  // namespace
