// The plugs of a body: its outputs follow its last shape feature, its inputs feed its first one.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINewDescendants.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0ROOT/QORMfToolDescendants.h"
#include "Kivaform/QORMfShape/QORMfInOutPlugsImpl.h"
#include "Kivaform/QORMfShape/QORMfShapeBodyImpl.h"

namespace {

/// A shape feature whose plugs are its ResultIN and ResultOUT.
class PlugTestShape : public QORMfShapeBodyImpl, public QORMfInOutPlugsImpl {
  QOR_CLASS(PlugTestShape);
};

/// A surface with plugs, which a body does not hold.
class PlugTestSurface : public QORMfShapeBodyImpl, public QORMfInOutPlugsImpl, public QORIMf3DBehavior {
  QOR_CLASS(PlugTestSurface);

 public:
  HRESULT IsASolid() override { return E_FAIL; }
  HRESULT IsAShape() override { return S_OK; }
  HRESULT IsADatum() override { return E_FAIL; }
};

/// A shape feature that gives no plugs.
class PlugTestBare : public QORMfShapeBodyImpl {
  QOR_CLASS(PlugTestBare);
};

}  // namespace

QOR_DECLARE_STARTUPS(ToolDescendantsTests, {"PlugShapeFtr", "", "", MfShapeFeature, {}},
                     {"PlugBareFtr", "", "", MfShapeFeature, {}}, {"PlugNoteFtr", "", "", MfMechanicalFeature, {}},
                     {"PlugSurfaceFtr", "", "", MfShapeFeature, {}});
QOR_REGISTER(PlugTestShape).Kind(2).Extends("PlugShapeFtr").Answers<QORIShapeFeatureBody, QORIShapeInOutPlugs>();
QOR_REGISTER(PlugTestBare).Kind(2).Extends("PlugBareFtr").Answers<QORIShapeFeatureBody>();
QOR_REGISTER(PlugTestSurface)
    .Kind(2)
    .Extends("PlugSurfaceFtr")
    .Answers<QORIShapeFeatureBody, QORIShapeInOutPlugs, QORIMf3DBehavior>();

namespace {

class ToolPlugs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    body_ = Make(MfTool, L"Body");
    ASSERT_TRUE(body_);
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORISpecObject_var Make(const char* startUp, const wchar_t* name) {
    const auto container = As<QORIContainer>(document_->Container("QORPrtCont"));
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container);
    if (!found) ADD_FAILURE() << startUp;
    return found ? found->Instanciate(name, container, 0) : QORISpecObject_var();
  }
  QORISpecObject_var Child(const char* startUp, const wchar_t* name) {
    const auto child = Make(startUp, name);
    EXPECT_EQ(As<QORIDescendants>(body_)->Append(child), S_OK);
    return child;
  }
  QORIMfTool_var Plugs() { return As<QORIMfTool>(body_); }
  /// The attribute that the body's "ResultOUT" refers to.
  QORISpecAttribute_var BodyResult() { return body_->GetAttribute(MaResultOUT)->GetConnectedAttribute(0); }
  static bool Refers(const QORISpecAttribute_var& from, const QORISpecAttribute_var& to) {
    const auto connected = from ? from->GetConnectedAttribute(0) : QORISpecAttribute_var();
    return connected && to && connected->GetOwner() == to->GetOwner() &&
           connected->GetName().Str() == to->GetName().Str();
  }

  QORDocument_var document_;
  QORISpecObject_var body_;
};

TEST_F(ToolPlugs, TheBodyResultFollowsTheShapeFeatureLastWired) {
  const auto first = Child("PlugShapeFtr", L"First");
  Plugs()->ConnectOutputPlugs(first);
  EXPECT_TRUE(Refers(body_->GetAttribute(MaResultOUT), first->GetAttribute(MaResultOUT)));

  const auto second = Child("PlugShapeFtr", L"Second");
  Plugs()->ConnectOutputPlugs(second);
  EXPECT_TRUE(Refers(body_->GetAttribute(MaResultOUT), second->GetAttribute(MaResultOUT)));
}

TEST_F(ToolPlugs, ConnectingTheLastShapeWiresTheLastShapeFeatureWhateverFollowsIt) {
  Child("PlugShapeFtr", L"First");
  const auto last = Child("PlugShapeFtr", L"Last");
  Child("PlugNoteFtr", L"Note");
  auto* descendants = dynamic_cast<QORMfToolDescendants*>(Plugs().Get());
  ASSERT_TRUE(descendants);
  descendants->ConnectLastShape();
  EXPECT_TRUE(Refers(body_->GetAttribute(MaResultOUT), last->GetAttribute(MaResultOUT)));
}

TEST_F(ToolPlugs, AFeatureThatIsNoShapeChangesNoPlug) {
  ASSERT_EQ(body_->AddAttribute(MaResultIN, QORAttr::Specobject, QORAttr::In), S_OK);
  const auto note = Child("PlugNoteFtr", L"Note");
  Plugs()->ConnectOutputPlugs(note);
  Plugs()->ConnectInputPlugs(note);
  EXPECT_FALSE(body_->GetAttribute(MaResultOUT)->IsValuated(0));
}

TEST_F(ToolPlugs, AShapeFeatureWithoutOutputPlugsIsTheResultItself) {
  const auto bare = Child("PlugBareFtr", L"Bare");
  Plugs()->ConnectOutputPlugs(bare);
  EXPECT_EQ(body_->GetAttribute(MaResultOUT)->GetObject(0), bare);
}

TEST_F(ToolPlugs, InputsReferToTheBodyAttributesOfTheSameNameOnly) {
  const auto first = Child("PlugShapeFtr", L"First");
  Plugs()->ConnectInputPlugs(first);
  EXPECT_FALSE(first->GetAttribute(MaResultIN)->IsValuated(0)) << "the body has no input yet";

  ASSERT_EQ(body_->AddAttribute(MaResultIN, QORAttr::Specobject, QORAttr::In), S_OK);
  Plugs()->ConnectInputPlugs(first);
  EXPECT_TRUE(Refers(first->GetAttribute(MaResultIN), body_->GetAttribute(MaResultIN)));
}

// A chain of two shape features: the second takes the first one's result in, as a body's chain does.
class ToolChain : public ToolPlugs {
 protected:
  void SetUp() override {
    ToolPlugs::SetUp();
    ASSERT_EQ(body_->AddAttribute(MaResultIN, QORAttr::Specobject, QORAttr::In), S_OK);
    first_ = Child("PlugShapeFtr", L"First");
    second_ = Make("PlugShapeFtr", L"Second");
    ASSERT_EQ(second_->GetAttribute(MaResultIN)->SetAttribute(first_->GetAttribute(MaResultOUT).Get(), 0), S_OK);
    ASSERT_EQ(As<QORIDescendants>(body_)->Append(second_), S_OK);
  }
  QORISpecAttribute_var Out(const QORISpecObject_var& feature) { return feature->GetAttribute(MaResultOUT); }
  QORISpecAttribute_var In(const QORISpecObject_var& feature) { return feature->GetAttribute(MaResultIN); }

  QORISpecObject_var first_, second_;
};

TEST_F(ToolChain, InsertionsWireTheBodyToTheEndsOfItsChain) {
  EXPECT_TRUE(Refers(body_->GetAttribute(MaResultOUT), Out(second_))) << "the result moves to the new last";
  EXPECT_TRUE(Refers(In(first_), body_->GetAttribute(MaResultIN))) << "the first takes the body's input";
  EXPECT_TRUE(Refers(In(second_), Out(first_))) << "a feature with a previous shape keeps its input";
}

TEST_F(ToolChain, TheNeighbourOfARemovedEndTakesItsPlace) {
  ASSERT_EQ(As<QORIDescendants>(body_)->RemoveChild(second_), S_OK);
  EXPECT_TRUE(Refers(body_->GetAttribute(MaResultOUT), Out(first_)));

  ASSERT_EQ(As<QORIDescendants>(body_)->Append(second_), S_OK);
  ASSERT_EQ(As<QORIDescendants>(body_)->RemoveChild(first_), S_OK);
  EXPECT_TRUE(Refers(In(second_), body_->GetAttribute(MaResultIN)));
  EXPECT_TRUE(Refers(body_->GetAttribute(MaResultOUT), Out(second_)));
}

TEST_F(ToolPlugs, AChildThatTheBodyRefusesIsNotWired) {
  ASSERT_EQ(body_->AddAttribute(MaResultIN, QORAttr::Specobject, QORAttr::In), S_OK);
  const auto surface = Make("PlugSurfaceFtr", L"Surface");
  const auto children = As<QORIDescendants>(body_);
  EXPECT_EQ(children->Append(surface), E_FAIL);
  EXPECT_EQ(children->AddChild(surface, 2), E_FAIL);
  EXPECT_EQ(As<QORINewDescendants>(body_)->Prepend(surface), E_FAIL);
  EXPECT_EQ(children->GetNumberOfChildren(), 0);
  EXPECT_FALSE(body_->GetAttribute(MaResultOUT)->IsValuated(0));
  EXPECT_FALSE(surface->GetAttribute(MaResultIN)->IsValuated(0));
}

TEST_F(ToolPlugs, InsertionsAtAPositionWireAShapeFeatureAtAnEnd) {
  ASSERT_EQ(body_->AddAttribute(MaResultIN, QORAttr::Specobject, QORAttr::In), S_OK);
  const auto note = Child("PlugNoteFtr", L"Note");
  const auto shape = Make("PlugShapeFtr", L"Shape");
  ASSERT_EQ(As<QORIDescendants>(body_)->AddChild(shape, 2), S_OK);
  EXPECT_TRUE(Refers(body_->GetAttribute(MaResultOUT), shape->GetAttribute(MaResultOUT)));
  EXPECT_TRUE(Refers(shape->GetAttribute(MaResultIN), body_->GetAttribute(MaResultIN)));
  const auto before = Make("PlugShapeFtr", L"Before");
  ASSERT_EQ(As<QORINewDescendants>(body_)->Prepend(before), S_OK);
  EXPECT_TRUE(Refers(before->GetAttribute(MaResultIN), body_->GetAttribute(MaResultIN)));
  EXPECT_TRUE(Refers(body_->GetAttribute(MaResultOUT), shape->GetAttribute(MaResultOUT)))
      << "prepending wires inputs only";
  EXPECT_EQ(As<QORIDescendants>(body_)->GetChildAtPosition(1), before);
  EXPECT_EQ(note->GetFather(), body_);
}

TEST_F(ToolPlugs, AHybridBodyWiresNothing) {
  const auto hybrid = Make("HybridBody", L"Hybrid");
  const auto shape = Make("PlugShapeFtr", L"Shape");
  ASSERT_EQ(As<QORIDescendants>(hybrid)->Append(shape), S_OK);
  As<QORIMfTool>(hybrid)->ConnectOutputPlugs(shape);
  EXPECT_FALSE(hybrid->GetAttribute(MaResultOUT)->IsValuated(0));
}

}  // namespace
