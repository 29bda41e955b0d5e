// Applicative attributes and colours of a body's faces pasted as a result with link into another part: the
// import that stands for the body's result carries them on the naming nodes of the faces it copies, and on no
// other, and takes them again when it is synchronised.

#include <gtest/gtest.h>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrApplicativeAttributes.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaste.h"

namespace {

const QORMathPoint kTop{50, 25, 20};
const QORMathPoint kSide{0, 25, 10};

/// The node of the feature's scope for its face at the point.
QORBrpObject* NodeOf(const Workbench::Feature& feature, const QORMathPoint& point) {
  QORBrpScope* scope = QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
  QORListPtrQORBrpObject nodes;
  if (!scope || scope->FindNodesAssociatedToObject(feature.FaceAt(point).cell, nodes) != 1) return nullptr;
  return nodes[1];
}

/// "name=value" for each applicative attribute the node carries.
std::vector<std::string> AttributesOf(QORBrpObject* node) {
  std::vector<std::string> shown;
  if (!node) return shown;
  for (const QORUnicodeString& name : node->GetAttributeList()) {
    QORIKnqParm_var value;
    if (QORZvrBRepAttributeServices::GetKnqOnNode(node, value, name) != 1) continue;
    shown.push_back(name.ConvertToChar() + "=" + value->Show().ConvertToChar());
  }
  return shown;
}

class PastedResultAttributes : public ::testing::Test {
 protected:
  void SetUp() override {
    body = source.NewBody();
    source.WorkIn(body);
    pad = source.Pad(Workbench::Rectangle(100, 50), 20);
    source.Update();
    const QORIKnqParmFactory_var parameters = QORParmDictionary::GetVolatileFactory();
    QORListValQORUnicodeString names{QORUnicodeString(L"Material")};
    QORListValQORBaseUnknown_var values{parameters->CreateString(L"", L"Steel")};
    QORListValQORUnicodeString* namesOf[] = {&names};
    QORListValQORBaseUnknown_var* valuesOf[] = {&values};
    QORRawCollint failed;
    ASSERT_EQ(QORZvrApplicativeAttributes::SetAttributesOnFaces({Top()}, namesOf, valuesOf, failed), S_OK);
  }
  void TearDown() override {
    if (factoryOwner) factoryOwner->DeleteBRepAccessFactory();
    // The clipboard outlives the test otherwise, and with it the source part its copy was taken from.
    ImplementationCCP_SPEC::CloseClipboard();
  }
  /// The pad's top face, as the access a selection of it gives.
  QORBaseUnknown_var Top() {
    factoryOwner = As<QORIBRepAccessFactoryPriv>(source.Document()->Container("QORMFBRP"));
    return factoryOwner->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(As<QORTopology>(pad.FaceAt(kTop).cell)),
                                                               QORMfGNServices::GetScope(pad.Spec(), nullptr, 0),
                                                               MfSelectInitReuse);
  }
  /// The import that stands for the pasted body's result, updated.
  Workbench::Feature PastedImport() {
    const QORISpecObject_var copy = QORTestSupport::PasteAsResult(source, body.Spec(), target);
    EXPECT_TRUE(copy);
    if (!copy) return Workbench::Feature(QORISpecObject_var());
    const QORListValQORISpecObject_var imports = As<QORIDescendants>(copy)->GetDirectChildren("QORISpecObject");
    EXPECT_EQ(imports.Size(), 1);
    imports[1]->Update(QORBaseUnknown_var());
    return Workbench::Feature(imports[1]);
  }

  QORScopedSetting subElements{"PartInfrastructure", "ColorSynchronizationSubElements", 1};
  Workbench::Part source, target;
  Workbench::Feature body, pad;
  QORIBRepAccessFactoryPriv_var factoryOwner;
};

}  // namespace

TEST_F(PastedResultAttributes, ACopiedFaceKeepsItsAttributesWhichNoOtherFaceTakes) {
  const Workbench::Feature import = PastedImport();
  ASSERT_TRUE(import.Spec());
  EXPECT_EQ(AttributesOf(NodeOf(import, kTop)), (std::vector<std::string>{"Material=Steel"}));
  EXPECT_TRUE(AttributesOf(NodeOf(import, kSide)).empty());
}

TEST_F(PastedResultAttributes, AnImportSynchronisedAgainTakesItsSourcesAttributesAgain) {
  const Workbench::Feature import = PastedImport();
  ASSERT_TRUE(import.Spec());
  QORBrpObject* top = NodeOf(import, kTop);
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->RemoveData(QORMfGeomGPReportData::KnqKey(L"Material")), S_OK);
  ASSERT_EQ(QORZvrBRepAttributeServices::SynchroAttributes(import.Spec()), S_OK);
  EXPECT_EQ(AttributesOf(NodeOf(import, kTop)), (std::vector<std::string>{"Material=Steel"}));
  EXPECT_TRUE(AttributesOf(NodeOf(import, kSide)).empty());
}

namespace {

/// The red, green and blue a naming node carries and the priority it carries them under; zeros for none.
std::vector<unsigned int> ColourOf(QORBrpObject* node) {
  QORBrpVisuAttributeOnNode_var attribute;
  if (!node || GetVisuAttributeOnNodeForColor(node, attribute) != S_OK) return {0, 0, 0, 0};
  unsigned int red = 0, green = 0, blue = 0;
  attribute->GetColor(red, green, blue);
  return {red, green, blue, attribute->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Color).GetPriority()};
}

}  // namespace

TEST_F(PastedResultAttributes, ACopiedFaceTakesTheColourItsSourceFaceShows) {
  QORRawCollint failed;
  ASSERT_EQ(QORZvrApplicativeAttributes::SetColorsOnFaces({Top()}, {200}, {10}, {20}, failed), S_OK);
  const Workbench::Feature import = PastedImport();
  ASSERT_TRUE(import.Spec());
  EXPECT_EQ(ColourOf(NodeOf(import, kTop)), (std::vector<unsigned int>{200, 10, 20, 60}));
  EXPECT_EQ(ColourOf(NodeOf(import, kSide)), (std::vector<unsigned int>{0, 0, 0, 0}))
      << "the side face shows no colour of its own";
}

TEST_F(PastedResultAttributes, AnImportSynchronisedAgainTakesItsSourcesColourAgain) {
  QORRawCollint failed;
  ASSERT_EQ(QORZvrApplicativeAttributes::SetColorsOnFaces({Top()}, {200}, {10}, {20}, failed), S_OK);
  const Workbench::Feature import = PastedImport();
  ASSERT_TRUE(import.Spec());
  QORBrpObject* top = NodeOf(import, kTop);
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->RemoveData(QORBrpVisuAttributeOnNode::NodeDataKey()), S_OK);
  ASSERT_EQ(ColourOf(NodeOf(import, kTop)), (std::vector<unsigned int>{0, 0, 0, 0}));
  ASSERT_EQ(QORZvrBRepAttributeServices::SynchroAttributes(import.Spec()), S_OK);
  EXPECT_EQ(ColourOf(NodeOf(import, kTop)), (std::vector<unsigned int>{200, 10, 20, 60}));
}

namespace {

/// The key of the error that the host's error return last received, which is then forgotten.
std::string LastErrorKey() {
  const QORError_var last = QORError::QORGetLastError();
  const std::string key =
      last && std::string(last->GetMsgCatalog()) == "QORZvrBrepAttributesError" ? last->GetMsgId() : "";
  QORError::ClearLastError();
  return key;
}

}  // namespace

TEST_F(PastedResultAttributes, TheRefusalsThatAUserMustSeeReachTheHostsErrorReturn) {
  QORRawCollint failed;
  ASSERT_EQ(QORZvrApplicativeAttributes::SetColorsOnFaces({Top()}, {200}, {10}, {20}, failed), S_OK);
  Workbench::Feature import = PastedImport();
  ASSERT_TRUE(import.Spec());
  QORError::ClearLastError();

  // The colour of a face of an import with link comes from its source and cannot be taken off there.
  const auto targetFactory = As<QORIBRepAccessFactoryPriv>(target.Document()->Container("QORMFBRP"));
  const QORBaseUnknown_var copiedTop(targetFactory->GetBRepAccessFactory()
                                         ->DecodeInScope(QORTopology_var(As<QORTopology>(import.FaceAt(kTop).cell)),
                                                         QORMfGNServices::GetScope(import.Spec(), nullptr, 0),
                                                         MfSelectInitReuse)
                                         .Get());
  EXPECT_TRUE(FAILED(QORZvrApplicativeAttributes::RemoveColorsOnFaces({copiedTop})));
  EXPECT_EQ(LastErrorKey(), "AttributesERR_1012");
  EXPECT_EQ(ColourOf(NodeOf(import, kTop)), (std::vector<unsigned int>{200, 10, 20, 60}));
  targetFactory->DeleteBRepAccessFactory();

  import.Deactivate();
  EXPECT_EQ(QORZvrBRepAttributeServices::SynchroAttributes(import.Spec()), E_FAIL);
  EXPECT_EQ(LastErrorKey(), "AttributesERR_1001") << "an inactive import is not synchronised";
}
