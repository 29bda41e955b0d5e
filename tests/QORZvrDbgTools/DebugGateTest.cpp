// The debug gate: categories from QORMfDebug, forced words, the listing of the forced word, light and full
// mode, and the trace switch. The environment is read once a process and each test runs in a process of its
// own, so every test sets its variables first, and a table of variable values is a parameterised test.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORRuntimeLevels.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

using Dump = QORZvrBrepDump;

namespace {

// The mask may combine several categories. The expected answer is then 1 as soon as one of them is
// on, as the Level1 case shows with Error and Update.
struct Answer {
  unsigned long categories;
  int expected;
};

// The answers of a case are asked one after the other in the same process, against a single value
// of the variable.
struct GateCase {
  const char* name;
  const char* value;  // null: QORMfDebug is undefined
  std::vector<Answer> answers;
};

// googletest finds this function through the namespace of its argument and prints the case name in
// place of the raw bytes of the structure.
void PrintTo(const GateCase& value, std::ostream* out) { *out << value.name; }

// googletest accepts only letters, digits and underscores in these names and requires them to be
// unique within the suite.
std::string CaseName(const testing::TestParamInfo<GateCase>& info) { return info.param.name; }

/// Every category, for cases that ask all of them.
constexpr unsigned long kCategories[] = {ZVRDebug_Actif,        ZVRDebug_GNLight,          ZVRDebug_GNNode,
                                         ZVRDebug_GNLocation,   ZVRDebug_FeatCont,         ZVRDebug_Error,
                                         ZVRDebug_Report,       ZVRDebug_JournalTopo,      ZVRDebug_Scope,
                                         ZVRDebug_Build,        ZVRDebug_Update,           ZVRDebug_Delete,
                                         ZVRDebug_Select,       ZVRDebug_InitSelect,       ZVRDebug_InitSelect2,
                                         ZVRDebug_InitSelect3,  ZVRDebug_SymbolicLink,     ZVRDebug_BRep,
                                         ZVRDebug_ResolutionGN, ZVRDebug_ResolutionGNKO,   ZVRDebug_Delegation,
                                         ZVRDebug_OLE,          ZVRDebug_Evaluate,         ZVRDebug_Reroute,
                                         ZVRDebug_Config,       ZVRDebug_Import,           ZVRDebug_DumpGN,
                                         ZVRDebug_Events,       ZVRDebug_DumpNodesProperty};

/// The categories that answer 1 alone.
unsigned long AnsweringCategories() {
  unsigned long on = 0;
  for (const unsigned long category : kCategories)
    if (Dump::Debug(category)) on |= category;
  return on;
}

// The trace writes to a local stream during the call. It has to be reset before the function
// returns, or it would keep a pointer to a destroyed stream.
std::string Listing() {
  std::ostringstream text;
  QORMfTrace::trace.SetOstream(&text, 0);
  Dump::DumpDebug();
  QORMfTrace::trace.ResetOstream();
  return text.str();
}

}  // namespace

class DebugGateFromTheEnvironment : public testing::TestWithParam<GateCase> {};

TEST_P(DebugGateFromTheEnvironment, AnswersByLevelOrCode) {
  // Comes before the variable is set, so that the value is in place before the first question in
  // that process.
  QOR_TEST_IN_OWN_PROCESS();
  // A null value leaves the variable undefined, which differs from an empty one: Actif answers 0
  // for the first and 1 for the second.
  QORSetEnv("QORMfDebug", GetParam().value);
  for (const Answer& answer : GetParam().answers)
    EXPECT_EQ(Dump::Debug(answer.categories), answer.expected) << std::hex << "0x" << answer.categories;
}

// The levels are not cumulative: Error answers at 1 and 2 but not at 3. A value such as 105 or 112
// turns on the category of that code and not its neighbours. 6, 119, 1010 and 01 match no level or
// code, so the categories asked stay off, yet Actif still answers 1 because the variable is
// defined.
INSTANTIATE_TEST_SUITE_P(
    DebugGate, DebugGateFromTheEnvironment,
    testing::Values(
        GateCase{"Undefined", nullptr, {{ZVRDebug_Actif, 0}, {ZVRDebug_Error, 0}, {0xFFFFFFFF, 0}}},
        GateCase{"Empty", "", {{ZVRDebug_Actif, 1}, {ZVRDebug_Error, 0}, {ZVRDebug_Update, 0}}},
        GateCase{
            "Level1",
            "1",
            {{ZVRDebug_Error, 1}, {ZVRDebug_Update, 0}, {ZVRDebug_Error | ZVRDebug_Update, 1}, {ZVRDebug_Actif, 1}}},
        GateCase{"Level2", "2", {{ZVRDebug_Update, 1}, {ZVRDebug_Error, 1}, {ZVRDebug_Scope, 0}}},
        GateCase{"Level3",
                 "3",
                 {{ZVRDebug_Update, 1}, {ZVRDebug_ResolutionGNKO, 1}, {ZVRDebug_Error, 0}, {ZVRDebug_ResolutionGN, 0}}},
        GateCase{"Level4",
                 "4",
                 {{ZVRDebug_Import, 1},
                  {ZVRDebug_Config, 1},
                  {ZVRDebug_Evaluate, 1},
                  {ZVRDebug_SymbolicLink, 1},
                  {ZVRDebug_Scope, 1},
                  {ZVRDebug_BRep, 0},
                  {ZVRDebug_Report, 0}}},
        GateCase{"Level5", "5", {{ZVRDebug_GNNode, 1}, {ZVRDebug_DumpNodesProperty, 1}, {ZVRDebug_FeatCont, 1}}},
        GateCase{"Level6SelectsNothing", "6", {{ZVRDebug_Actif, 1}, {ZVRDebug_DumpGN, 0}, {ZVRDebug_Error, 0}}},
        GateCase{"CodeOfResolutionKO",
                 "105",
                 {{ZVRDebug_ResolutionGNKO, 1}, {ZVRDebug_ResolutionGN, 0}, {ZVRDebug_Error, 0}, {ZVRDebug_Actif, 1}}},
        GateCase{"CodeOfScope", "112", {{ZVRDebug_Scope, 1}, {ZVRDebug_Build, 0}}},
        GateCase{"CodeOfNodeProperties", "126", {{ZVRDebug_DumpNodesProperty, 1}, {ZVRDebug_Events, 0}}},
        GateCase{"NoCode119", "119", {{ZVRDebug_Delegation, 0}, {ZVRDebug_OLE, 0}, {ZVRDebug_Actif, 1}}},
        GateCase{"NoLongerCode", "1010", {{ZVRDebug_Error, 0}, {ZVRDebug_Actif, 1}}},
        GateCase{"LeadingZeroIsNoLevel", "01", {{ZVRDebug_Error, 0}, {ZVRDebug_Actif, 1}}}),
    CaseName);

// Describes how the answers change when the level read from the environment is replaced by a
// forced word. A zero in lost or gained means that there is no such category to check.
struct LevelWordCase {
  const char* name;
  const char* value;
  unsigned long word;
  /// Categories that answered before GetDebug and no longer do, and one that then answers.
  unsigned long lost;
  // Set for level 6 alone, which selects nothing through the environment but whose forced word
  // turns on DumpGN.
  unsigned long gained;
};

void PrintTo(const LevelWordCase& value, std::ostream* out) { *out << value.name; }

class DebugGateLevelWords : public testing::TestWithParam<LevelWordCase> {};

TEST_P(DebugGateLevelWords, GetDebugForcesTheWordOfTheLevel) {
  QOR_TEST_IN_OWN_PROCESS();
  const LevelWordCase& level = GetParam();
  QORSetEnv("QORMfDebug", level.value);
  // The check must be skipped for an empty mask, since no category could then give the expected 1.
  if (level.lost) {
    // A combined mask answers 1 if one of its categories is on, so this check is weaker than the
    // later one, where 0 proves that none of them answers any more.
    EXPECT_EQ(Dump::Debug(level.lost), 1);
  }
  if (level.gained) {
    EXPECT_EQ(Dump::Debug(level.gained), 0);
  }

  // This call is more than a read: it forces the word that belongs to the level. The answers from
  // the environment therefore have to be checked before it.
  EXPECT_EQ(Dump::GetDebug(), level.word);
  if (level.lost) {
    EXPECT_EQ(Dump::Debug(level.lost), 0);
  }
  if (level.gained) {
    EXPECT_EQ(Dump::Debug(level.gained), 1);
  }
  // Forced: the environment no longer counts.
  QORSetEnv("QORMfDebug", nullptr);
  EXPECT_EQ(Dump::GetDebug(), level.word);
}

// The words of levels 5 and 6 differ by the single bit 0x4000000, and DumpGN is the category that
// level 5 loses and level 6 gains.
INSTANTIATE_TEST_SUITE_P(
    DebugGate, DebugGateLevelWords,
    testing::Values(LevelWordCase{"Level1", "1", 0x21, 0, 0}, LevelWordCase{"Level2", "2", 0x421, 0, 0},
                    LevelWordCase{"Level3", "3", 0x80401, 0, 0},
                    LevelWordCase{"Level4", "4", 0x80D21,
                                  ZVRDebug_Import | ZVRDebug_SymbolicLink | ZVRDebug_Evaluate | ZVRDebug_Config, 0},
                    LevelWordCase{"Level5", "5", 0x81FFFFB, ZVRDebug_GNNode | ZVRDebug_DumpGN | ZVRDebug_OLE, 0},
                    LevelWordCase{"Level6", "6", 0xC1FFFFB, 0, ZVRDebug_DumpGN}),
    [](const testing::TestParamInfo<LevelWordCase>& info) { return std::string(info.param.name); });

TEST(DebugGate, ForcedLevelFiveAnswersForTheListedCategoriesOnly) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfDebug", "5");
  // Called for its effect of forcing the word; the returned value is not needed.
  Dump::GetDebug();
  // GNNode, FeatCont and DumpNodesProperty answer at level 5 while the environment decides, but
  // are absent from this list once the word is forced.
  EXPECT_EQ(AnsweringCategories(), ZVRDebug_Error | ZVRDebug_Report | ZVRDebug_JournalTopo | ZVRDebug_Scope |
                                       ZVRDebug_Build | ZVRDebug_Update | ZVRDebug_Delete | ZVRDebug_Select |
                                       ZVRDebug_InitSelect | ZVRDebug_InitSelect2 | ZVRDebug_InitSelect3 |
                                       ZVRDebug_SymbolicLink | ZVRDebug_BRep | ZVRDebug_ResolutionGN |
                                       ZVRDebug_ResolutionGNKO | ZVRDebug_Delegation | ZVRDebug_Events);
}

TEST(DebugGate, GetDebugLeavesAnUnforcedWordAloneForOtherValues) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfDebug", "105");
  // 105 is the code of one category and not a level, so no word is forced: the result is 0 and
  // Debug goes on answering from the environment.
  EXPECT_EQ(Dump::GetDebug(), 0u);
  EXPECT_EQ(Dump::Debug(ZVRDebug_ResolutionGNKO), 1);
}

TEST(DebugGate, ForceDebugTurnsOnOneCategoryPerCall) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfDebug", nullptr);
  // The mask names two categories but only Report is turned on, as the next two checks show; Error
  // needs a call of its own. Actif is added to the word in either case.
  Dump::ForceDebug(ZVRDebug_Error | ZVRDebug_Report);
  EXPECT_EQ(Dump::GetDebug(), ZVRDebug_Actif | ZVRDebug_Report);
  EXPECT_EQ(Dump::Debug(ZVRDebug_Error), 0);
  Dump::ForceDebug(ZVRDebug_Error);
  EXPECT_EQ(Dump::Debug(ZVRDebug_Error), 1);
  // The second call adds to the forced word and does not replace it.
  EXPECT_EQ(Dump::Debug(ZVRDebug_Report), 1);
  // Actif is not a category that a forced word answers for.
  EXPECT_EQ(Dump::Debug(ZVRDebug_Actif), 0);
}

TEST(DebugGate, ForcingANamingCategoryOnlyForcesTheWord) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfDebug", "5");
  // GNLight itself is not recorded in the word, but the word becomes forced with Actif alone. That
  // is enough to silence the categories that level 5 would turn on.
  Dump::ForceDebug(ZVRDebug_GNLight);
  EXPECT_EQ(Dump::GetDebug(), ZVRDebug_Actif);
  EXPECT_EQ(AnsweringCategories(), 0u);
}

TEST(DebugGate, RazDebugClearsTheFirstCategoryOfItsMask) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfDebug", "4");
  Dump::GetDebug();
  // Scope comes before Error and Delete in the forcing order.
  Dump::RazDebug(ZVRDebug_Error | ZVRDebug_Scope | ZVRDebug_Delete);
  // Scope alone is cleared; Error and Delete keep the state they had in the word of level 4.
  EXPECT_EQ(Dump::GetDebug(), 0x80D21ul & ~ZVRDebug_Scope);
  Dump::RazDebug();
  // Without a mask everything goes except Actif, so the word does not fall back to 0, the value of
  // an unforced word.
  EXPECT_EQ(Dump::GetDebug(), ZVRDebug_Actif);
}

TEST(DebugGate, RazDebugSilencesEveryCategoryWhateverTheEnvironmentSays) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfDebug", "5");
  // No word was forced before this call, so the call itself has to take over from the environment;
  // otherwise the categories of level 5 would still answer.
  Dump::RazDebug();
  EXPECT_EQ(AnsweringCategories(), 0u);
}

TEST(DebugGate, DumpDebugListsTheForcedWordOnOneLine) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfDebug", "1");
  EXPECT_EQ(Listing(), "*** Debug ***\n");  // not forced yet: nothing to list
  Dump::GetDebug();
  EXPECT_EQ(Listing(), "*** Debug ***+##Actif+##Error\n");
  Dump::ForceDebug(ZVRDebug_DumpNodesProperty);
  Dump::ForceDebug(ZVRDebug_BRep);
  Dump::ForceDebug(ZVRDebug_Select);
  // The listing has an order of its own: DumpNodesProperty was forced first and comes last, and
  // BRep precedes Select.
  EXPECT_EQ(Listing(), "*** Debug ***+##Actif+##Error+##BRep+##Select+##DumpNodesProperty\n");
}

TEST(DebugModes, LightDebugAsksForLightModeWhateverItsText) {
  QOR_TEST_IN_OWN_PROCESS();
  // The variable is defined but empty, and being defined is enough to ask for light mode.
  QORSetEnv("QORMfLightDebug", "");
  EXPECT_TRUE(Dump::LightMode());
  EXPECT_FALSE(Dump::FullMode());
  // In a development stage ForceFullMode can cancel a forced light mode, as the next test shows,
  // but it does not override the variable.
  QORSetDevelopmentStage(1);
  Dump::ForceFullMode();
  EXPECT_TRUE(Dump::LightMode());
}

TEST(DebugModes, ForcedLightModeIsCancelledInADevelopmentStageOnly) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfLightDebug", nullptr);
  EXPECT_TRUE(Dump::FullMode());
  Dump::ForceLightMode();
  EXPECT_TRUE(Dump::LightMode());
  EXPECT_FALSE(Dump::WithDebugMode());
  // No development stage is set yet, so this request has no effect and light mode stays.
  Dump::ForceFullMode();
  EXPECT_FALSE(Dump::FullMode());

  QORSetDevelopmentStage(1);
  // Follows the development stage and not the display mode: light mode is still forced at this
  // point.
  EXPECT_TRUE(Dump::WithDebugMode());
  Dump::ForceFullMode();
  EXPECT_TRUE(Dump::FullMode());
  EXPECT_FALSE(Dump::LightMode());
}

// Ends with the trace switched off, so the process stream is not left active.
TEST(DebugModes, TheTraceSwitchTurnsTheProcessStreamOnAndOff) {
  Dump::TraceActivate();
  EXPECT_EQ(Dump::TraceIsActive(), 1);
  Dump::TraceUnactivate();
  EXPECT_EQ(Dump::TraceIsActive(), 0);
}

// The name and the level start with recognisable values, so the last two checks prove that the
// getter writes to neither, even after a level was set for "name".
TEST(DebugModes, TheRetiredObjectDebugAnswersNothing) {
  QORString name("kept");
  int level = 7;
  Dump::SetDebugOLE("name", 3);
  Dump::DebugOLE(nullptr, 3);
  EXPECT_EQ(Dump::DebugOLEActif(nullptr), 0);
  EXPECT_EQ(Dump::GetDebugOLE(name, level), 0);
  EXPECT_EQ(name, QORString("kept"));
  EXPECT_EQ(level, 7);
}

TEST(DebugGate, HandsTheNamingDebugLevelToTheNamingLibrary) {
  QORZvrBrepDump::ActiveDebugGN(3);
  EXPECT_EQ(QORReportGNAccess::GetDebugLevel(), 3);
  // Going back to 0 shows that the level can be lowered as well as raised, and leaves the naming
  // library at level 0.
  QORZvrBrepDump::ActiveDebugGN(0);
  EXPECT_EQ(QORReportGNAccess::GetDebugLevel(), 0);
}
