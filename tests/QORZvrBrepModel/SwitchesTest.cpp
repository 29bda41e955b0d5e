// The switches of the B-rep modeler. They are read once a process and each test runs in a process of its own,
// so every test sets its variables before the first read, and a table of cases that each need a fresh read
// is a parameterised test (one process per case).

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <climits>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORRuntimeLevels.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

using Flags = QORMfBRepFLAGS;

namespace {

/// Variables of one case: a null value removes the variable.
using Variables = std::initializer_list<std::pair<const char*, const char*>>;

// The list is applied in order. A variable that is not listed keeps whatever the process
// inherited, so a test also lists, with a null value, those that could disturb its result. Calls
// made after a switch has kept its answer no longer change that switch.
void SetVariables(Variables variables) {
  for (const auto& [name, value] : variables) QORSetEnv(name, value);
}

// One row of the defaults table. The reads go through a function returning int, so that accessors
// answering a truth value and those answering a number fit in one table. The list of variables
// does not own its elements: a row has to be brace-initialised in place, as in the table below.
struct SwitchDefault {
  const char* accessor;
  std::function<int()> read;
  /// Every variable that could change the switch, removed before the read.
  std::initializer_list<const char*> variables;
  // A switch that answers a truth value is expected as 0 or 1.
  int expected;
};

}  // namespace

// Several accessors do not carry the name of their variable, and some variables turn a switch off:
// NEW_UNGROUP is 1 as long as DESACTIV_NEW_UNGROUP is undefined. The 0 of ACTIV_CHECK_JOURNAL also
// counts on the process not being in a development stage, where its default is 1.
TEST(BRepSwitches, UndefinedVariablesGiveTheDefaults) {
  QOR_TEST_IN_OWN_PROCESS();
  // The row of NEW_DELEGATION_SYSTEM_ lists no variable because that switch asks the host for a
  // level.
  const SwitchDefault cases[] = {
      {"BREP_MODE_DEBUG", [] { return Flags::BREP_MODE_DEBUG(); }, {"BRepModeDebug"}, 0},
      {"Zvr_RZLFeatureMonitor", [] { return Flags::Zvr_RZLFeatureMonitor(); }, {"Zvr_RZLFeatureMonitor"}, 0},
      {"OldModeForLinkToGS", [] { return Flags::OldModeForLinkToGS(); }, {"OldSymbLinkToGS"}, 0},
      {"NEW_UNGROUP", [] { return Flags::NEW_UNGROUP(); }, {"DESACTIV_NEW_UNGROUP"}, 1},
      {"ZVR_ACTIVE_AXISONEDGE", [] { return Flags::ZVR_ACTIVE_AXISONEDGE(); }, {"ZVR_INACTIVE_AXISONEDGE"}, 1},
      {"ACTIV_CHECK_JOURNAL", [] { return Flags::ACTIV_CHECK_JOURNAL(); }, {"NO_ACTIV_CHECK_JOURNAL"}, 0},
      {"ACTIVATE_MFCHECK_TOPOGN_MACRO",
       [] { return Flags::ACTIVATE_MFCHECK_TOPOGN_MACRO(); },
       {"ACTIVATE_MFCHECK_TOPOGN_MACRO"},
       1},
      {"DEBUG_SYNCHRO_IMPORT_RELIMITE",
       [] { return Flags::DEBUG_SYNCHRO_IMPORT_RELIMITE(); },
       {"DEBUG_SYNCHRO_IMPORT_RELIMITE"},
       0},
      {"DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE",
       [] { return Flags::DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE(); },
       {"DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE"},
       -1},
      {"DEBUG_ZVR_EXTRACTED_CELLS_IMPORT_RELIMITE",
       [] { return Flags::DEBUG_ZVR_EXTRACTED_CELLS_IMPORT_RELIMITE(); },
       {"DEBUG_ZVR_EXTRACTED_CELLS_IMPORT_RELIMITE"},
       -1917},
      {"SEMANTIC_EDGE_ANALYSE_PARENTS",
       [] { return Flags::SEMANTIC_EDGE_ANALYSE_PARENTS(); },
       {"SEMANTIC_EDGE_ANALYSE_PARENTS"},
       10},
      {"SEMANTIC_EDGE_ORIENTATION_AUTOMATIC_SELECTION",
       [] { return Flags::SEMANTIC_EDGE_ORIENTATION_AUTOMATIC_SELECTION(); },
       {"SEMANTIC_EDGE_ORIENTATION_AUTOMATIC_SELECTION"},
       2},
      {"SEMANTIC_EDGE_RATTRAP_NONFATAL_CONFIGURATION",
       [] { return Flags::SEMANTIC_EDGE_RATTRAP_NONFATAL_CONFIGURATION(); },
       {"SEMANTIC_EDGE_RATTRAP_NONFATAL_CONFIGURATION"},
       8},
      {"SEMANTIC_EDGE_REROUTE_PROPOSAL_EVOLUTION",
       [] { return Flags::SEMANTIC_EDGE_REROUTE_PROPOSAL_EVOLUTION(); },
       {"SEMANTIC_EDGE_REROUTE_PROPOSAL_EVOLUTION"},
       11},
      {"VERIFY_UPDATE_SORT_FEATURES",
       [] { return Flags::VERIFY_UPDATE_SORT_FEATURES(); },
       {"VERIFY_UPDATE_SORT_FEATURES"},
       -1},
      {"ZVR_SUPRESS_ALL_DYNAMIC_LINK_IN_MANAGER",
       [] { return Flags::ZVR_SUPRESS_ALL_DYNAMIC_LINK_IN_MANAGER(); },
       {"ZVR_SUPRESS_ALL_DYNAMIC_LINK_IN_MANAGER", "NO_ZVR_SUPRESS_ALL_DYNAMIC_LINK_IN_MANAGER"},
       1},
      {"FBSELECTOR_CHANGE_VERSION_TO_CURRENT",
       [] { return Flags::FBSELECTOR_CHANGE_VERSION_TO_CURRENT(); },
       {"FBSELECTOR_CHANGE_VERSION_TO_CURRENT", "FBALL_CHANGE_VERSION_TO_CURRENT"},
       0},
      {"CACHE_FOR_COLORS", [] { return Flags::CACHE_FOR_COLORS(); }, {"NO_CACHE_FOR_COLORS"}, 3},
      {"GEOMETRIC_REROUTE_ON_UPDATE_ERROR",
       [] { return Flags::GEOMETRIC_REROUTE_ON_UPDATE_ERROR(); },
       {"GEOMETRIC_REROUTE_ON_UPDATE_ERROR"},
       0},
      {"NEW_DELEGATION_SYSTEM_", [] { return Flags::NEW_DELEGATION_SYSTEM_(); }, {}, 0},
      {"QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE",
       [] { return Flags::QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE(); },
       {"NO_QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE", "QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE"},
       1},
      {"QORMFBREP_REROUTE_DEBUG", [] { return Flags::QORMFBREP_REROUTE_DEBUG(); }, {}, -1},
      {"ZVR_FIND_CORRESP_NODES_IN_BRIDGE_CACHE",
       [] { return Flags::ZVR_FIND_CORRESP_NODES_IN_BRIDGE_CACHE(); },
       {"DISABLE_ZVR_FIND_CORRESP_NODES_IN_BRIDGE_CACHE", "ENABLE_ZVR_FIND_CORRESP_NODES_IN_BRIDGE_CACHE",
        "SWITCH_ZVR_FIND_CORRESP_NODES_IN_BRIDGE_CACHE"},
       1},
      {"ZVR_USE_GENEABREPFINDER_ON_VOLUMES",
       [] { return Flags::ZVR_USE_GENEABREPFINDER_ON_VOLUMES(); },
       {"DISABLE_ZVR_USE_GENEABREPFINDER_ON_VOLUMES", "ENABLE_ZVR_USE_GENEABREPFINDER_ON_VOLUMES",
        "SWITCH_ZVR_USE_GENEABREPFINDER_ON_VOLUMES"},
       0},
  };
  // All variables are removed before the first read. With removal and reading in one loop, a
  // switch could be read, and its answer kept, while a variable listed only in a later row was
  // still defined.
  for (const SwitchDefault& row : cases)
    for (const char* variable : row.variables) QORSetEnv(variable, nullptr);
  for (const SwitchDefault& row : cases) EXPECT_EQ(row.read(), row.expected) << row.accessor;
}

// Only the existence of the variable counts for these switches: the empty text, "0" and "no" all
// work as definitions. So DESACTIV_NEW_UNGROUP set to "0" still turns NEW_UNGROUP off.
TEST(BRepSwitches, APresenceSwitchSeesADefinitionWhateverItsTextAndKeepsItsFirstAnswer) {
  QOR_TEST_IN_OWN_PROCESS();
  SetVariables({{"BRepModeDebug", ""}, {"DESACTIV_NEW_UNGROUP", "0"}, {"OldSymbLinkToGS", "no"}});
  EXPECT_TRUE(Flags::BREP_MODE_DEBUG());
  EXPECT_FALSE(Flags::NEW_UNGROUP());
  EXPECT_EQ(Flags::OldModeForLinkToGS(), 1);

  // Removing the variables after the first read must change nothing, since the answers are already
  // kept.
  SetVariables({{"BRepModeDebug", nullptr}, {"DESACTIV_NEW_UNGROUP", nullptr}});
  EXPECT_TRUE(Flags::BREP_MODE_DEBUG());
  EXPECT_FALSE(Flags::NEW_UNGROUP());
}

// Leading blanks and a sign are accepted and the reading stops at the first character that is no
// digit: "12abc" gives 12 and "  -7 days" gives -7. A text without a leading number gives 0, and a
// number too large for an int is held at INT_MAX.
TEST(BRepSwitches, ANumericSwitchReadsTheLeadingDecimalNumberOnce) {
  QOR_TEST_IN_OWN_PROCESS();
  SetVariables({{"ZVR_ISOLATE_IR451251", "12abc"},
                {"ZVR_MAYUSE_RULE_MGN18", "abc"},
                {"SEMANTIC_EDGE_SIMPLIFIED", "  -7 days"},
                {"ZVR_EXTEND_RULE_MGN17", "+99999999999"}});
  EXPECT_EQ(Flags::ZVR_ISOLATE_IR451251(), 12);
  EXPECT_EQ(Flags::ZVR_MAYUSE_RULE_MGN18(), 0);
  EXPECT_EQ(Flags::SEMANTIC_EDGE_SIMPLIFIED(), -7);
  EXPECT_EQ(Flags::ZVR_EXTEND_RULE_MGN17(), INT_MAX);

  // The new text comes after the first read, so the switch stays at 12 and does not become 3.
  QORSetEnv("ZVR_ISOLATE_IR451251", "3");
  EXPECT_EQ(Flags::ZVR_ISOLATE_IR451251(), 12);
}

// A switch keeps its number in a place that holds a mark until the variable is read: -123456789
// for the first switch here, -1 for the second. A variable whose number equals the mark leaves the
// switch looking unread, so the next call goes to the environment again.
TEST(BRepSwitches, ANumberEqualToTheNotReadMarkIsReadAgainAtEveryCall) {
  QOR_TEST_IN_OWN_PROCESS();
  SetVariables({{"DEBUG_SYNCHRO_IMPORT_RELIMITE", "-123456789"}, {"DEBUG_ZVR_EXTRACTED_NODES_IMPORT_RELIMITE", "-1"}});
  EXPECT_EQ(Flags::DEBUG_SYNCHRO_IMPORT_RELIMITE(), -123456789);
  EXPECT_EQ(Flags::DEBUG_ZVR_EXTRACTED_NODES_IMPORT_RELIMITE(), -1);
  // The second switch now gets 5, a number other than its mark, and must show it. The first gets
  // -1, which is the mark of the other switch only.
  SetVariables({{"DEBUG_SYNCHRO_IMPORT_RELIMITE", "-1"}, {"DEBUG_ZVR_EXTRACTED_NODES_IMPORT_RELIMITE", "5"}});
  EXPECT_EQ(Flags::DEBUG_SYNCHRO_IMPORT_RELIMITE(), -1);
  EXPECT_EQ(Flags::DEBUG_ZVR_EXTRACTED_NODES_IMPORT_RELIMITE(), 5);
  // -1 is no mark for this one: it is kept.
  QORSetEnv("DEBUG_SYNCHRO_IMPORT_RELIMITE", "4");
  EXPECT_EQ(Flags::DEBUG_SYNCHRO_IMPORT_RELIMITE(), -1);
}

// The -1 given for an undefined variable is an answer, not a kept value, so a variable defined
// later still takes effect. Storing the -1 would freeze the switch before the variable appeared.
TEST(BRepSwitches, WithoutAStoredDefaultAnUndefinedVariableIsLookedUpAgain) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE", nullptr);
  EXPECT_EQ(Flags::DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE(), -1);
  QORSetEnv("DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE", "2");
  EXPECT_EQ(Flags::DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE(), 2);
}

// Shows a setter used before any read, a setter used after one, and the return to the environment.
TEST(BRepSwitches, ASetterOverridesTheVariableAndTheMarkMakesItReadAgain) {
  QOR_TEST_IN_OWN_PROCESS();
  SetVariables({{"ZVR_PROCESS_EDGE_FILLET_MGN18", "7"}, {"VERIFY_UPDATE_SORT_FEATURES", "3"}});
  // The switch has not been read yet: the 0 set here must hold although the variable says 7.
  Flags::set_ZVR_PROCESS_EDGE_FILLET_MGN18(0);
  EXPECT_EQ(Flags::ZVR_PROCESS_EDGE_FILLET_MGN18(), 0);

  EXPECT_EQ(Flags::VERIFY_UPDATE_SORT_FEATURES(), 3);
  Flags::set_VERIFY_UPDATE_SORT_FEATURES(12);
  EXPECT_EQ(Flags::VERIFY_UPDATE_SORT_FEATURES(), 12);
  QORSetEnv("VERIFY_UPDATE_SORT_FEATURES", "8");
  // For this switch -999 is the mark of a value not read yet. Setting it drops the 12, and the
  // next call takes the 8 that the variable holds by now, not the 3 of the first read.
  Flags::set_VERIFY_UPDATE_SORT_FEATURES(-999);
  EXPECT_EQ(Flags::VERIFY_UPDATE_SORT_FEATURES(), 8);
}

// The NO_ variable counts by its existence, so even its empty text gives 0 against the plain
// variable's 5. In the second pair the NO_ variable is removed, and the plain one is read as a
// number, 4.
TEST(BRepSwitches, TheNegatedVariableWinsOverThePlainOne) {
  QOR_TEST_IN_OWN_PROCESS();
  SetVariables({{"NO_ZVR_SUPRESS_ALL_DYNAMIC_LINK_IN_MANAGER", ""},
                {"ZVR_SUPRESS_ALL_DYNAMIC_LINK_IN_MANAGER", "5"},
                {"NO_ZVR_IR397141_USE_GLOBAL_RZL_HASHTABLE", nullptr},
                {"ZVR_IR397141_USE_GLOBAL_RZL_HASHTABLE", "4"}});
  EXPECT_EQ(Flags::ZVR_SUPRESS_ALL_DYNAMIC_LINK_IN_MANAGER(), 0);
  EXPECT_EQ(Flags::ZVR_IR397141_USE_GLOBAL_RZL_HASHTABLE(), 4);
}

// The getter is read once before the override is set, which shows that an answer already given
// does not block the override. With the variable undefined, the switch then follows the override
// in both directions.
TEST(BRepSwitches, TheOverrideOfTheRerouteOnUpdateErrorStandsAloneInItsGetter) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("GEOMETRIC_REROUTE_ON_UPDATE_ERROR", nullptr);
  EXPECT_FALSE(Flags::GEOMETRIC_REROUTE_ON_UPDATE_ERROR());
  Flags::Set_GEOMETRIC_REROUTE_ON_UPDATE_ERROR(true);
  EXPECT_TRUE(Flags::GEOMETRIC_REROUTE_ON_UPDATE_ERROR());
  EXPECT_TRUE(Flags::Get_GEOMETRIC_REROUTE_ON_UPDATE_ERROR());
  Flags::Set_GEOMETRIC_REROUTE_ON_UPDATE_ERROR(false);
  EXPECT_FALSE(Flags::Get_GEOMETRIC_REROUTE_ON_UPDATE_ERROR());
  EXPECT_FALSE(Flags::GEOMETRIC_REROUTE_ON_UPDATE_ERROR());
}

// Defining the variable, even as an empty text, turns the switch on.
// Get_GEOMETRIC_REROUTE_ON_UPDATE_ERROR reports the override alone, and nothing has set it in this
// process, so it stays false.
TEST(BRepSwitches, TheVariableOfTheRerouteOnUpdateErrorIsNotTheOverride) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("GEOMETRIC_REROUTE_ON_UPDATE_ERROR", "");
  EXPECT_TRUE(Flags::GEOMETRIC_REROUTE_ON_UPDATE_ERROR());
  EXPECT_FALSE(Flags::Get_GEOMETRIC_REROUTE_ON_UPDATE_ERROR());
}

// The level has to be set before the first read: the later change to 0 is no longer seen. The
// level's name has no underscore at its end, unlike the accessor.
TEST(BRepSwitches, TheDelegationSwitchAsksTheHostLevelOnce) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetActiveLevel("NEW_DELEGATION_SYSTEM", 1);
  EXPECT_TRUE(Flags::NEW_DELEGATION_SYSTEM_());
  QORSetActiveLevel("NEW_DELEGATION_SYSTEM", 0);
  EXPECT_TRUE(Flags::NEW_DELEGATION_SYSTEM_());
}

// The negated variable is defined as "0" and still turns the switch off, because its text is not
// looked at. The plain variable, defined beside it, does not turn it on again.
TEST(BRepSwitches, TheOrientationOnRerouteIsOffOnlyThroughItsNegatedVariable) {
  QOR_TEST_IN_OWN_PROCESS();
  SetVariables(
      {{"NO_QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE", "0"}, {"QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE", ""}});
  EXPECT_FALSE(Flags::QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE());
}

// The digits of the all-versions switch.

TEST(BRepVersionSwitches, UnitsAndHundredsGoToTheirKindsAndAZeroDigitLeavesItsKindAlone) {
  // In 102 the units digit 2 goes to FBQORMFBREP and the hundreds digit 1 to FBSELECTOR, each
  // replacing the 9 of its own variable. The tens digit is 0, so FBSEMANTIC_EDGE keeps the 7 of
  // its own variable.
  QOR_TEST_IN_OWN_PROCESS();
  SetVariables({{"FBALL_CHANGE_VERSION_TO_CURRENT", "102"},
                {"FBQORMFBREP_CHANGE_VERSION_TO_CURRENT", "9"},
                {"FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT", "7"},
                {"FBSELECTOR_CHANGE_VERSION_TO_CURRENT", "9"}});
  EXPECT_EQ(Flags::FBQORMFBREP_CHANGE_VERSION_TO_CURRENT(), 2);
  EXPECT_EQ(Flags::FBSELECTOR_CHANGE_VERSION_TO_CURRENT(), 1);
  EXPECT_EQ(Flags::FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT(), 7);
  // The all-versions switch itself gives the whole number, not one of its digits.
  EXPECT_EQ(Flags::FBALL_CHANGE_VERSION_TO_CURRENT(), 102);
}

// In 230 the tens digit 3 replaces the 9 of FBSEMANTIC_EDGE and the hundreds digit 2 that of
// FBSELECTOR. The units digit is 0, so FBQORMFBREP keeps its own 6.
TEST(BRepVersionSwitches, TensGoToSemanticEdges) {
  QOR_TEST_IN_OWN_PROCESS();
  SetVariables({{"FBALL_CHANGE_VERSION_TO_CURRENT", "230"},
                {"FBQORMFBREP_CHANGE_VERSION_TO_CURRENT", "6"},
                {"FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT", "9"},
                {"FBSELECTOR_CHANGE_VERSION_TO_CURRENT", "9"}});
  EXPECT_EQ(Flags::FBQORMFBREP_CHANGE_VERSION_TO_CURRENT(), 6);
  EXPECT_EQ(Flags::FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT(), 3);
  EXPECT_EQ(Flags::FBSELECTOR_CHANGE_VERSION_TO_CURRENT(), 2);
}

// The digits of -5 are not handed out. Each kind answers from its own variable: 0 where it is
// undefined, 4 for FBSELECTOR.
TEST(BRepVersionSwitches, ANegativeAllVersionsWritesNothing) {
  QOR_TEST_IN_OWN_PROCESS();
  SetVariables({{"FBALL_CHANGE_VERSION_TO_CURRENT", "-5"},
                {"FBQORMFBREP_CHANGE_VERSION_TO_CURRENT", nullptr},
                {"FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT", nullptr},
                {"FBSELECTOR_CHANGE_VERSION_TO_CURRENT", "4"}});
  EXPECT_EQ(Flags::FBQORMFBREP_CHANGE_VERSION_TO_CURRENT(), 0);
  EXPECT_EQ(Flags::FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT(), 0);
  EXPECT_EQ(Flags::FBSELECTOR_CHANGE_VERSION_TO_CURRENT(), 4);
}

// In 11 the units and tens digits are 1 and the hundreds digit is 0. The digits are written at the
// first read and so replace what a setter stored earlier, except where the digit is 0.
TEST(BRepVersionSwitches, ASetterBeforeTheFirstReadLosesToADigitAndOneAfterItStands) {
  QOR_TEST_IN_OWN_PROCESS();
  SetVariables({{"FBALL_CHANGE_VERSION_TO_CURRENT", "11"}, {"FBSELECTOR_CHANGE_VERSION_TO_CURRENT", nullptr}});
  Flags::set_FBQORMFBREP_CHANGE_VERSION_TO_CURRENT(5);
  Flags::set_FBSELECTOR_CHANGE_VERSION_TO_CURRENT(6);
  // This first read hands out the digits: the 1 replaces the 5 that was set, while the 6 of
  // FBSELECTOR meets a zero digit and stays.
  EXPECT_EQ(Flags::FBQORMFBREP_CHANGE_VERSION_TO_CURRENT(), 1);
  EXPECT_EQ(Flags::FBSELECTOR_CHANGE_VERSION_TO_CURRENT(), 6);
  // FBSEMANTIC_EDGE has not been read itself, yet the 8 stands against the tens digit 1: the
  // digits of all kinds were handed out at the read above and are not written again.
  Flags::set_FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT(8);
  EXPECT_EQ(Flags::FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT(), 8);
}

// The debug box.

namespace {
// The six outputs of one call, in the order of kBoxVariables. They start at -9, a number that none
// of the tests puts in a variable, so an output still at -9 was not written.
struct Box {
  double values[6] = {-9, -9, -9, -9, -9, -9};
  int Read() {
    return Flags::DEBUG_CREATION_IMPORT_RELIMITE(&values[0], &values[1], &values[2], &values[3], &values[4],
                                                 &values[5]);
  }
};
// The order is that of the arguments in Box::Read, so one index stands for the same bound in the
// names, the texts and the values.
constexpr const char* kBoxVariables[] = {"DEBUG_CREATION_IMPORT_RELIMITE_XMIN", "DEBUG_CREATION_IMPORT_RELIMITE_XMAX",
                                         "DEBUG_CREATION_IMPORT_RELIMITE_YMIN", "DEBUG_CREATION_IMPORT_RELIMITE_YMAX",
                                         "DEBUG_CREATION_IMPORT_RELIMITE_ZMIN", "DEBUG_CREATION_IMPORT_RELIMITE_ZMAX"};
}  // namespace

// With the switch at -1 the bounds come from six variables of their own, read as decimal numbers:
// " -2e1" gives -20 and "x", which is no number, gives 0. A bound that is no number still counts
// as present, so the box is complete.
TEST(BRepDebugBox, ACompleteBoxIsReadAgainAtEveryCall) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("DEBUG_CREATION_IMPORT_RELIMITE", "-1");
  const char* texts[] = {"-10", "10.5", " -2e1", "+20", "x", "3.25"};
  for (int i = 0; i < 6; ++i) QORSetEnv(kBoxVariables[i], texts[i]);
  Box box;
  EXPECT_EQ(box.Read(), -1);
  const double expected[] = {-10, 10.5, -20, 20, 0, 3.25};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(box.values[i], expected[i]) << kBoxVariables[i];

  // Unlike the numeric switches, which keep their first number, the box must follow a variable
  // that changes between two calls.
  QORSetEnv(kBoxVariables[0], "-11");
  EXPECT_EQ(box.Read(), -1);
  EXPECT_DOUBLE_EQ(box.values[0], -11);
}

// Only the two X bounds are defined. They are written before the missing YMIN is met, and stay
// written although the call answers 0; the third output is untouched.
TEST(BRepDebugBox, AnIncompleteBoxKeepsWhatItWroteAndThenAnswersZero) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("DEBUG_CREATION_IMPORT_RELIMITE", "-1");
  for (const char* variable : kBoxVariables) QORSetEnv(variable, nullptr);
  QORSetEnv(kBoxVariables[0], "1");
  QORSetEnv(kBoxVariables[1], "2");
  Box box;
  EXPECT_EQ(box.Read(), 0);
  EXPECT_DOUBLE_EQ(box.values[0], 1);
  EXPECT_DOUBLE_EQ(box.values[1], 2);
  EXPECT_DOUBLE_EQ(box.values[2], -9);

  // The first call has left the switch at 0. XMIN is still defined, but now not even that bound is
  // written.
  Box later;
  EXPECT_EQ(later.Read(), 0);
  EXPECT_DOUBLE_EQ(later.values[0], -9);
}

// One null output is enough to keep all the others from being written, although the box is
// complete and the answer is still -1.
TEST(BRepDebugBox, AMissingOutputWritesNothingAndOtherNumbersAreKeptOrZero) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("DEBUG_CREATION_IMPORT_RELIMITE", "-1");
  for (const char* variable : kBoxVariables) QORSetEnv(variable, "1");
  double x = -9;
  EXPECT_EQ(Flags::DEBUG_CREATION_IMPORT_RELIMITE(&x, &x, &x, &x, &x, nullptr), -1);
  EXPECT_DOUBLE_EQ(x, -9);

  // The -1 has not been kept, so the variable is read again. The -3 asks for no box: the answer is
  // 0 and x keeps its -9.
  QORSetEnv("DEBUG_CREATION_IMPORT_RELIMITE", "-3");
  EXPECT_EQ(Flags::DEBUG_CREATION_IMPORT_RELIMITE(&x, &x, &x, &x, &x, &x), 0);
  EXPECT_DOUBLE_EQ(x, -9);
}

// Rules whose every case needs a first read: one process per case.

struct TextCase {
  const char* text;  // null: the variable is undefined
  int expected;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stand beside
// TextCase. The null text is replaced because streaming a null character pointer is undefined.
void PrintTo(const TextCase& value, std::ostream* out) { *out << (value.text ? value.text : "(undefined)"); }

// Empty on purpose of the test framework: each parameterised suite needs a class of its own to be
// instantiated with its own table.
class CheckJournalSwitch : public testing::TestWithParam<TextCase> {};

// "1" gives 0, while "0" and a text without a number give 1. A negative number passes unchanged,
// and 7 gives the default of the stage, which is 1 here and 0 outside a development stage.
TEST_P(CheckJournalSwitch, TurnsItsNegatedVariableAround) {
  QOR_TEST_IN_OWN_PROCESS();
  // The stage is part of the default, so it is set before the first read.
  QORSetDevelopmentStage(1);
  QORSetEnv("NO_ACTIV_CHECK_JOURNAL", GetParam().text);
  EXPECT_EQ(QORMfBRepFLAGS::ACTIV_CHECK_JOURNAL(), GetParam().expected);
}

// In a development stage the default is 1.
INSTANTIATE_TEST_SUITE_P(BRepSwitches, CheckJournalSwitch,
                         testing::Values(TextCase{nullptr, 1}, TextCase{"1", 0}, TextCase{"0", 1}, TextCase{"x", 1},
                                         TextCase{"-4", -4}, TextCase{"7", 1}));

// The same text "7" that gives 1 in a development stage gives 0 here, because it falls back to the
// stage's default.
TEST(BRepSwitches, CheckJournalDefaultsToOffOutsideADevelopmentStage) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetDevelopmentStage(0);
  QORSetEnv("NO_ACTIV_CHECK_JOURNAL", "7");
  EXPECT_EQ(Flags::ACTIV_CHECK_JOURNAL(), 0);
  // The setter still takes effect after the switch has been read.
  Flags::set_ACTIV_CHECK_JOURNAL(1);
  EXPECT_EQ(Flags::ACTIV_CHECK_JOURNAL(), 1);
}

class ColorCacheSwitch : public testing::TestWithParam<TextCase> {};

// No number is parsed here: " 3" and "30" give 0, where a numeric switch would read 3 and 30. Only
// the exact texts "2" and "3" give their number, any other text in the table gives 0, and an
// undefined variable gives 3.
TEST_P(ColorCacheSwitch, ComparesTheWholeText) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("NO_CACHE_FOR_COLORS", GetParam().text);
  EXPECT_EQ(QORMfBRepFLAGS::CACHE_FOR_COLORS(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(BRepSwitches, ColorCacheSwitch,
                         testing::Values(TextCase{nullptr, 3}, TextCase{"0", 0}, TextCase{"1", 0}, TextCase{"2", 2},
                                         TextCase{"3", 3}, TextCase{" 3", 0}, TextCase{"30", 0}, TextCase{"", 0}));

// The name becomes part of the test's name through the last argument of the instantiation, so it
// must be unique in the table and made of letters and digits only.
struct FormsCase {
  const char* name;
  // Which of the DISABLE_, ENABLE_ and SWITCH_ variables are defined.
  bool disable, enable, invert;
  // The answers expected from the two switches, whose defaults differ: the first is on and the
  // second off when nothing is defined.
  bool findCorrespondingNodes, useGenealogyOnVolumes;
};

void PrintTo(const FormsCase& value, std::ostream* out) { *out << value.name; }

class EnableDisableSwitchForms : public testing::TestWithParam<FormsCase> {};

// DISABLE_ gives 0, otherwise ENABLE_ gives 1, otherwise the default holds; SWITCH_ then inverts
// the outcome.
TEST_P(EnableDisableSwitchForms, DisableWinsOverEnableAndSwitchInvertsLast) {
  QOR_TEST_IN_OWN_PROCESS();
  const FormsCase& forms = GetParam();
  for (const char* name : {"ZVR_FIND_CORRESP_NODES_IN_BRIDGE_CACHE", "ZVR_USE_GENEABREPFINDER_ON_VOLUMES"}) {
    // The texts are empty or "0" to show that only the existence of a variable counts: ENABLE_ set
    // to "0" still enables.
    QORSetEnv(("DISABLE_" + std::string(name)).c_str(), forms.disable ? "" : nullptr);
    QORSetEnv(("ENABLE_" + std::string(name)).c_str(), forms.enable ? "0" : nullptr);
    QORSetEnv(("SWITCH_" + std::string(name)).c_str(), forms.invert ? "0" : nullptr);
  }
  EXPECT_EQ(QORMfBRepFLAGS::ZVR_FIND_CORRESP_NODES_IN_BRIDGE_CACHE(), forms.findCorrespondingNodes);
  EXPECT_EQ(QORMfBRepFLAGS::ZVR_USE_GENEABREPFINDER_ON_VOLUMES(), forms.useGenealogyOnVolumes);
}

// With DISABLE_ and SWITCH_ the 0 is inverted to 1 for both switches. SWITCH_ alone inverts the
// defaults 1 and 0 to 0 and 1, the only row in which the two switches answer differently.
INSTANTIATE_TEST_SUITE_P(BRepSwitches, EnableDisableSwitchForms,
                         testing::Values(FormsCase{"DisableAndEnable", true, true, false, false, false},
                                         FormsCase{"DisableAndSwitch", true, false, true, true, true},
                                         FormsCase{"Enable", false, true, false, true, true},
                                         FormsCase{"SwitchOnly", false, false, true, false, true},
                                         FormsCase{"EnableAndSwitch", false, true, true, false, false}),
                         [](const testing::TestParamInfo<FormsCase>& info) { return std::string(info.param.name); });
