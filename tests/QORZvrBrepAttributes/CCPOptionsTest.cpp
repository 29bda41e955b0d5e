// The colour-synchronisation options of copy-paste on a real part: read from its naming graph, taken once
// from the settings while the part has decided nothing, and forced on by the environment.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Host/Frame/QORLevels.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpAttribute.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORCCPOptionsHelper.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Services = QORZvrColorOnNodeServices;

// Keys under which the part's naming graph keeps the three options. A key that is absent means the
// part has not decided, which is different from a stored "0".
constexpr const char* kGeneral = QORBrpAttribute::_ColorSynchroMode;
constexpr const char* kOnFeature = QORBrpAttribute::_ColorSynchroModeOnFeature;
constexpr const char* kOnSubElements = QORBrpAttribute::_ColorSynchroModeOnSubElements;

// Gives each test a fresh part with one pad, together with the naming graph that holds the
// options. Tests write or read the graph directly and ask the services through the pad, so both
// ends of the path can be compared.
class CCPOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    graph = QORZvlGNServices::GetGraph(QORBaseUnknown_var(pad.Spec()));
    ASSERT_NE(graph, nullptr);
  }
  // Stores the characters without a terminating zero, which is how they are compared again on
  // reading.
  void Store(const char* key, const std::string& text) {
    ASSERT_EQ(graph->PutData(key, _SEQUENCE_octet(text.begin(), text.end())), S_OK);
  }
  // A missing key gives "(none)", so an option that was not decided cannot be mistaken for an
  // empty or a "0" value.
  std::string Stored(const char* key) const {
    _SEQUENCE_octet value;
    if (graph->GetData(key, value) != S_OK) return "(none)";
    return std::string(value.begin(), value.end());
  }
  // The flag starts at 7, which is neither answer, so a getter that returned S_OK without writing
  // it would be noticed.
  unsigned char Ask(HRESULT (*getter)(const QORBaseUnknown_var&, unsigned char&)) {
    unsigned char flag = 7;
    EXPECT_EQ(getter(QORBaseUnknown_var(pad.Spec()), flag), S_OK);
    return flag;
  }

  Workbench::Part part;
  Workbench::Feature pad;
  QORBrpGraph* graph = nullptr;
};

}  // namespace

TEST_F(CCPOptions, DecidedOptionsAreReadFromTheGraph) {
  // One row holds the three stored texts and the four answers expected for them. With "1", "1",
  // "0" the mode on features reads 0 although "1" is stored, and manage is 0 too; with "0", "1",
  // "0" both are 1. In every row manage is 1 exactly when the feature or the sub-element answer is
  // 1.
  struct Case {
    const char* general;
    const char* onFeature;
    const char* onSubElements;
    unsigned char generalMode, featureMode, subElementsMode, manage;
  };
  // The mode on features stands only where the general mode does not already take the features along.
  const Case cases[] = {
      {"1", "1", "0", 1, 0, 0, 0}, {"0", "1", "0", 0, 1, 0, 1}, {"1", "0", "1", 1, 0, 1, 1},
      {"0", "0", "1", 0, 0, 1, 1}, {"0", "0", "0", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // All three keys are rewritten in each row because the graph is shared by the rows, and a
    // value left from the row before would change the answers.
    Store(kGeneral, c.general);
    Store(kOnFeature, c.onFeature);
    Store(kOnSubElements, c.onSubElements);
    SCOPED_TRACE(std::string(c.general) + c.onFeature + c.onSubElements);
    EXPECT_EQ(Ask(&Services::GetColorSynchroMode), c.generalMode);
    EXPECT_EQ(Ask(&Services::GetColorSynchroModeOnFeature), c.featureMode);
    EXPECT_EQ(Ask(&Services::GetColorSynchroModeOnSubElements), c.subElementsMode);
    EXPECT_EQ(Ask(&Services::GetColorSynchroModeManage), c.manage);
  }
}

TEST_F(CCPOptions, AnUndecidedPartTakesTheSettingsOnceAndKeepsThem) {
  // All three settings are on and the graph holds none of the options. Asking for just one of them
  // is enough to have all three stored.
  QORScopedSetting general("PartInfrastructure", "ColorSynchronization", 1);
  QORScopedSetting features("PartInfrastructure", "ColorSynchronizationFeatures", 1);
  QORScopedSetting subElements("PartInfrastructure", "ColorSynchronizationSubElements", 1);
  EXPECT_EQ(Ask(&Services::GetColorSynchroMode), 1);
  EXPECT_EQ(Stored(kGeneral), "1");
  EXPECT_EQ(Stored(kOnFeature), "1");
  EXPECT_EQ(Stored(kOnSubElements), "1");

  // The setting now says 0, so a 1 can only come from the value stored by the first question.
  QORScopedSetting generalOff("PartInfrastructure", "ColorSynchronization", 0);
  EXPECT_EQ(Ask(&Services::GetColorSynchroMode), 1) << "the part answers from its graph now";
}

TEST_F(CCPOptions, OnlyAnUndecidedOrGenerallyOffPartIsInitialised) {
  QORScopedSetting general("PartInfrastructure", "ColorSynchronization", 0);
  QORScopedSetting features("PartInfrastructure", "ColorSynchronizationFeatures", 1);
  QORScopedSetting subElements("PartInfrastructure", "ColorSynchronizationSubElements", 0);

  // The general mode is decided as off and the other two are still missing. Asking for the mode on
  // features then fills both from the settings: "1" for features, "0" for sub-elements.
  Store(kGeneral, "0");
  EXPECT_EQ(Ask(&Services::GetColorSynchroModeOnFeature), 1) << "taken from the settings";
  EXPECT_EQ(Stored(kOnFeature), "1");
  EXPECT_EQ(Stored(kOnSubElements), "0");

  // Both stored values are removed to make the part undecided in them again. With the general mode
  // at "1" the features setting, still 1, is not taken over: the answer is 0 and the key stays
  // absent.
  graph->RemoveData(kOnFeature);
  graph->RemoveData(kOnSubElements);
  Store(kGeneral, "1");
  EXPECT_EQ(Ask(&Services::GetColorSynchroModeOnFeature), 0);
  EXPECT_EQ(Stored(kOnFeature), "(none)") << "a part synchronised in general is not initialised";
}

TEST_F(CCPOptions, WithoutTheLevelTheSettingsDecideNothing) {
  // With the level at 0 the general setting is ignored although it is 1. The answer is 0 and
  // nothing is written, so the part stays undecided.
  QORScopedLevel noSettings("USE_SETTINGS_FOR_GP_CCP_INITIALISATION", 0);
  QORScopedSetting general("PartInfrastructure", "ColorSynchronization", 1);
  EXPECT_EQ(Ask(&Services::GetColorSynchroMode), 0);
  EXPECT_EQ(Ask(&Services::GetColorSynchroModeManage), 0);
  EXPECT_EQ(Stored(kGeneral), "(none)");
}

TEST_F(CCPOptions, TheStoredSwitchesAreDecimalText) {
  // A setter reaches the graph either through an object of the part or through the graph itself,
  // with the other argument null. Both ways end in the same graph, where the numbers appear as "1"
  // and "0".
  ASSERT_EQ(Services::SetColorSynchroModeOnSubElements(1, QORBaseUnknown_var(pad.Spec()), nullptr), S_OK);
  ASSERT_EQ(Services::SetColorSynchroMode(0, QORBaseUnknown_var(), graph), S_OK);
  EXPECT_EQ(Stored(kOnSubElements), "1");
  EXPECT_EQ(Stored(kGeneral), "0");
}

TEST_F(CCPOptions, ANullObjectIsRefusedWithItsBreadcrumb) {
  QORBreadcrumbRecorder recorder;
  // Starts at 1 so that the 0 expected after the refusal proves that the getter resets its output
  // even when it fails.
  unsigned char flag = 1;
  EXPECT_EQ(Services::GetColorSynchroModeManage(QORBaseUnknown_var(), flag), E_FAIL);
  EXPECT_EQ(flag, 0);
  EXPECT_TRUE(recorder.Has(100, "QORZvrColorOnNodeServices::GetColorSynchroModeManage"));
  // The helper class refuses a null object in the same way but leaves a breadcrumb under its own
  // name, so the trace tells which layer refused.
  QORCCPOptionsHelper options;
  flag = 1;
  EXPECT_EQ(options.GetColorSynchroModeOnSubElements(QORBaseUnknown_var(), flag), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORCCPOptionsHelper::GetColorSynchroModeOnSubElements"));
}

TEST_F(CCPOptions, TheEnvironmentForcesTheGeneralModeWithoutReadingTheGraph) {
  // The switch is read once a process: the child runs the test binary anew.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child sets the variable before its first question and stores "0", so a 1 can only come
  // from the environment. It exits with 0 only for S_OK and a flag of 1. Since the variable is set
  // in the child, the other tests of this process do not see it.
  EXPECT_EXIT(
      {
        ::setenv("FORCE_ATTR_COLORS_ON_CPARWL", "1", 1);
        Store(kGeneral, "0");
        unsigned char flag = 0;
        const HRESULT answer = Services::GetColorSynchroMode(QORBaseUnknown_var(pad.Spec()), flag);
        std::exit(answer == S_OK && flag == 1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
