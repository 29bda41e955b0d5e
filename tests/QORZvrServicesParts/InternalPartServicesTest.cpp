// The part-level internal services: the bodies of external references, the key a feature is aggregated
// under, the result body of a body, the sheet-metal test and the exports of a hybrid body.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Part/QORITwbPart.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"

// Checks that the part-level services answer correctly for ordinary, empty and unsuitable objects,
// using small parts built in memory by the workbench builder. The start-ups declared here and the
// two extension classes below stand for other applications: a holder with a component attribute, a
// link to another document and a sheet-metal view of a part. Most tests build a part, call a
// service, change the structure and call again, so the order of statements inside a test matters.
// The last group shares a fixture that sets a part beside a second part and a feature catalog, so
// that references can cross document borders.
QOR_DECLARE_STARTUPS(InternalPartServicesTests,
                     {"TestHolder", "", "", "", {{"Held", QORAttr::Component, QORAttr::Neutral}}},
                     {"TestExternalLink", "", "", MfMechanicalFeature, {}});

namespace {

/// A link to another document's element: what the body of external references takes.
class TestExternalLinkExt : public QORIExternalLink {
  QOR_CLASS(TestExternalLinkExt);
};
// The extension is bound to the start-up by name, so a feature instantiated from
// "TestExternalLink" answers QORIExternalLink. The string has to match the name declared in the
// start-up list above.
QOR_REGISTER(TestExternalLinkExt).Kind(2).Extends("TestExternalLink").Answers<QORIExternalLink>();

/// The sheet-metal application's view of a part: the design it keeps under the part's attribute "TwbDesign".
class TestSheetMetalPart : public QORITwbPart {
  QOR_CLASS(TestSheetMetalPart);

 public:
  // Answers S_OK whether or not a design is found; an absent attribute or an empty one shows as a
  // null `object`. A caller therefore has to test the object as well as the result code.
  HRESULT GetSheetMetalObject(QORBaseUnknown_var& object) override {
    const auto access = As<QORISpecAttrAccess>(this);
    const auto key = access->GetAttrKey("TwbDesign");
    object = key ? access->GetSpecObject(key) : QORBaseUnknown_var();
    return S_OK;
  }
};
QOR_REGISTER(TestSheetMetalPart).Kind(2).Extends("MechanicalPart").Answers<QORITwbPart>();

// Instantiates a feature in the part's container but leaves it outside the feature tree, so a test
// that needs it as a child appends it itself. An unknown type gives a null feature instead of an
// error, which is why callers assert the result before relying on it.
QORISpecObject_var Make(const Workbench::Part& part, const char* type, const wchar_t* name) {
  const auto container = part.PartFeature()->GetFeatContainer();
  const auto startUp = FindStartUp("QORISpecObject", type, type, container);
  return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
}

// Runs the call and compares both the error class and the whole text. The text must match
// character for character, including the blank that ends the expected messages below.
template <typename Call>
void ExpectInternalError(Call call, const wchar_t* text) {
  const auto raised = QORTestSupport::RaisedBy(call);
  EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
  EXPECT_EQ(raised.text, text);
}

}  // namespace

TEST(InternalPartServices, SheetMetalLooksAtTheDirectChildrenOnly) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const QORBaseUnknown_var partObject = part.PartFeature();
  const auto children = As<QORIDescendants>(part.PartFeature());
  EXPECT_EQ(QORKivaInternalServices::SheetMetal(partObject), 0);
  EXPECT_EQ(QORKivaInternalServices::SheetMetal(QORBaseUnknown_var()), 0);

  // For a broken object the name decides: "VqePart.2" leaves the answer at 0, while "VqePart.1",
  // of the same type and under the same father, turns it to 1.
  const auto broken = Make(part, "QORSpecObject_Broken", L"VqePart.2");
  ASSERT_TRUE(broken);
  ASSERT_EQ(children->Append(broken), S_OK);
  EXPECT_EQ(QORKivaInternalServices::SheetMetal(partObject), 0) << "a broken object of another name";

  const auto brokenSheet = Make(part, "QORSpecObject_Broken", L"VqePart.1");
  ASSERT_EQ(children->Append(brokenSheet), S_OK);
  EXPECT_EQ(QORKivaInternalServices::SheetMetal(partObject), 1);

  // A second part is needed because the first one already answers 1. Here the child is a real
  // feature of type "VqePart", not a broken object that carries a name.
  Workbench::Part other;
  const auto sheet = other.OtherApplicationFeature("VqePart", other.PartFeature()).Spec();
  ASSERT_EQ(sheet->GetFather(), other.PartFeature());
  EXPECT_EQ(QORKivaInternalServices::SheetMetal(other.PartFeature()), 1);
}

TEST(InternalPartServices, SheetMetalDesignIsThatOfTheSheetMetalPartOfTheObject) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const QORISpecObject_var partFeature = part.PartFeature();
  // This is the attribute that TestSheetMetalPart reads. It is a plain reference and not a
  // component, so setting it does not make the sheet a child of the part.
  partFeature->AddAttribute("TwbDesign", QORAttr::Specobject, 0, QORAttr::Neutral);
  const auto access = As<QORISpecAttrAccess>(partFeature);
  const auto sheet = Make(part, "VqePart", L"Sheet.1");
  // The design is already reachable through the attribute at this point, yet the next call answers
  // 0, because the sheet has not been appended below the part.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("TwbDesign"), sheet.Get()), S_OK);
  EXPECT_EQ(QORKivaInternalServices::SheetMetalDesign(partFeature), 0) << "no sheet-metal part child";

  ASSERT_EQ(As<QORIDescendants>(partFeature)->Append(sheet), S_OK);
  EXPECT_EQ(QORKivaInternalServices::SheetMetalDesign(partFeature), 1);
  // The pad is neither the part nor a sheet-metal feature. The service still finds the design, so
  // callers may pass a feature of the part instead of the part itself.
  EXPECT_EQ(QORKivaInternalServices::SheetMetalDesign(pad.Spec()), 1) << "through the pad's container";

  // The sheet stays a child of the part while the reference is cleared. With the first check of
  // this test, this shows that both are needed: the child and a design held by the application.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("TwbDesign"), nullptr), S_OK);
  EXPECT_EQ(QORKivaInternalServices::SheetMetalDesign(partFeature), 0) << "the application holds no design";
  EXPECT_EQ(QORKivaInternalServices::SheetMetalDesign(QORBaseUnknown_var()), 0);
}

TEST(InternalPartServices, AggregatingKeyIsTheFathersComponentKey) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // The key belongs to the father and not to the feature: it names the father's attribute that
  // holds the pad, here the body's feature list.
  const auto key = QORKivaInternalServices::GetAggregatingKey(pad.Spec());
  ASSERT_TRUE(key);
  EXPECT_EQ(std::string(key->GetName().Str()), "_FtrList");
  EXPECT_FALSE(QORKivaInternalServices::GetAggregatingKey(QORISpecObject_var()));
  EXPECT_FALSE(QORKivaInternalServices::GetAggregatingKey(part.PartFeature())) << "no father";

  const auto holder = Make(part, "TestHolder", L"Holder.1");
  const auto access = As<QORISpecAttrAccess>(holder);
  // "Held" is a component attribute, so setting it moves the pad out of its body and under the
  // holder. The key asked for next must follow this move instead of still naming "_FtrList".
  access->SetSpecObject(access->GetAttrKey("Held"), pad.Spec().Get());
  ASSERT_EQ(pad.Spec()->GetFather().Get(), holder.Get()) << "a component takes its child from the old father";
  const auto held = QORKivaInternalServices::GetAggregatingKey(pad.Spec());
  ASSERT_TRUE(held);
  EXPECT_EQ(std::string(held->GetName().Str()), "Held");
}

TEST(InternalPartServices, TheBodyOfExternalReferencesIsMadeOnceAndSetOnce) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const Workbench::Feature point(Make(part, "TestExternalLink", L"Link.1"));
  const Workbench::Feature line(Make(part, "TestExternalLink", L"Link.2"));
  ASSERT_TRUE(point && line);
  auto prtPart = As<QORIPrtPart>(part.PartFeature());
  // The part starts without such a body, so the one found after the next call was made by that
  // call.
  ASSERT_FALSE(prtPart->GetBodyForExternalReferences());

  // The first link makes the body, names it, places it under the part and moves the link into it.
  // The second link further down finds that body and goes into the same one.
  QORKivaInternalServices::AggregateAsExternalReference(point.Spec());
  const auto body = prtPart->GetBodyForExternalReferences();
  ASSERT_TRUE(body);
  EXPECT_EQ(As<QORIAlias>(body)->GetAlias().ConvertToChar(), "External References");
  EXPECT_EQ(body->GetFather().Get(), part.PartFeature().Get());
  EXPECT_EQ(point.Spec()->GetFather().Get(), body.Get());

  QORKivaInternalServices::AggregateAsExternalReference(line.Spec());
  EXPECT_EQ(prtPart->GetBodyForExternalReferences().Get(), body.Get());
  EXPECT_EQ(line.Spec()->GetFather().Get(), body.Get());

  // An ordinary geometrical set serves as the candidate for both slots. It is refused for the
  // first because the slot is taken, and accepted for the second, which is still empty.
  const auto other = As<QORIBasicTool>(part.NewGeometricalSet().Spec());
  ExpectInternalError([&] { QORKivaInternalServices::SetBodyForExternalReferences(prtPart, other); },
                      L"Body for External References already exist ");
  ASSERT_EQ(QORKivaInternalServices::SetBodyForIsolatedExternalReferences(prtPart, other), S_OK);
  // The set is converted to the interface the getter returns before the pointers are compared,
  // because pointers to different interfaces of one object need not be equal.
  EXPECT_EQ(prtPart->GetBodyForIsolatedExternalReferences().Get(), As<QORISpecObject>(other).Get());
  // Setting the slot again raises the error even though the set offered is the one already there,
  // so the call cannot be repeated harmlessly.
  ExpectInternalError([&] { QORKivaInternalServices::SetBodyForIsolatedExternalReferences(prtPart, other); },
                      L"Body for Isolated External References already exist ");
}

TEST(InternalPartServices, GlobalTopologicalBodyIsRefusedForWhatIsNeitherBodyNorShape) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto point = part.Point({0, 0, 0});
  // One variable serves both refused calls and is checked after them, which shows that a refusal
  // leaves the output null.
  QORBody_var body;
  EXPECT_EQ(QORKivaInternalServices::GetGlobalTopologicalBody(point.Spec(), body), E_INVALIDARG);
  EXPECT_EQ(QORKivaInternalServices::GetGlobalTopologicalBody(QORISpecObject_var(), body), E_INVALIDARG);
  EXPECT_FALSE(body);
}

TEST(InternalPartServices, GlobalTopologicalBodyOfABodyIsTheResultOfItsLastShape) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  part.Update();
  // The pocket must have a result here. Otherwise the pointer comparison below could pass with
  // null on both sides.
  ASSERT_TRUE(pocket.Result());
  QORBody_var body;
  EXPECT_EQ(QORKivaInternalServices::GetGlobalTopologicalBody(part.MainBody(), body), S_OK);
  // The pointers are compared, so the service has to hand out the very body that the pocket holds
  // and not an equal copy.
  EXPECT_EQ(body.Get(), pocket.Result().Get());
  // Asked for the pad itself, the service gives the pad's own result, from before the pocket was
  // cut, and not the final shape of the body.
  QORBody_var padBody;
  EXPECT_EQ(QORKivaInternalServices::GetGlobalTopologicalBody(pad.Spec(), padBody), S_OK);
  EXPECT_EQ(padBody.Get(), pad.Result().Get());
}

TEST(InternalPartServices, ExportsOfAHybridBodyAreItsShownShapesOnce) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto point = part.Point({0, 0, 0});
  const auto line = part.Line({0, 0, 0}, {10, 0, 0});
  part.Update();

  QORListValQORBaseUnknown_var exports;
  // The point is put in the list beforehand to show that the service adds to a list already in
  // use: the point keeps position 1 and the line comes after it. Positions count from 1, and 0
  // means not found.
  exports.Append(point.Spec());
  QORKivaInternalServices::AddExportsForHybridBody(part.MainBody(), exports);
  EXPECT_EQ(exports.Locate(point.Spec()), 1);
  EXPECT_GT(exports.Locate(line.Spec()), 1);
  EXPECT_EQ(exports.Locate(pad.Spec()), 0) << "a solid is no export";
  for (const auto& item : exports)
    EXPECT_EQ(exports.Locate(item), exports.Locate(item, exports.Locate(item))) << "once";
}

TEST(InternalPartServices, APartBecomesTheOneShapeRepresentationOfItsProduct) {
  Workbench::Part part;
  const QORBaseUnknown_var partObject = part.PartFeature();
  const auto product = QORZvrGetProductsFromPart(As<QORIPrtPart>(part.PartFeature()));
  ASSERT_TRUE(product);
  // Removes what the product already has, so that the check below starts from none. The list is
  // new in each pass and the first name is taken, at index 1, until the product reports no more.
  while (true) {
    QORListValQORUnicodeString names;
    product->ListShapeRepresentations(names, 1);
    if (names.IsEmpty()) break;
    product->RemoveShapeRepresentation(names[1], 1);
  }
  EXPECT_EQ(QORKivaInternalServices::CheckShapeRepOnPart(partObject), E_FAIL);

  ASSERT_EQ(QORKivaInternalServices::AddAShapeRep(partObject), S_OK);
  QORListValQORUnicodeString names;
  product->ListShapeRepresentations(names, 1);
  EXPECT_EQ(names.Size(), 1);
  EXPECT_EQ(QORKivaInternalServices::CheckShapeRepOnPart(partObject), S_OK);
  // Adding again succeeds but does not pile up: the count read afterwards is still 1.
  ASSERT_EQ(QORKivaInternalServices::AddAShapeRep(partObject), S_OK);
  // The list is emptied before it is used again, so that names from the first reading cannot be
  // counted with those of the second.
  names.RemoveAll();
  product->ListShapeRepresentations(names, 1);
  EXPECT_EQ(names.Size(), 1) << "the earlier representation was replaced";

  EXPECT_EQ(QORKivaInternalServices::AddAShapeRep(part.MainBody()), E_FAIL);
  EXPECT_EQ(QORKivaInternalServices::AddAShapeRep(QORBaseUnknown_var()), E_FAIL);
  // The two services differ for an object that is not a part: adding fails, while the check
  // answers S_OK. S_OK from the check is thus no proof that a representation exists.
  EXPECT_EQ(QORKivaInternalServices::CheckShapeRepOnPart(part.MainBody()), S_OK);
}

namespace {

/// A part whose pad points, through attributes of its own and through links, at features of another part
/// and of a feature catalog.
class CleanExternalLinks : public ::testing::Test {
 protected:
  // The assertions return from this helper and not from the calling test, so a failed addition is
  // reported but the test goes on.
  static void Add(const QORISpecObject_var& feature, const char* name, bool list = false) {
    if (list)
      ASSERT_EQ(feature->AddAttribute(name, QORAttr::List, QORAttr::Specobject, QORAttr::In), S_OK);
    else
      ASSERT_EQ(feature->AddAttribute(name, QORAttr::Specobject, QORAttr::In), S_OK);
  }
  static QORISpecAttrAccess_var Access(const Workbench::Feature& feature) {
    return As<QORISpecAttrAccess>(feature.Spec());
  }
  static QORISpecAttrKey_var Key(const Workbench::Feature& feature, const char* name) {
    return Access(feature)->GetAttrKey(name);
  }
  // An index of 0 reads a single value; elements of a list are read from 1 upwards.
  static QORISpecObject_var At(const Workbench::Feature& feature, const char* name, int index = 0) {
    return Access(feature)->GetSpecObject(Key(feature, name), index);
  }
  // Makes a catalog document with one feature in it. When an assertion fails here, the test body
  // is skipped but TearDown still runs.
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORfct", catalog), S_OK);
    auto* features = dynamic_cast<QORFeatCont*>(catalog->Container("QORFeatCont").Get());
    ASSERT_TRUE(features);
    catalogued = QORISpecObject_var(features->CreateFeature(QORLateType::Intern("TestHolder")).Get());
  }
  void TearDown() override { QORDocumentServices::Close(catalog); }

  // Members are initialised in the order of their declaration, so both parts must stand before the
  // features built in them.
  Workbench::Part part, other;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature point = part.Point({0, 0, 0});
  Workbench::Feature outside = other.Point({1, 2, 3});
  Workbench::Feature outsideLine = other.Line({0, 0, 0}, {10, 0, 0});
  QORDocument_var catalog;
  QORISpecObject_var catalogued;
};

}  // namespace

TEST_F(CleanExternalLinks, ValuesOfOtherDocumentsAreCutAndTheRestKept) {
  Add(pad.Spec(), "Single");
  Add(pad.Spec(), "Many", true);
  Add(pad.Spec(), "FromCatalog");
  // "PrdInput" is declared just like "Single" and gets the same outside point, yet one is kept and
  // the other cut. What sets them apart is the attribute's name.
  Add(pad.Spec(), "PrdInput");
  const auto access = Access(pad);
  ASSERT_EQ(access->SetSpecObject(Key(pad, "Single"), outside.Spec().Get()), S_OK);
  // Each value is appended: the outside point, the part's own point, the outside line and a
  // start-up. Cleaning removes the first and third, so the own point moves from index 2 to 1 and
  // the start-up from 4 to 2.
  for (const auto& value : {outside.Spec(), point.Spec(), outsideLine.Spec(), outside.Spec()->GetStartUp()})
    ASSERT_EQ(access->SetSpecObject(Key(pad, "Many"), value.Get()), S_OK);
  ASSERT_EQ(access->SetSpecObject(Key(pad, "FromCatalog"), catalogued.Get()), S_OK);
  ASSERT_EQ(access->SetSpecObject(Key(pad, "PrdInput"), outside.Spec().Get()), S_OK);

  EXPECT_EQ(QORKivaInternalServices::CleanExternalLinks(part.PartFeature()), S_OK);
  EXPECT_FALSE(access->TestAttributeValue(Key(pad, "Single")));
  ASSERT_EQ(access->GetListSize(Key(pad, "Many")), 2) << "the part's own point and a start-up stay";
  EXPECT_TRUE(At(pad, "Many", 1) == point.Spec());
  EXPECT_TRUE(At(pad, "Many", 2) == outside.Spec()->GetStartUp());
  EXPECT_TRUE(At(pad, "FromCatalog") == catalogued) << "catalog features are everyone's";
  EXPECT_TRUE(At(pad, "PrdInput") == outside.Spec()) << "an input taken from outside on purpose";

  EXPECT_EQ(QORKivaInternalServices::CleanExternalLinks(QORISpecObject_var()), E_FAIL);
}

TEST_F(CleanExternalLinks, ALinkIsCutWhereItLeavesTheDocument) {
  // The pad takes its value from an attribute of the point, which holds the other part's point, and from an
  // attribute of the other part's line.
  Add(point.Spec(), "Carry");
  Add(pad.Spec(), "ThroughPoint");
  Add(outsideLine.Spec(), "Carry");
  Add(pad.Spec(), "ThroughLine");
  ASSERT_EQ(Access(point)->SetSpecObject(Key(point, "Carry"), outside.Spec().Get()), S_OK);
  ASSERT_EQ(Access(pad)->SetLinkedAttribute(Key(pad, "ThroughPoint"), point.Spec()->GetAttribute("Carry").Get()), S_OK);
  ASSERT_EQ(Access(outsideLine)->SetSpecObject(Key(outsideLine, "Carry"), outside.Spec().Get()), S_OK);
  ASSERT_EQ(Access(pad)->SetLinkedAttribute(Key(pad, "ThroughLine"), outsideLine.Spec()->GetAttribute("Carry").Get()),
            S_OK);
  // Before cleaning, both attributes of the pad read as the same outside point. The two chains
  // differ in where they cross the border: the first at the point's "Carry", the second at the
  // pad's own link.
  ASSERT_TRUE(At(pad, "ThroughPoint") == outside.Spec());
  ASSERT_TRUE(At(pad, "ThroughLine") == outside.Spec());

  EXPECT_EQ(QORKivaInternalServices::CleanExternalLinks(part.PartFeature()), S_OK);
  EXPECT_FALSE(Access(point)->TestAttributeValue(Key(point, "Carry"))) << "cut where the point holds it";
  EXPECT_TRUE(Access(pad)->GetLinkedAttribute(Key(pad, "ThroughPoint"))) << "the link inside the part stays";
  // Here the link itself leads out of the part, so the pad loses it. The attribute it pointed at
  // belongs to the other part and keeps its value, as the next check shows.
  EXPECT_FALSE(Access(pad)->TestAttributeValue(Key(pad, "ThroughLine"))) << "cut where it leaves the part";
  EXPECT_TRUE(At(outsideLine, "Carry") == outside.Spec()) << "the other part is left as it is";
}
