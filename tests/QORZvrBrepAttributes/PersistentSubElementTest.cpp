// The attributes of a persistent sub-element, asked of the faces of a real pad: added, read one by one and
// all together, changed, listed for the feature that stores them, removed one by one or all at once, and
// kept through saving and opening the part.

#include <gtest/gtest.h>

#include <sstream>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Modeler/BRepAccess/QORIPersistentSubElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPersistentSubElementAdapter.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

namespace {

using Names = std::unique_ptr<QORListValQORUnicodeString>;
using Values = std::unique_ptr<QORListValQORBaseUnknown_var>;

// Both points lie well inside one face of the 100 x 50 x 20 pad: z = 20 is its top, x = 0 one of
// its sides. A point on an edge would touch two faces and leave the choice between them open.
const QORMathPoint kTop{10, 10, 20};
const QORMathPoint kSide{0, 25, 10};

QORIKnqParmFactory_var Volatile() { return QORParmDictionary::GetVolatileFactory(); }
QORIKnqParm_var Text(const char* value) { return Volatile()->CreateString(L"", QORUnicodeString(value)); }
QORIKnqParm_var Integer(std::int64_t value) { return Volatile()->CreateInteger(L"", value); }

// A null list gives an empty vector, so a call that failed and left no list reads the same as a
// list without names.
std::vector<std::string> Plain(const QORListValQORUnicodeString* names) {
  std::vector<std::string> plain;
  if (names)
    for (const QORUnicodeString& name : *names) plain.push_back(name.ConvertToChar());
  return plain;
}

/// "name=value" for each attribute.
std::vector<std::string> Shown(const Names& names, const Values& values) {
  std::vector<std::string> shown;
  // Positions in these lists start at 1. The loop ends with the shorter list, so a name without a
  // value shows up as a missing entry and not as a read past the end.
  for (int position = 1; names && values && position <= names->Size() && position <= values->Size(); ++position)
    shown.push_back((*names)[position].ConvertToChar() + "=" +
                    As<QORIKnqParm>((*values)[position])->Show().ConvertToChar());
  return shown;
}

class SubElementsOfAPad : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pad must be updated before a test starts, because Face looks for its faces by a point on
    // the built result.
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
  }
  QORIPersistentSubElement_var Face(const QORMathPoint& point) {
    // Scope and cell are looked up again at each call, so the same point can be asked after a
    // rebuild or after the part was reopened.
    QORBrpScope* scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
    return As<QORIPersistentSubElement>(QORBRepDecode(As<QORCell>(pad.FaceAt(point).cell), scope));
  }
  int AttributeFeatures() {
    int count = 0;
    // Only B-rep features that carry the property are counted, so other B-rep features under the
    // pad do not disturb the number.
    for (const QORISpecObject_var& brep : As<QORIDescendants>(pad.Spec())->GetAllChildren("QORIMfBRep"))
      if (As<QORIProperty>(brep)->HasProperty("FeatureForAttributes")) ++count;
    return count;
  }
  std::vector<std::string> NamesOf(const QORMathPoint& point) {
    // The list starts out null because the call refuses an output that already holds one. Its
    // result is not checked: a face without attributes simply gives no names.
    Names names;
    Face(point)->GetListAttributesName(names);
    return Plain(names.get());
  }
  std::vector<std::string> AttributesOf(const QORMathPoint& point) {
    Names names;
    Values values;
    Face(point)->GetAttributes(names, values);
    return Shown(names, values);
  }

  Workbench::Part part;
  Workbench::Feature pad;
};

}  // namespace

TEST_F(SubElementsOfAPad, AddedAttributesAreReadBackOneByOneAndTogether) {
  const auto top = Face(kTop);
  ASSERT_TRUE(top) << "a face access answers for its persistent sub-element";
  // Without attributes the call fails and leaves the output null, instead of handing back an empty
  // list.
  Names none;
  EXPECT_EQ(top->GetListAttributesName(none), E_FAIL);
  EXPECT_FALSE(none);

  ASSERT_EQ(top->AddAttribute(L"Material", Text("Steel")), S_OK);
  ASSERT_EQ(top->AddAttribute(L"Count", Integer(3)), S_OK);
  EXPECT_EQ(AttributeFeatures(), 1) << "one attribute feature for the face, under the pad";
  // Adding Count again with 4 replaces the 3 and keeps its place, so the names stay in the order
  // of their first adding: Material, then Count.
  ASSERT_EQ(top->AddAttribute(L"Count", Integer(4)), S_OK) << "an existing name changes its value";
  EXPECT_EQ(AttributesOf(kTop), (std::vector<std::string>{"Material=Steel", "Count=4"}));
  EXPECT_EQ(NamesOf(kTop), (std::vector<std::string>{"Material", "Count"}));
  EXPECT_TRUE(NamesOf(kSide).empty()) << "the side face shows none";

  QORIKnqParm_var value;
  ASSERT_EQ(top->GetAttributeValue(L"Material", value), S_OK);
  EXPECT_EQ(value->Show().ConvertToChar(), "Steel");
  // The variable still holds Steel from the call before. The refusal comes before anything is
  // written, so the old value stays readable.
  EXPECT_EQ(top->GetAttributeValue(L"Count", value), E_INVALIDARG) << "the output already holds a parameter";
  EXPECT_EQ(value->Show().ConvertToChar(), "Steel");
  // A fresh variable is needed here: with the filled one, the refusal could come from the output
  // and not from the name.
  QORIKnqParm_var missing;
  EXPECT_EQ(top->GetAttributeValue(L"Finish", missing), E_FAIL);
  EXPECT_EQ(top->GetAttributeValue(L"", missing), E_INVALIDARG);

  // This list has no entries but is not null, and that is enough for a refusal: the pointer
  // counts, not the size.
  Names full(new QORListValQORUnicodeString);
  Values values;
  // The recorder has to exist before the two refused calls, as it is asked afterwards for the
  // crumbs they leave.
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(top->GetListAttributesName(full), E_INVALIDARG);
  EXPECT_EQ(top->GetAttributes(full, values), E_INVALIDARG);
  EXPECT_TRUE(crumbs.Has(200, "QORZvrPersistentSubElementAdapter::GetListAttributesName"));
  EXPECT_TRUE(crumbs.Has(300, "QORZvrPersistentSubElementAdapter::GetAttributes"));
}

TEST_F(SubElementsOfAPad, ValuesChangeOnlyForNamesTheSubElementShows) {
  const auto top = Face(kTop);
  QORListValQORUnicodeString names{L"Material", L"Finish"};
  QORListValQORBaseUnknown_var values{Text("Steel"), Text("Matt")};
  // One value against the two names above gives the mismatch of lengths that SetAttributes must
  // refuse.
  QORListValQORBaseUnknown_var one{Text("Steel")};
  QORListValQORUnicodeString empty;
  EXPECT_EQ(top->SetAttributes(&names, &one), E_INVALIDARG);
  EXPECT_EQ(top->SetAttributes(&empty, &one), E_INVALIDARG);
  EXPECT_EQ(top->SetAttributes(nullptr, &values), E_INVALIDARG);
  EXPECT_EQ(top->SetAttributeValue(L"Material", Text("Brass")), E_FAIL) << "nothing holds it yet";
  EXPECT_EQ(AttributeFeatures(), 0) << "and nothing is made for it";
  EXPECT_EQ(top->SetAttributeValue(L"Material", QORIKnqParm_var()), E_INVALIDARG);

  // Unlike SetAttributeValue, this call creates names that the face does not have yet: Material
  // and Finish both appear without an AddAttribute.
  ASSERT_EQ(top->SetAttributes(&names, &values), S_OK);
  ASSERT_EQ(top->SetAttributeValue(L"Material", Text("Brass")), S_OK);
  EXPECT_EQ(AttributesOf(kTop), (std::vector<std::string>{"Material=Brass", "Finish=Matt"}));
  EXPECT_EQ(top->SetAttributeValue(L"Weight", Text("2")), E_FAIL);
}

TEST_F(SubElementsOfAPad, TheFeatureThatStoresTheAttributesListsThemDirectly) {
  const auto top = Face(kTop);
  ASSERT_EQ(top->AddAttribute(L"Material", Text("Steel")), S_OK);
  ASSERT_EQ(top->AddAttribute(L"Count", Integer(3)), S_OK);

  Names names;
  // The pad is passed, although the names are kept by the attribute feature below it.
  ASSERT_EQ(top->GetListOfDirectAttributesName(pad.Spec(), names), S_OK);
  EXPECT_EQ(Plain(names.get()), (std::vector<std::string>{"Material", "Count"}));
  Values values;
  Names again;
  ASSERT_EQ(top->GetDirectAttributes(pad.Spec(), again, values), S_OK);
  EXPECT_EQ(Shown(again, values), (std::vector<std::string>{"Material=Steel", "Count=3"}));

  Names sideNames;
  // The top face has its attributes under this same pad, yet the side face gets none of them: the
  // answer depends on the face as well as on the feature.
  EXPECT_EQ(Face(kSide)->GetListOfDirectAttributesName(pad.Spec(), sideNames), E_FAIL);
  EXPECT_FALSE(sideNames);
  Names sketchNames;
  EXPECT_EQ(top->GetListOfDirectAttributesName(QORISpecObject_var(), sketchNames), E_INVALIDARG);
  // Only the values output is filled beforehand, and one filled output is enough for the refusal.
  // Here it is also reset to null, whereas GetAttributeValue leaves a filled output as it was.
  Values held(new QORListValQORBaseUnknown_var);
  Names cleared;
  EXPECT_EQ(top->GetDirectAttributes(pad.Spec(), cleared, held), E_INVALIDARG);
  EXPECT_FALSE(held) << "both outputs are dropped";
}

TEST_F(SubElementsOfAPad, ANameListedWithoutValueLeavesNoDirectAttributes) {
  const auto top = Face(kTop);
  ASSERT_EQ(top->AddAttribute(L"Material", Text("Steel")), S_OK);
  for (const QORISpecObject_var& brep : As<QORIDescendants>(pad.Spec())->GetAllChildren("QORIMfBRep")) {
    const auto access = As<QORISpecAttrAccess>(brep);
    const QORISpecAttrKey_var key = access->GetAttrKey("ZNDMfAttributesList");
    ASSERT_TRUE(key);
    // The list is read, extended and written back under the same key. It then names Material and
    // Ghost, while a value exists for Material alone.
    QORListValQORUnicodeString listed = access->GetListOfStrings(key);
    listed.Append(L"Ghost");
    ASSERT_EQ(access->SetListOfStrings(key, listed), S_OK);
  }
  Names names;
  Values values;
  // One name without a value fails the whole call: Material is not returned by itself, and both
  // outputs stay null.
  EXPECT_EQ(top->GetDirectAttributes(pad.Spec(), names, values), E_FAIL) << "\"Ghost\" has no value";
  EXPECT_FALSE(names || values);
}

TEST_F(SubElementsOfAPad, RemovingTheLastNameTakesItsFeatureAlong) {
  const auto top = Face(kTop);
  ASSERT_EQ(top->AddAttribute(L"Material", Text("Steel")), S_OK);
  ASSERT_EQ(top->AddAttribute(L"Count", Integer(3)), S_OK);
  EXPECT_EQ(top->RemoveAttribute(L"Finish"), E_FAIL) << "found nowhere";
  EXPECT_EQ(top->RemoveAttribute(L""), E_INVALIDARG);
  ASSERT_EQ(top->RemoveAttribute(L"Material"), S_OK);
  EXPECT_EQ(NamesOf(kTop), (std::vector<std::string>{"Count"}));
  // Count is still stored there, so the feature has to stay until the next removal.
  EXPECT_EQ(AttributeFeatures(), 1);
  ASSERT_EQ(top->RemoveAttribute(L"Count"), S_OK);
  EXPECT_EQ(AttributeFeatures(), 0) << "a feature left without names goes";
  EXPECT_TRUE(NamesOf(kTop).empty());
}

TEST_F(SubElementsOfAPad, RemovingSeveralNamesOrAllGoesAlongTheFeaturesThatStoreThem) {
  const auto top = Face(kTop);
  QORListValQORUnicodeString empty;
  // A null list stands for all names, and is accepted only together with a null feature, as in the
  // last removal of this test.
  EXPECT_EQ(top->RemoveAttributes(nullptr, pad.Spec()), E_INVALIDARG) << "no feature may be given";
  // An empty list is an error and is not taken as a request to remove everything.
  EXPECT_EQ(top->RemoveAttributes(&empty, QORISpecObject_var()), E_INVALIDARG);

  ASSERT_EQ(top->AddAttribute(L"Material", Text("Steel")), S_OK);
  ASSERT_EQ(top->AddAttribute(L"Count", Integer(3)), S_OK);
  ASSERT_EQ(top->AddAttribute(L"Finish", Text("Matt")), S_OK);
  // Material exists and Weight does not. The call works through the names and reports the failure
  // without restoring what it removed, so a caller that gets E_FAIL may find the attributes
  // changed.
  QORListValQORUnicodeString some{L"Material", L"Weight"};
  EXPECT_EQ(top->RemoveAttributes(&some, QORISpecObject_var()), E_FAIL) << "Weight is found nowhere";
  EXPECT_EQ(NamesOf(kTop), (std::vector<std::string>{"Count", "Finish"})) << "Material went all the same";

  ASSERT_EQ(top->RemoveAttributes(nullptr, QORISpecObject_var()), S_OK);
  EXPECT_EQ(AttributeFeatures(), 0);
  EXPECT_TRUE(NamesOf(kTop).empty());
}

TEST_F(SubElementsOfAPad, AttributesSurviveSavingAndOpeningThePart) {
  ASSERT_EQ(Face(kTop)->AddAttribute(L"Material", Text("Steel")), S_OK);
  ASSERT_EQ(Face(kSide)->AddAttribute(L"Count", Integer(7)), S_OK);
  // The name is taken before the part is reopened, since the pad is then found again by it and the
  // old feature is given up.
  const std::string name = pad.Name();
  part.Reopen((QORTestSupport::TempDir("PersistentSubElement") / "Attributes.QORPart").string());
  pad = part.Find(name);

  EXPECT_EQ(AttributesOf(kTop), (std::vector<std::string>{"Material=Steel"}));
  EXPECT_EQ(AttributesOf(kSide), (std::vector<std::string>{"Count=7"}));
  pad.SetLength(30);
  part.Update();
  // The pad now ends at z = 30, so its top face is asked at that height. The old point at z = 20
  // would lie inside the solid.
  EXPECT_EQ(AttributesOf({10, 10, 30}), (std::vector<std::string>{"Material=Steel"})) << "and a rebuild after";
}

TEST_F(SubElementsOfAPad, TheDumpWritesEachAttributeWithItsPosition) {
  ASSERT_EQ(Face(kTop)->AddAttribute(L"Material", Text("Steel")), S_OK);
  std::ostringstream page;
  QORMfTrace::trace.SetOstream(&page, 0);
  As<QORZvrPersistentSubElementAdapter>(Face(kTop))->Dump(0);
  // The trace was given the address of a local stream, so it must let go of it before the test
  // ends and the stream is destroyed.
  QORMfTrace::trace.ResetOstream();
  EXPECT_NE(page.str().find("1 "), std::string::npos);
  EXPECT_NE(page.str().find("Material"), std::string::npos);

  QORIVisProperties_var properties;
  EXPECT_EQ(Face(kTop)->GetVisPropertiesAccess(properties), S_OK) << "a face access has visual properties";
  // The variable was filled by the call before, and a filled output is refused even though the
  // face is looked up anew.
  EXPECT_EQ(Face(kTop)->GetVisPropertiesAccess(properties), E_INVALIDARG);
}
