// The exceptions to the aggregation rules for the types of other applications, on a real part: every type
// the collection excepts with its own switch, and every group of the exported service with its group switch.
// The group switches are read once a process, on first use, and each test runs in a process of its own: a
// case sets its switch before anything reads it.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <string>
#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0STARTUP/QORZVLinearityRulesExceptionsCollection.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForLinearityRules.h"
#include "Workbench/Builder/Part.h"

namespace {

const std::string kTail = " : on force le OK [[[ QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]";

/// One type that a group of the exported service excepts, with the group's switch and breadcrumb.
struct GroupCase {
  const char* group;
  const char* type;
  int code;
  std::string text;
};

std::string Group(const char* name) { return std::string("CHECK_") + name + "_For_QORIZviAggregationRules"; }

const std::vector<GroupCase>& Groups() {
  static const std::string sections =
      "      On ignore les WFS2DViewSection et WFS2DViewSectionGroup : on force le OK      [[[ "
      "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]";
  static const std::vector<GroupCase> groups = {
      {"WFS2DViewSection", "WFS2DViewSection", 3001211, sections},
      {"WFS2DViewSection", "WFS2DViewSectionGroup", 3001211, sections},
      {"WFSMultiSel", "WFSMultiSel", 3001212, "      On ignore les WFSMultiSel" + kTail},
      {"WFSPointsRepetition", "WFSPointsRepetition", 3001213, "      On ignore les WFSPointsRepetition" + kTail},
      {"WFSGridSet", "WFSGridSet", 3001214, "      On ignore les WFSGridSet" + kTail},
      {"Sketchs_under_ExtRef_Or_Isolated_ExtRef", "PRTSketch", 3001215,
       "      On ignore l'aggregation des Sketch sous le noeud External References" + kTail},
      {"OLD_EdgeFillet", "EdgeFillet", 3001216, "      On ignore l'aggregation des vieux EdgeFillet" + kTail},
      {"AutoDraft", "AutoDraft", 3001217, "      On ignore l'aggregation des AutoDraft" + kTail},
      {"AutoFillet", "AutoFillet", 3001218, "      On ignore l'aggregation des vieux AutoFillet" + kTail},
      {"WFSHybridFeat", "WFSTransfo", 3001219,
       "      On ignore l'aggregation des WFSTransfo, des WFSLoft et des WFSTweakFace" + kTail},
      {"WFSHybridFeat", "WFSLoft", 3001219,
       "      On ignore l'aggregation des WFSTransfo, des WFSLoft et des WFSTweakFace" + kTail},
      {"WFSHybridFeat", "WFSTweakFace", 3001219,
       "      On ignore l'aggregation des WFSTransfo, des WFSLoft et des WFSTweakFace" + kTail},
      {"TWBPattern", "QORTWB_RectPattern", 3001220,
       "      On ignore l'aggregation des QORTWB_RectPattern et QORTWB_CircPattern" + kTail},
      {"TWBPattern", "QORTWB_CircPattern", 3001220,
       "      On ignore l'aggregation des QORTWB_RectPattern et QORTWB_CircPattern" + kTail},
      {"2DDatum", "2DDatum", 3001221, "      On ignore l'aggregation des 2DDatum" + kTail},
      {"RwoBnsSweep", "RwoBnsSweep", 3001221,
       "      On ignore l'aggregation des RwoBnsSweep (Sweep Representation)" + kTail},
      {"VDQMoFeatures", "VDQMoRefPlane", 3001221,
       "      On ignore l'aggregation des VDQMoRefPlane, VDQMoRefAxis et VDQMoOriginFeature" + kTail},
      {"VDQMoFeatures", "VDQMoRefAxis", 3001221,
       "      On ignore l'aggregation des VDQMoRefPlane, VDQMoRefAxis et VDQMoOriginFeature" + kTail},
      {"VDQMoFeatures", "VDQMoOriginFeature", 3001221,
       "      On ignore l'aggregation des VDQMoRefPlane, VDQMoRefAxis et VDQMoOriginFeature" + kTail},
  };
  return groups;
}

/// A part with a pad, and a geometrical set that the part designates as its body for external references.
class OtherApplicationTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    part.Pad(Workbench::Rectangle(10, 10), 5);
    external = part.NewGeometricalSet().Spec();
    const auto access = As<QORISpecAttrAccess>(part.PartFeature());
    ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("BodyForExternalReferences"), external.Get()), S_OK);
  }

  /// A feature of the type with the father it is asked about: a sketch lies under the body for external
  /// references, everything else under the main body.
  struct Asked {
    QORISpecObject_var child, father;
  };
  Asked Ask(const char* type) {
    const QORISpecObject_var father = std::string(type) == "PRTSketch" ? external : part.MainBody();
    return {part.OtherApplicationFeature(type, father).Spec(), father};
  }

  static unsigned char Excepted(const Asked& asked) {
    unsigned char isException = 7;
    QORZVLinearityRulesExceptionsCollection collection(asked.child, asked.father);
    EXPECT_EQ(collection.CheckRules(isException), S_OK);
    return isException;
  }

  Workbench::Part part;
  QORISpecObject_var external;
};

}  // namespace

TEST_F(OtherApplicationTypes, EveryTypeIsAnExceptionUntilItsOwnSwitchIsSet) {
  for (const GroupCase& c : Groups()) {
    const Asked asked = Ask(c.type);
    ASSERT_TRUE(asked.child) << c.type;
    EXPECT_EQ(Excepted(asked), 1) << c.type;
    const std::string variable = Group(c.type);
    QORSetEnv(variable.c_str(), "1");
    EXPECT_EQ(Excepted(asked), 0) << c.type << ": the switch is read at every call";
    QORSetEnv(variable.c_str(), nullptr);
    EXPECT_EQ(Excepted(asked), 1) << c.type;
  }
}

TEST_F(OtherApplicationTypes, EveryGroupExceptsItsTypesWithItsBreadcrumb) {
  for (const GroupCase& c : Groups()) {
    const Asked asked = Ask(c.type);
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(asked.child, asked.father), S_OK) << c.type;
    EXPECT_EQ(recorder.Codes(), std::vector<int>{c.code}) << c.type;
    EXPECT_TRUE(recorder.Has(c.code, c.text.c_str())) << c.type;
  }
}

/// One group switch, set before the service first reads the switches: in a process of its own, the only
/// one where that first read is still to come.
class GroupSwitch : public OtherApplicationTypes, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (QORTestSupport::RunsAlone()) QORSetEnv(Group(GetParam()).c_str(), "1");
    OtherApplicationTypes::SetUp();
  }
  void TearDown() override { QORSetEnv(Group(GetParam()).c_str(), nullptr); }
};

TEST_P(GroupSwitch, EnforcesTheRulesForItsTypesOnlyAndStaysReadForTheProcess) {
  QOR_TEST_IN_OWN_PROCESS();
  const std::string group = GetParam();
  for (const GroupCase& c : Groups()) {
    const Asked asked = Ask(c.type);
    const HRESULT expected = group == c.group ? E_FAIL : S_OK;
    EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(asked.child, asked.father), expected)
        << c.type;
  }
  QORSetEnv(Group(GetParam()).c_str(), nullptr);
  for (const GroupCase& c : Groups()) {
    if (group != c.group) continue;
    const Asked asked = Ask(c.type);
    EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(asked.child, asked.father), E_FAIL)
        << c.type << ": the switch was read once";
    EXPECT_EQ(Excepted(asked), 1) << c.type << ": the collection reads its own switches at every call";
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupSwitch,
                         ::testing::Values("WFS2DViewSection", "WFSMultiSel", "WFSPointsRepetition", "WFSGridSet",
                                           "Sketchs_under_ExtRef_Or_Isolated_ExtRef", "OLD_EdgeFillet", "AutoDraft",
                                           "AutoFillet", "WFSHybridFeat", "TWBPattern", "2DDatum", "RwoBnsSweep",
                                           "VDQMoFeatures"));

TEST_F(OtherApplicationTypes, TheBodyForExternalReferencesTakesASheetMetalPatternUntilItsSwitchIsSet) {
  const QORISpecObject_var& set = external;
  // A set that refuses a child says so by throwing its diagnosis.
  const auto taken = [&](const char* type) {
    try {
      return part.OtherApplicationFeature(type, set).Spec()->GetFather() == set;
    } catch (const QORThrown&) {
      return false;
    }
  };
  EXPECT_FALSE(taken("TwbRoot")) << "the set refuses a feature that is no exception";
  QORSetEnv(Group("QORTWB_CircPattern").c_str(), "1");
  EXPECT_FALSE(taken("QORTWB_CircPattern"));
  QORSetEnv(Group("QORTWB_CircPattern").c_str(), nullptr);
  EXPECT_TRUE(taken("QORTWB_CircPattern"));
}
