// The first and last shape features of bodies and hybrid bodies, on a part document.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfShape/QORMfShapeBodyImpl.h"
#include "tests/Support/QORTestPartDocument.h"

namespace {

/// A shape feature of a body's chain.
class ToolTestShape : public QORMfShapeBodyImpl {
  QOR_CLASS(ToolTestShape);
};

/// A shape feature whose result is a solid.
class ToolTestSolid : public QORIMf3DBehavior {
  QOR_CLASS(ToolTestSolid);

 public:
  HRESULT IsASolid() override { return S_OK; }
  HRESULT IsAShape() override { return E_FAIL; }
  HRESULT IsADatum() override { return E_FAIL; }
};

/// A shape feature whose result is a surface.
class ToolTestSurface : public QORIMf3DBehavior {
  QOR_CLASS(ToolTestSurface);

 public:
  HRESULT IsASolid() override { return E_FAIL; }
  HRESULT IsAShape() override { return S_OK; }
  HRESULT IsADatum() override { return E_FAIL; }
};

/// A shape feature of a given polarity, told by its start-up.
class ToolTestPolarity : public QORIShapeFeatureProperties {
  QOR_CLASS(ToolTestPolarity);

 public:
  int IsAContextualFeature() override { return 0; }
  int IsAFreeFormFeature() override { return 0; }
  QORUnicodeString GetPolarity() const override {
    const auto type = As<QORISpecObject>(Identity())->GetType();
    return type.Str() == "ToolAddFtr" ? L"Add" : type.Str() == "ToolRemoveFtr" ? L"Remove" : L"None";
  }
  HRESULT GiveMeYourBRepSpecifications(QORListValQORIZviUseMfBRep_var&) override { return E_NOTIMPL; }
  HRESULT GiveMeYourFavoriteSketches(QORListValQORIZviMechanicalFeature_var&) override { return E_NOTIMPL; }
  int HasAnAxis(QORBaseUnknown_var) override { return 0; }
  int HasAnAxis() override { return 0; }
  QORMathPlane GetBoundingPlane(QORUnicodeString&) const override { return {}; }
  int CanBePatterned() override { return 1; }
};

/// A boolean operation, whose polarity is "None".
class ToolTestBoolean : public QORIPrtBooleanOperation {
  QOR_CLASS(ToolTestBoolean);

 public:
  /// The owner of the result that its "Operand" refers to.
  QORISpecObject_var GetBody() override {
    const auto operand = As<QORISpecObject>(Identity())->GetAttribute("Operand");
    const auto result = operand ? operand->GetConnectedAttribute(0) : QORISpecAttribute_var();
    return result ? result->GetOwner() : QORISpecObject_var();
  }
  /// No geometry is built here: neither operand exists.
  QORISpecObject_var GetFirstOperand() override { return {}; }
  QORISpecObject_var GetSecondOperand() override { return {}; }
};

}  // namespace

QOR_DECLARE_STARTUPS(ToolPolarityTests, {"ToolAddFtr", "", "", MfShapeFeature, {}},
                     {"ToolRemoveFtr", "", "", MfShapeFeature, {}},
                     {"ToolBooleanFtr", "", "", MfShapeFeature, {{"Operand", QORAttr::Specobject, 0, QORAttr::In}}},
                     {"ToolHoldingBooleanFtr",
                      "",
                      "",
                      "ToolBooleanFtr",
                      {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}});
QOR_REGISTER(ToolTestPolarity)
    .Kind(2)
    .Extends("ToolAddFtr", "ToolRemoveFtr", "ToolBooleanFtr", "ToolHoldingBooleanFtr")
    .Answers<QORIShapeFeatureProperties>();
QOR_REGISTER(ToolTestBoolean)
    .Kind(2)
    .Extends("ToolBooleanFtr", "ToolHoldingBooleanFtr")
    .Answers<QORIPrtBooleanOperation>();

QOR_DECLARE_STARTUPS(ToolManageTests, {"ToolShapeFtr", "", "", MfShapeFeature, {}},
                     {"ToolSolidFtr", "", "", "ToolShapeFtr", {}}, {"ToolSurfaceFtr", "", "", "ToolShapeFtr", {}},
                     {"ToolNoteFtr", "", "", MfMechanicalFeature, {}});
QOR_REGISTER(ToolTestShape).Kind(2).Extends("ToolShapeFtr").Answers<QORIShapeFeatureBody>();
QOR_REGISTER(ToolTestSolid).Kind(2).Extends("ToolSolidFtr").Answers<QORIMf3DBehavior>();
QOR_REGISTER(ToolTestSurface).Kind(2).Extends("ToolSurfaceFtr").Answers<QORIMf3DBehavior>();

namespace {

class ToolManage : public QORTestSupport::PartDocumentTest {
 protected:
  /// A container of that type holding features of the given start-ups, in order, named by their position.
  QORISpecObject_var Holding(const char* type, std::initializer_list<const char*> startUps) {
    const auto tool = Make(type, L"Tool");
    int position = 0;
    for (const auto* startUp : startUps) {
      const auto child = Make(startUp, (L"F" + std::to_wstring(++position)).c_str());
      EXPECT_EQ(As<QORIDescendants>(tool)->Append(child), S_OK) << type << " refuses " << startUp;
    }
    return tool;
  }
  static std::wstring Named(const QORISpecObject_var& feature) { return feature ? feature->GetName().Str() : L"-"; }
};

TEST_F(ToolManage, ShapeFeaturesOfABodyAreItsOutermostChainMembers) {
  const auto body =
      As<QORIMechanicalTool>(Holding(MfTool, {"ToolNoteFtr", "ToolSolidFtr", "ToolSolidFtr", "ToolNoteFtr"}));
  ASSERT_TRUE(body);
  EXPECT_EQ(Named(body->GetFirstShapeFeature()), L"F2");
  EXPECT_EQ(Named(body->GetLastShapeFeature()), L"F3");
}

TEST_F(ToolManage, HybridBodyCountsOnlyItsSolids) {
  const auto hybrid = As<QORIMechanicalTool>(
      Holding("HybridBody", {"ToolSurfaceFtr", "ToolSolidFtr", "ToolSolidFtr", "ToolSurfaceFtr"}));
  ASSERT_TRUE(hybrid);
  EXPECT_EQ(Named(hybrid->GetFirstShapeFeature()), L"F2");
  EXPECT_EQ(Named(hybrid->GetLastShapeFeature()), L"F3");
}

TEST_F(ToolManage, AFeatureBeingReorderedIsNoFirstShapeButStaysTheLast) {
  const auto tool = Holding(MfTool, {"ToolSolidFtr"});
  const auto moving = As<QORIDescendants>(tool)->GetChildAtPosition(1);
  ASSERT_EQ(As<QORIProperty>(moving)->SetProperty("ReorderInProgress", {}), S_OK);
  const auto body = As<QORIMechanicalTool>(tool);
  EXPECT_FALSE(body->GetFirstShapeFeature());
  EXPECT_EQ(Named(body->GetLastShapeFeature()), L"F1");
}

TEST_F(ToolManage, ContainersWithoutShapeFeaturesHaveNone) {
  for (const char* type : {MfTool, "HybridBody"}) {
    const auto tool = As<QORIMechanicalTool>(Holding(type, {"ToolNoteFtr"}));
    ASSERT_TRUE(tool) << type;
    EXPECT_FALSE(tool->GetFirstShapeFeature()) << type;
    EXPECT_FALSE(tool->GetLastShapeFeature()) << type;
  }
  EXPECT_FALSE(As<QORIMechanicalTool>(Holding("HybridBody", {"ToolSurfaceFtr"}))->GetLastShapeFeature());
}

TEST_F(ToolManage, PolarityIsThatOfTheFirstFeatureThatIsNoNeutralBoolean) {
  struct Case {
    std::initializer_list<const char*> children;
    std::wstring polarity;
  };
  const Case cases[] = {{{"ToolBooleanFtr", "ToolNoteFtr", "ToolRemoveFtr", "ToolAddFtr"}, L"Remove"},
                        {{"ToolAddFtr", "ToolRemoveFtr"}, L"Add"},
                        {{"ToolBooleanFtr"}, L"None"},
                        {{"ToolNoteFtr"}, L""}};
  for (const auto& [children, polarity] : cases) {
    const auto tool = As<QORIShapeFeatureProperties>(Holding(MfTool, children));
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->GetPolarity().Str(), polarity);
  }
}

TEST_F(ToolManage, TheBoundingPlaneIsTheHorizontalPlaneThroughTheOrigin) {
  QORUnicodeString side;
  const auto plane = As<QORIShapeFeatureProperties>(Holding("HybridBody", {"ToolSolidFtr"}))->GetBoundingPlane(side);
  EXPECT_NEAR(plane.GetNormal().GetZ(), 1.0, 1e-12);
  EXPECT_NEAR(plane.GetOrigin().GetZ(), 0.0, 1e-12);
  EXPECT_NEAR(plane.GetOrigin().GetX(), 0.0, 1e-12);
}

TEST_F(ToolManage, TheBooleanOperationOfABodyIsItsFatherOrTheOperationThatTakesItsResult) {
  const auto holder = Make("ToolHoldingBooleanFtr", L"Holder");
  const auto held = Holding(MfTool, {});
  ASSERT_EQ(As<QORIDescendants>(holder)->Append(held), S_OK);
  EXPECT_EQ(Named(As<QORIMechanicalTool>(held)->GetBooleanOperation()), L"Holder");

  const auto father = Make(MfPart, L"Part");
  const auto operand = Holding(MfTool, {});
  ASSERT_EQ(As<QORIDescendants>(father)->Append(operand), S_OK);
  EXPECT_FALSE(As<QORIMechanicalTool>(operand)->GetBooleanOperation()) << "nothing takes its result yet";
  const auto operation = Make("ToolBooleanFtr", L"Assemble");
  ASSERT_EQ(operation->GetAttribute("Operand")->SetAttribute(operand->GetAttribute("ResultOUT").Get(), 0), S_OK);
  EXPECT_EQ(Named(As<QORIMechanicalTool>(operand)->GetBooleanOperation()), L"Assemble");
}

TEST_F(ToolManage, AHybridBodyOutsideABooleanOperationHasNone) {
  const auto father = Make(MfPart, L"Part");
  const auto hybrid = Holding("HybridBody", {});
  ASSERT_EQ(As<QORIDescendants>(father)->Append(hybrid), S_OK);
  const auto operation = Make("ToolBooleanFtr", L"Assemble");
  ASSERT_EQ(operation->GetAttribute("Operand")->SetAttribute(hybrid->GetAttribute("ResultOUT").Get(), 0), S_OK);
  EXPECT_FALSE(As<QORIMechanicalTool>(hybrid)->GetBooleanOperation());
}

TEST_F(ToolManage, TheResultIsThatOfTheCurrentFeatureWhenTheContainerHoldsIt) {
  const auto part = Make(MfPart, L"Part");
  const auto tool = Holding(MfTool, {"ToolSolidFtr", "ToolSolidFtr", "ToolNoteFtr"});
  ASSERT_EQ(As<QORIDescendants>(part)->Append(tool), S_OK);
  const auto children = As<QORIDescendants>(tool);
  const auto access = As<QORISpecAttrAccess>(part);
  const auto result = [&] { return As<QORIMechanicalTool>(tool)->GetResultOUT(); };
  ASSERT_TRUE(result());
  EXPECT_EQ(result()->GetOwner(), children->GetChildAtPosition(2)) << "no current feature: the last shape";
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("CurrentFeature"), children->GetChildAtPosition(1).Get()), S_OK);
  EXPECT_EQ(result()->GetOwner(), children->GetChildAtPosition(1));
  EXPECT_EQ(As<QORIPrtSolidManagement>(tool)->GetResultOUT()->GetOwner(), children->GetChildAtPosition(1));

  const auto hybrid = Holding("HybridBody", {"ToolSolidFtr", "ToolSurfaceFtr"});
  ASSERT_EQ(As<QORIDescendants>(part)->Append(hybrid), S_OK);
  EXPECT_EQ(As<QORIMechanicalTool>(hybrid)->GetResultOUT()->GetOwner(),
            As<QORIDescendants>(hybrid)->GetChildAtPosition(1))
      << "only solids count";
  EXPECT_FALSE(As<QORIMechanicalTool>(Holding(MfTool, {"ToolNoteFtr"}))->GetResultOUT());
}

TEST_F(ToolManage, ThePublicFormFailsWhenThereIsNoAnswer) {
  const auto tool = As<QORIZviUseMechanicalTool>(Holding(MfTool, {"ToolSolidFtr"}));
  ASSERT_TRUE(tool);
  QORIZviMechanicalFeature_var feature;
  EXPECT_EQ(tool->GetFirstShapeFeature(feature), S_OK);
  EXPECT_EQ(Named(As<QORISpecObject>(feature)), L"F1");
  EXPECT_EQ(tool->GetLastShapeFeature(feature), S_OK);
  EXPECT_EQ(tool->GetBooleanOperation(feature), E_FAIL);
  EXPECT_FALSE(feature);
  EXPECT_EQ(As<QORIMechanicalTool>(tool)->IsAMechanicalTool(), 1);
}

}  // namespace
