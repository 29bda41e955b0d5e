// The dump of a feature container: one line per feature, its number, name, type, super type and father.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

using QORTestSupport::TraceLog;

constexpr const char* kRule = "----------- DUMP Feature Container -----------------";

TEST(FeatureContainerDump, NumbersOfOneTwoOrThreeDigitsAreFollowedByThreeTwoOrNoBlanks) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORfct", document), S_OK);
  auto* container = dynamic_cast<QORFeatCont*>(document->Container("QORFeatCont").Get());
  QORLateType::Declare("DumpedThing", "QORSpecObject");
  // The numbers have one, two and three digits, one for each width the dump pads differently.
  for (std::int32_t number : {7, 42, 123}) {
    const auto feature = container->CreateFeature(QORLateType::Find("DumpedThing"), number);
    feature->SetName(QORUnicodeString(std::string_view("F" + std::to_string(number))));
  }
  // The log has to exist before the dump to capture it, and it is created after the features so
  // that it holds little else.
  TraceLog log;
  As<QORIDump>(document->Container("QORFeatCont"))->Dump(0);
  const std::string& text = log.Text();
  // The semicolon lands in the same column for one and two digits: #7 with three blanks and #42
  // with two both take five characters. #123 gets no blank and takes four, so its semicolon stands
  // one column earlier.
  EXPECT_NE(text.find("   #7   ; name = F7; type = DumpedThing; s-type = QORSpecObject\n"), std::string::npos) << text;
  EXPECT_NE(text.find("   #42  ; name = F42; type = DumpedThing; s-type = QORSpecObject\n"), std::string::npos) << text;
  EXPECT_NE(text.find("   #123; name = F123; type = DumpedThing; s-type = QORSpecObject\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("father"), std::string::npos) << "no father, no father field";
  // Opened and closed by the rule, between empty lines.
  EXPECT_EQ(text.find(std::string(kRule)), text.find("+ ") + 2) << text;
  // The first newline ends the closing rule and the other two make the empty lines after it.
  EXPECT_NE(text.rfind(std::string("- ") + kRule + "\n\n\n"), std::string::npos) << text;
  // The blank after #7 keeps the search from stopping at a longer number that begins with 7.
  EXPECT_LT(text.find("#7 "), text.find("#42")) << "in member order";
  QORDocumentServices::Close(document);
}

TEST(FeatureContainerDump, AFeatureOfAPartNamesItsFatherByNumber) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  TraceLog log;
  As<QORIDump>(part.Document()->Container("QORPrtCont"))->Dump(0);
  const auto father = pad.Spec()->GetFather();
  ASSERT_TRUE(father);
  // The numbers are looked up and not written into the test, since they depend on what the part
  // already contains.
  const std::string padNumber = std::to_string(QORZvlGNServices::GetDiezele(pad.Spec()));
  const std::string fatherNumber = std::to_string(QORZvlGNServices::GetDiezele(father));
  const std::size_t line = log.Text().find("   #" + padNumber);
  ASSERT_NE(line, std::string::npos) << log.Text();
  // The text is cut from the start of the pad's line up to its newline, so the checks below cannot
  // match another feature's line.
  const std::string padLine = log.Text().substr(line, log.Text().find('\n', line) - line);
  EXPECT_NE(padLine.find("; name = " + pad.Name()), std::string::npos) << padLine;
  // The text before the father's number is 12 characters long. For a father numbered 35 the last
  // 14 characters are compared, which also shows that this field ends the line.
  EXPECT_EQ(padLine.substr(padLine.size() - fatherNumber.size() - 12), "; father = #" + fatherNumber) << padLine;
}

}  // namespace
