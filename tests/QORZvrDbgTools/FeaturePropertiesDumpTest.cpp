// The exported sections of the full feature dump: import options, a feature's properties and its public or
// private status.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecVisible.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using DumpTesting::Capture;
using Dump = QORZvrBrepDump;

namespace {

// Gives each test a freshly built part with one pad of 100 by 50 by 20. The update in SetUp runs
// before the test body, so the tests read an updated feature.
class FeatureSections : public testing::Test {
 protected:
  Workbench::Part part;
  // The initializer calls into part, so part has to stay declared above pad: members are
  // constructed in the order of their declaration.
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);

  void SetUp() override { part.Update(); }
  static std::string NameOf(const QORISpecObject_var& feature) {
    return QORMfFeatureServices::GetFeatureName(feature).ConvertToChar();
  }
};

}  // namespace

TEST(FeatureSectionsOptions, ImportOptionsAreNamedAndOthersNumbered) {
  // The named options are not contiguous: 3 lies between two named values and is still written as
  // a number, and so is a negative one.
  const std::pair<int, const char*> cases[] = {{0, "Associative"}, {1, "NotAssociative"}, {2, "Synchro"},
                                               {3, "3"},           {4, "Replace"},        {-7, "-7"}};
  for (const auto& [option, text] : cases)
    EXPECT_EQ(Capture([&] { Dump::DumpMfImportOption("mode", option); }), std::string("mode : ") + text) << option;
}

TEST_F(FeatureSections, PropertiesGoFiveOnTheFirstLineAndSixOnTheNextWithTheirValues) {
  const QORIProperty_var properties = As<QORIProperty>(pad.Spec());
  ASSERT_TRUE(properties);
  // Whatever properties the pad already has are removed first; otherwise the count of 12 and the
  // breaks between lines would shift.
  for (const auto& name : properties->ListProperties()) properties->RemoveProperty(name.c_str());
  properties->SetProperty("P01", QORPropertyValue{});
  properties->SetProperty("P02", QORPropertyValue{std::int64_t{42}});
  properties->SetProperty("P03", QORPropertyValue{2.5});
  properties->SetProperty("P04", QORPropertyValue{QORUnicodeString("text")});
  // The names are padded to two digits, 5 giving P05 and 11 giving P11, so sorting them gives the
  // order in which they are set.
  for (int index = 5; index <= 11; ++index)
    properties->SetProperty(("P" + std::string(index < 10 ? "0" : "") + std::to_string(index)).c_str(),
                            QORPropertyValue{std::int64_t{index}});
  // The twelfth property follows five on the first line and six on the second, so it stands alone
  // on a third. Its value is expected in words, not as raw bytes.
  properties->SetProperty("VPGlobal", QORPropertyValue{std::vector<std::uint8_t>{2, 0x09, 7}});

  const std::string text = Capture([&] { Dump::DumpFeatureProperties(pad.Spec(), 1); });
  const std::string expected =
      "\n. --- 12 Properties ---------------------------\n"
      "<P01 : *** NULL ***> <P02 : 42> <P03 : 2.5> <P04 : text> <P05 : 5> \n"
      "<P06 : 6> <P07 : 7> <P08 : 8> <P09 : 9> <P10 : 10> <P11 : 11> \n"
      "<VPGlobal : QORPickAttribut : Non Pickable QORShowAttribut : QORNoShowAttr Layer : 7 >\n";
  // Guards the subtraction below: with a shorter text the unsigned difference would wrap and
  // substr would throw instead of showing the text.
  ASSERT_GE(text.size(), expected.size()) << text;
  EXPECT_EQ(text.substr(text.size() - expected.size()), expected) << text;

  // Any other mode begins with the identity.
  const std::string withIdentity = Capture([&] { Dump::DumpFeatureProperties(pad.Spec(), 0); });
  EXPECT_EQ(withIdentity.find(pad.Spec()->GetName().ConvertToChar()), 0u) << withIdentity;
}

TEST_F(FeatureSections, ANullFeatureEndsInTheFailureForm) {
  // The null is reported inside the dump, as text: no exception reaches the test, and the error
  // line follows the null pointer mark directly.
  EXPECT_EQ(Capture([] { Dump::DumpFeatureProperties(QORISpecObject_var(), 0); }),
            "*** Null Pointer *** - *** ERROR ***  Dump Feature  (Catchee)\n\n");
}

TEST_F(FeatureSections, PublicStatusNamesTheFeatureAndItsFather) {
  const QORISpecObject_var feature = pad.Spec();
  const std::string text = Capture([&] { Dump::DumpFeaturePublicInfo(feature, 1); });
  const std::string head = "\n. --- Public / Private status ----------------------\n";
  EXPECT_EQ(text.find(head), 0u) << text;
  ASSERT_TRUE(As<QORISpecVisible>(feature));
  EXPECT_NE(text.find(". " + NameOf(feature) + " is a public feature\n"), std::string::npos) << text;
  EXPECT_NE(text.find(". public feature for its father : "), std::string::npos) << text;
  EXPECT_NE(text.find("privacy status of aggregated components of " + std::string(feature->GetName().ConvertToChar())),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(". private component : " + NameOf(feature) + "_ResultOUT"), std::string::npos) << text;
  // Mode 0 leaves out the privacy status of the aggregated components, which mode 1 writes.
  EXPECT_EQ(Capture([&] { Dump::DumpFeaturePublicInfo(feature, 0); }).find("privacy status"), std::string::npos);

  // Unlike the properties dump, this one writes no error for a null feature: the heading and an
  // empty line are the whole output.
  EXPECT_EQ(Capture([] { Dump::DumpFeaturePublicInfo(QORISpecObject_var(), 0); }), head + "\n");
}
