// The attribute dumps, on attributes added to the features of a padded box: values by kind, technological
// values with the number of the geometry they name, lists five to a line, links between attributes, and the
// attributes of a feature sorted by quality.

#include <gtest/gtest.h>

#include <map>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrTechno.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Features/WbNames.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using DumpTesting::Capture;
using Dump = QORZvrBrepDump;

namespace {

/// The texts of technological values, which the application gives and the host keeps as numbers: a pad
/// answers the text that this table holds for the number of the attribute.
class PadTechnoTexts : public QORISpecAttrTechno {
  QOR_CLASS(PadTechnoTexts);

 public:
  static std::map<std::int64_t, std::wstring>& Texts() {
    static std::map<std::int64_t, std::wstring> texts;
    return texts;
  }
  HRESULT GetTechnoValue(const QORISpecAttrKey_var& key, int index, QORUnicodeString& text) override {
    const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
    const auto found = Texts().find(access->GetInteger(key, index));
    if (found == Texts().end()) return E_FAIL;
    text = QORUnicodeString(found->second);
    return S_OK;
  }
};

class AttributeDumps : public testing::Test {
 protected:
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORISpecObject_var feature;
  QORISpecAttrAccess_var access;

  void SetUp() override {
    part.Update();
    feature = pad.Spec();
    access = As<QORISpecAttrAccess>(feature);
  }

  static std::string Identity(const QORISpecObject_var& of) {
    return of->GetName().ConvertToChar() + " (#" + std::to_string(QORMfBRepServices::GetDiezele(of)) + ",$" +
           std::to_string(of->GetUniqueIdentifier()) + ")";
  }
  std::string Head(const char* name) const { return std::string(" ") + name + " [ of " + Identity(feature) + "]"; }

  QORISpecAttrKey_var Add(const char* name, int kind, int quality = QORAttr::Neutral) {
    EXPECT_EQ(feature->AddAttribute(name, kind, quality), S_OK);
    return access->GetAttrKey(name);
  }
  QORISpecAttrKey_var AddList(const char* name, int kind) {
    EXPECT_EQ(feature->AddAttribute(name, QORAttr::List, kind, QORAttr::Neutral), S_OK);
    return access->GetAttrKey(name);
  }
  std::string DumpOf(const QORISpecAttrKey_var& key) const {
    return Capture([&] { Dump::DumpAttr(key.Get(), feature); });
  }
};

}  // namespace

QOR_REGISTER(PadTechnoTexts).Kind(4).Extends(Workbench::kPadType).Answers<QORISpecAttrTechno>();

TEST_F(AttributeDumps, SingleValuesAreLabelledByKind) {
  const auto flag = Add("Flag", QORAttr::Boolean);
  access->SetBoolean(flag, 1);
  EXPECT_EQ(DumpOf(flag), Head("Flag") + " -value-> : [Int]  TRUE  \n");
  const auto count = Add("Count", QORAttr::Integer);
  access->SetInteger(count, 7);
  EXPECT_EQ(DumpOf(count), Head("Count") + " -value-> : [Int] 7\n");
  const auto label = Add("Label", QORAttr::String);
  access->SetString(label, QORUnicodeString("top"));
  EXPECT_EQ(DumpOf(label), Head("Label") + " -value-> : [Str] top\n");
  const auto ratio = Add("Ratio", QORAttr::Double);
  access->SetDouble(ratio, 2.5);
  EXPECT_EQ(DumpOf(ratio), Head("Ratio") + " -value-> : [Dbl] 2.5\n");
  const auto link = Add("Part", QORAttr::Specobject);
  access->SetSpecObject(link, part.PartFeature().Get());
  EXPECT_EQ(DumpOf(link), Head("Part") + " -value-> : [Spec] " + Identity(part.PartFeature()) + "\n");
  const auto unset = Add("Unset", QORAttr::Integer);
  EXPECT_EQ(DumpOf(unset), Head("Unset") + ". *** Not Valuated ***\n");
}

TEST_F(AttributeDumps, ATechnologicalValueNamesTheGeometryItsCodeHolds) {
  // Two letters a byte, from 'A': 9 then the number 1234 (0x04D2) low byte first.
  struct Case {
    const wchar_t* text;
    const char* dumped;
  };
  const Case cases[] = {
      {L"Face!Geometry:AJNCAEAAAA!Edge", "Face!Geometry:[#1234]!Edge"},
      {L"Face!Geometry:AJPPPPPPPP!", "Face!Geometry:[#-1]!"},
      {L"Face!Geometry:AJNCAEAAAAB!Edge", "Face!Geometry:[#1234]!Edge"},  // an odd last letter is left
      {L"Face!Geometry:QJNCAEAAAA!Edge", "Face!Geometry:[#1234]!Edge"},   // bytes wrap at 256
      {L"Face!Geometry:ABNCAEAAAA!Edge", "Face!Geometry:[#]!Edge"},       // not a number's code
      {L"Face!Geometry:AJNC!Edge", "Face!Geometry:[#]!Edge"},             // too short to hold one
      {L"Face!Geometry:AJNCAEAAAAAA!Edge", "Face!Geometry:AJNCAEAAAAAA!Edge"},
      {L"Face!Geometry:!Edge", "Face!Geometry:!Edge"},
      {L"Face!Geometry:AJNCAEAAAA", "Face!Geometry:AJNCAEAAAA"},
      {L"Face", "Face"},
  };
  std::int64_t number = 0;
  for (const Case& item : cases) {
    PadTechnoTexts::Texts()[++number] = item.text;
    const std::string name = "Techno" + std::to_string(number);
    const auto key = Add(name.c_str(), QORAttr::Techno);
    ASSERT_EQ(access->SetInteger(key, number), S_OK);
    EXPECT_EQ(DumpOf(key), Head(name.c_str()) + " -value-> : [Techno] " + item.dumped + "\n") << item.dumped;
  }
  const auto unknown = Add("TechnoUnknown", QORAttr::Techno);
  access->SetInteger(unknown, 0);
  EXPECT_EQ(DumpOf(unknown), Head("TechnoUnknown") + " -value-> : [Techno]  *** KO ***\n");
  // A feature that gives no technological text.
  const QORISpecObject_var partFeature = part.PartFeature();
  ASSERT_EQ(partFeature->AddAttribute("Techno", QORAttr::Techno, QORAttr::Neutral), S_OK);
  const auto partAccess = As<QORISpecAttrAccess>(partFeature);
  const auto onPart = partAccess->GetAttrKey("Techno");
  partAccess->SetInteger(onPart, 1);
  const std::string dumped = Capture([&] { Dump::DumpAttr(onPart.Get(), partFeature); });
  EXPECT_NE(dumped.find(" -value-> : [Techno]  *** Error ***\n"), std::string::npos) << dumped;
}

TEST_F(AttributeDumps, NullInputsWriteWarnings) {
  EXPECT_EQ(Capture([&] { Dump::DumpAttr(nullptr, feature); }), " *** WARNING *** QORISpecAttrKey Key NULL \n");
  const auto flag = Add("Flag", QORAttr::Boolean);
  EXPECT_EQ(Capture([&] { Dump::DumpAttr(flag.Get(), QORISpecObject_var()); }),
            " *** WARNING *** QORISpecAttrAccess_var Obj NULL \n");
  EXPECT_EQ(Capture([] { Dump::DumpAttr(QORISpecAttribute_var()); }), " *** Null Pointer *** \n");
}

TEST_F(AttributeDumps, ListsPutFiveElementsOnALine) {
  const auto numbers = AddList("Numbers", QORAttr::Integer);
  for (int value = 1; value <= 12; ++value) access->SetInteger(numbers, value, 0);
  EXPECT_EQ(DumpOf(numbers), Head("Numbers") +
                                 " -value-> : [ListInt] \n"
                                 "[{1} , {2} , {3} , {4} , {5}\n"
                                 "{6} , {7} , {8} , {9} , {10}\n"
                                 "{11} , {12}]\n");
  const auto empty = AddList("Empty", QORAttr::Integer);
  access->SetListOfIntegers(empty, QORRawCollint());
  EXPECT_EQ(DumpOf(empty), Head("Empty") + " -value-> : [List[*** Empty List ***]\n");
  const auto flags = AddList("Flags", QORAttr::Boolean);
  access->SetBoolean(flags, 1, 0);
  EXPECT_EQ(DumpOf(flags), Head("Flags") + " -value-> : [List\n");
}

TEST_F(AttributeDumps, LinksAreFollowedToTheirFinalAttribute) {
  const QORISpecObject_var other = part.Pad(Workbench::Rectangle(10, 10), 5).Spec();
  const QORISpecAttrAccess_var otherAccess = As<QORISpecAttrAccess>(other);
  ASSERT_EQ(other->AddAttribute("Source", QORAttr::Specobject, QORAttr::Neutral), S_OK);
  ASSERT_EQ(other->AddAttribute("Relay", QORAttr::Specobject, QORAttr::Neutral), S_OK);
  ASSERT_EQ(otherAccess->SetSpecObject(otherAccess->GetAttrKey("Source"), part.PartFeature().Get()), S_OK);
  ASSERT_EQ(otherAccess->SetLinkedAttribute(otherAccess->GetAttrKey("Relay"), other->GetAttribute("Source").Get()),
            S_OK);

  const auto direct = Add("Direct", QORAttr::Specobject);
  ASSERT_EQ(access->SetLinkedAttribute(direct, other->GetAttribute("Source").Get()), S_OK);
  // The new pad is not built yet, so neither is what it links to.
  EXPECT_EQ(DumpOf(direct), Head("Direct") + "<NotUpdated> -link-> Source [" + Identity(other) + "]\n");

  const auto chained = Add("Chained", QORAttr::Specobject);
  ASSERT_EQ(access->SetLinkedAttribute(chained, other->GetAttribute("Relay").Get()), S_OK);
  const std::string chain = " -link-> Relay [" + Identity(other) + "] ---> Source [" + Identity(other) + "]";
  const std::string value = " -value-> : [Spec] " + Identity(part.PartFeature()) + "\n";
  EXPECT_EQ(DumpOf(chained), Head("Chained") + "<NotUpdated>" + chain + "<NotUpdated>" + value);
  part.Update();
  EXPECT_EQ(DumpOf(chained), Head("Chained") + chain + value);
}

TEST_F(AttributeDumps, FeatureAttributesAreSortedByQuality) {
  const auto input = Add("ZInput", QORAttr::Integer, QORAttr::In);
  access->SetInteger(input, 1);
  Add("ZPending", QORAttr::Integer, QORAttr::Out);
  const std::string text = Capture([&] { Dump::DumpFeatureAttributes(feature, 0); });
  EXPECT_EQ(text.find(Identity(feature) + "\n"), 0u) << text;
  const size_t in = text.find(". --- Attributs IN -----------------------------\n");
  const size_t notValued = text.find(". --- Attributs NOT VALUED -----------------------------\n");
  ASSERT_NE(in, std::string::npos) << text;
  ASSERT_NE(notValued, std::string::npos) << text;
  EXPECT_LT(in, notValued);
  EXPECT_NE(text.find(Head("ZInput") + " -value-> : [Int] 1\n", in), std::string::npos) << text;
  EXPECT_NE(text.find(". OUT   ZPending\n", notValued), std::string::npos) << text;
  EXPECT_EQ(text.find("ZInput", notValued), std::string::npos) << text;
}

TEST_F(AttributeDumps, ShapeModeListsThePlugsAndTheOtherLinksToShapeBodies) {
  const std::string plugs = Capture([&] { Dump::DumpFeatureAttributes(feature, 1); });
  EXPECT_EQ(plugs.find("--- Attributs IN -----------------------------"), std::string::npos) << plugs;
  EXPECT_EQ(plugs.rfind(". --- Attributs IN_OUT -----------------------------\n", 0), 0u) << plugs;
  EXPECT_NE(plugs.find("\n. Attributs OUT :\n ResultOUT [ of "), std::string::npos) << plugs;
  EXPECT_EQ(plugs.find("Other Attributs"), std::string::npos) << plugs;

  // A shape feature's body answers as one: an input linked to it is listed apart from the plugs.
  QORISpecObject_var shapeBody;
  for (const QORISpecObject_var& candidate : {feature, feature->GetFather()})
    if (As<QORIShapeFeatureBody>(candidate)) shapeBody = candidate;
  ASSERT_TRUE(shapeBody);
  const auto link = Add("ZBody", QORAttr::Specobject, QORAttr::In);
  access->SetSpecObject(link, shapeBody.Get());
  const std::string linked = Capture([&] { Dump::DumpFeatureAttributes(feature, 1); });
  const size_t section =
      linked.find(". --- Other Attributs (sp_in or sp_out linked to ShapeFeature) ---------------------------------\n");
  ASSERT_NE(section, std::string::npos) << linked;
  EXPECT_NE(linked.find(Head("ZBody"), section), std::string::npos) << linked;
}
