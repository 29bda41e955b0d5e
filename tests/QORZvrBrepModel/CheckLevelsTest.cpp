// The check word and its environment variables, read once a process: each test runs in a process of its own.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <string>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestTraceLog.h"

using Levels = QORMfBRepCheck;

namespace {

// Each mask is a single bit, so no two positions in the string of answers can stand for the same
// check.
constexpr std::uint32_t kMasks[] = {1, 2, 4, 8, 16};

/// The answers of Check for the masks 1, 2, 4, 8 and 16.
std::string Answers() {
  std::string answers;
  // One digit for each mask in the order of kMasks: "01100" means that masks 2 and 4 answered 1,
  // and masks 1, 8 and 16 answered 0.
  for (const std::uint32_t mask : kMasks) answers += std::to_string(Levels::Check(mask));
  return answers;
}

using QORTestSupport::TraceLog;

}  // namespace

TEST(CheckLevels, NoVariableActivatesNothingAndLeavesTheWordUnforced) {
  EXPECT_EQ(Answers(), "00000");
  EXPECT_EQ(Levels::GetCheck(), 0u);
  EXPECT_FALSE(Levels::QORMfCheck_NoThrowMM());
}

TEST(CheckLevels, LevelFourActivatesTheNamingAndCoherenceChecks) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfCheck", "4");
  // The order of the three readings matters. GetCheck takes the variable into the word as 7 = 1 +
  // 2 + 4, and Check answers differently from then on, so the first reading has to come before it.
  EXPECT_EQ(Answers(), "11100");
  EXPECT_EQ(Levels::GetCheck(), 7u);
  EXPECT_EQ(Answers(), "01100") << "the word now answers, and bit 1 is no level of it";
}

TEST(CheckLevels, LevelFiveAnswersEveryMaskUntilTheWordTakesItIn) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfCheck", "5");
  EXPECT_EQ(Answers(), "11111");
  EXPECT_EQ(Levels::GetCheck(), 15u);
  // Mask 16 answered 1 above, but the word is now 15 = 1 + 2 + 4 + 8 and does not hold it.
  EXPECT_EQ(Levels::Check(16), 0);
}

TEST(CheckLevels, AnUnknownOrLongerValueActivatesOnlyTheChecksThatAskWithBitOne) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfCheck", "11");
  EXPECT_EQ(Answers(), "10000");
  EXPECT_EQ(Levels::GetCheck(), 0u);
}

TEST(CheckLevels, ForcingAndClearingChangeOnlyTheirBits) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfCheck", "5");
  // The word is forced before anything reads the level, so the variable's 5 never becomes 15. Mask
  // 6 is 2 + 4, and clearing it takes away only the 2, which leaves 5 = 1 + 4.
  Levels::ForceCheck(6);
  Levels::RazCheck(6);
  EXPECT_EQ(Levels::GetCheck(), 5u) << "only the first level bit of the mask is cleared";
  EXPECT_EQ(Answers(), "00100");
  // Without a mask the level bits go and the 1 stays.
  Levels::RazCheck();
  EXPECT_EQ(Answers(), "00000") << "whatever the environment says";
  EXPECT_EQ(Levels::GetCheck(), 1u);
}

TEST(CheckLevels, NoThrowAcceptsAnyValueButTheWordOnlyOne) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfCheck_NoThrowMM", "yes");
  EXPECT_TRUE(Levels::QORMfCheck_NoThrowMM());
  EXPECT_EQ(Levels::GetCheck(), 0u);
}

TEST(CheckLevels, NoThrowOfOneForcesTheWord) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfCheck_NoThrowMM", "1");
  EXPECT_EQ(Levels::GetCheck(), 17u);
  // The word is 17 = 16 + 1, yet neither mask 1 nor mask 16 gets a yes from Check.
  EXPECT_EQ(Answers(), "00000");
  TraceLog log;
  Levels::DebugCheck();
  EXPECT_EQ(log.Text(), "*** Check ***+##Actif+##Actif\n");
}

TEST(CheckLevels, AtTheNamingLevelEveryNewScopeOfAPartIsCheckedAndFoundSound) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfCheck", "1");
  QORSetEnv("ACTIVATE_MFCHECK_TOPOGN_MACRO", "1");
  // Both recorders have to exist before the first feature is built, since the checks write while
  // the part updates.
  TraceLog log;
  QORBreadcrumbRecorder recorder;
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // The pocket runs from x 40 to 60 across the whole width of the pad, so the top face is split
  // and the later reference at x 80 lies on one of its pieces.
  part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, -10, 60, 60)), 5);
  part.Update();
  part.Fillet({part.LastShape().EdgeAt({100, 25, 20})}, 4);
  part.Update();
  part.Reference(part.LastShape().FaceAt({80, 25, 20}));
  part.Update();
  EXPECT_EQ(log.Text().find("KO"), std::string::npos) << log.Text();
  EXPECT_FALSE(recorder.Has(111) || recorder.Has(151));
  for (int code = 9101; code <= 9118; ++code) EXPECT_FALSE(recorder.Has(code)) << code;

  // A scope made on the last body with a node on a face of the pad's own body is found out when it is made.
  const QORISpecObject_var plane = part.Find("xy plane").Spec();
  ASSERT_TRUE(plane);
  QORListValQORBaseUnknown_var cells{pad.FaceAt({50, 25, 20}).cell};
  QORListValQORUnicodeString names{QORUnicodeString()};
  QORBrpGraph* graph = QORMfGNServices::GetGraph(pad.Spec());
  // The call succeeds even so; the fault shows only in the breadcrumb and in the trace.
  ASSERT_TRUE(QORMfGNServices::CreateScopeAndNodes(plane, graph, cells, names, part.LastShape().Result()));
  EXPECT_TRUE(recorder.Has(9113, " QORMfBRepCheck::CheckTopoGN erreur"));
  EXPECT_NE(log.Text().find(" Check GenericNaming KO for: xy plane."), std::string::npos) << log.Text();
}
