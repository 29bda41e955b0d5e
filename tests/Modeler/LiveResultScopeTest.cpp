// The scope of a result-out: a shape feature's solid, which has no scope of its own, is named in the scope
// of the feature that made it.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_DECLARE_LATE_TYPES(ResultScopeTest, {"ResultScopeTestFeature", "QORSpecObject"});

namespace {
struct ShapeAndSolid {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORISpecObject_var shape, solid, loose;
  ShapeAndSolid() {
    shape = As<QORISpecObject>(container->CreateFeature(QORLateType::Intern("ResultScopeTestFeature")));
    solid = As<QORISpecObject>(container->CreateFeature(QORLateType::Intern("ResultScopeTestFeature")));
    loose = As<QORISpecObject>(container->CreateFeature(QORLateType::Intern("ResultScopeTestFeature")));
    shape->AddAttribute("Solid", QORAttr::Component, QORAttr::Neutral);
    shape->GetAttribute("Solid")->SetObject(solid.Get());
    shape->AddAttribute("ResultOUT", QORAttr::Specobject, QORAttr::Out);
  }
  ~ShapeAndSolid() { container->Close(); }
};
}  // namespace

TEST(LiveResultScope, ASolidWithoutScopeIsNamedInTheScopeOfTheShapeWhoseResultItIs) {
  ShapeAndSolid part;
  ASSERT_TRUE(part.solid->GetFather() == part.shape);
  QORBrpScope* shapeScope = QORZvlGNServices::CreateScope(part.shape, nullptr, {});
  ASSERT_NE(shapeScope, nullptr);
  EXPECT_EQ(QORZvlGNServices::GetScope(part.solid, nullptr, 0), nullptr)
      << "a child that is not the result-out has no scope";

  part.shape->GetAttribute("ResultOUT")->SetObject(part.solid.Get());
  EXPECT_EQ(QORZvlGNServices::GetScope(part.solid, nullptr, 0), shapeScope);
  EXPECT_EQ(QORZvlGNServices::GetScopeResultOut(part.shape, 0), shapeScope);
  EXPECT_EQ(QORZvlGNServices::GetScope(part.loose, nullptr, 0), nullptr);

  // A scope of the solid's own comes first.
  QORBrpScope* own = QORZvlGNServices::CreateScope(part.solid, nullptr, {});
  EXPECT_EQ(QORZvlGNServices::GetScope(part.solid, nullptr, 0), own);
}
