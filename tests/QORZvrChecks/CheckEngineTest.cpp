// The model check engine: its configuration from the environment, read when the library loads, the rows it
// accepts and refuses, the objects of each scope, and what a check leaves for the caller. The variables are
// read before any test runs, so each configured case runs in a fresh process started for it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

using Engine = QORZvrCheckEngine;

namespace {

/// The variables that configure the engine, and the one that makes it write its findings.
constexpr const char* kEngineVariables[] = {
    "QORZvrCheck",           "QORZvrCheckNo",        "QORZvrCheckEngineParams", "QORZvrCheckEngineFile",
    "CheckLinearityOnClose", "QORZvrCheckEngineDir", "QORZvrCheckSave",         "PWB_OXQ_OUT"};

/// Runs `body` in a new process of this program whose environment holds the variables, and of the engine's
/// own only those, and expects it to end with 0 and to have written what the pattern says on the error
/// stream.
template <class Body>
void InFreshProcess(std::initializer_list<std::pair<const char*, const char*>> variables, Body body,
                    const char* written) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* name : kEngineVariables) unsetenv(name);
  for (const auto& [name, value] : variables) QORSetEnv(name, value);
  EXPECT_EXIT(
      {
        body();
        std::exit(testing::Test::HasFailure() ? 1 : 0);
      },
      testing::ExitedWithCode(0), written);
}

TEST(CheckEngine, NoVariableConfiguresNothing) {
  InFreshProcess(
      {},
      [] {
        EXPECT_EQ(Engine::_NbRegisteredEvents, 0u);
        EXPECT_EQ(Engine::_RegiteredEvents, 0u);
        QORListValQORUnicodeString lines;
        EXPECT_EQ(Engine::GetMessages(lines), 1);
      },
      "^$");
}

TEST(CheckEngine, CheckNoWinsOverEveryOtherVariable) {
  InFreshProcess(
      {{"QORZvrCheckNo", "1"}, {"QORZvrCheck", "1"}},
      [] {
        EXPECT_EQ(Engine::_NbRegisteredEvents, 0u);
        QORListValQORUnicodeString lines;
        EXPECT_EQ(Engine::GetMessages(lines), 1);
      },
      "^QORZvrCheckNo= \"1\"\n$");
}

TEST(CheckEngine, TheGeneralCheckAddsTheFiveDefaultRows) {
  InFreshProcess(
      {{"QORZvrCheck", "yes"}},
      [] {
        EXPECT_EQ(Engine::_NbRegisteredEvents, 5u);
        EXPECT_EQ(Engine::_RegiteredEvents, 2u | 4u | 1u | 8u | 16u);
        EXPECT_EQ(Engine::_Behaviors, (QORRawCollint{10, 10, 10, 10, 10}));
        EXPECT_EQ(Engine::_CheckTypes, (QORRawCollint{3, 3, 3, 3, 3}));
        EXPECT_EQ(Engine::_ScopeTypes, (QORRawCollint{1, 1, 4, 4, 4}));
      },
      "^\\(={90}\n\\( QORZvrCheck            = \"yes\"\n\\( QORZvrCheckNo          = \"\"\n"
      "\\( QORZvrCheckEngineParams= \"\"\n.*\\( QORZvrCheckSave        = \"\"\n\\(\n"
      "\\( Variable QORZvrCheck is set.\n\\(={90}\n");
}

TEST(CheckEngine, ParametersAreEchoedAndInvalidEntriesSkipped) {
  InFreshProcess(
      {{"QORZvrCheckEngineParams",
        "E:E::Update:DataModelCheck.Ordering:ImplicitFeature;X:::Update:DataModelCheck:ImplicitFeature;"
        "E:::Update:DataModelCheck.Foo:ImplicitFeature;E:::NoEvent:DataModelCheck:ImplicitFeature;"
        "E:::Update:DataModelCheck:MechanicalPart.X;E:::Update:InputsCheck:ImplicitFeature;"
        "W:E:W:ClosePart:ImplementationCheck.QORIReplace:FeatureName.Pad.1"}},
      [] {
        EXPECT_EQ(Engine::_NbRegisteredEvents, 3u);
        EXPECT_EQ(Engine::_Behaviors, (QORRawCollint{10, 2, 1 | 8 | 16}));
        EXPECT_EQ(Engine::_CheckNames[1], QORString("Ordering"));
        EXPECT_EQ(Engine::_CheckTypes[2], 8);
        EXPECT_EQ(Engine::_ScopeTypes[3], 2);
        EXPECT_EQ(Engine::_ScopeNames[3], QORString("Pad.1"));
        EXPECT_EQ(Engine::_RegiteredEvents, 1u | 4u);
      },
      "\\( Decoding QORZvrCheckEngineParams:\n"
      "\\(   ok E:E::Update:DataModelCheck.Ordering:ImplicitFeature\n"
      "\\(   !! X:::Update:DataModelCheck:ImplicitFeature\n"
      "\\(   !! E:::Update:DataModelCheck.Foo:ImplicitFeature\n"
      "\\(   !! E:::NoEvent:DataModelCheck:ImplicitFeature\n"
      "\\(   !! E:::Update:DataModelCheck:MechanicalPart.X\n"
      "\\(   ok E:::Update:InputsCheck:ImplicitFeature\n"
      "\\(   ok W:E:W:ClosePart:ImplementationCheck.QORIReplace:FeatureName.Pad.1\n");
}

TEST(CheckEngine, ReadsAParameterFileLineWholeHoweverLong) {
  const auto path = std::filesystem::path(QORGetEnv("QOR_TEST_TMP") ? QORGetEnv("QOR_TEST_TMP") : "/tmp") /
                    "check-engine-parameters.txt";
  std::filesystem::create_directories(path.parent_path());
  std::string longLine;
  for (int entry = 0; entry < 60; ++entry) longLine += "E:E::Update:DataModelCheck.Ordering:ImplicitFeature;";
  ASSERT_GT(longLine.size(), 2047u);
  std::ofstream(path) << longLine << "\nE:::ClosePart:DataModelCheck:MechanicalPart\n";
  InFreshProcess(
      {{"QORZvrCheckEngineFile", path.c_str()}, {"CheckLinearityOnClose", "1"}},
      [] {
        EXPECT_EQ(Engine::_NbRegisteredEvents, 61u + 3u);
        EXPECT_EQ(Engine::_CheckNames[62], QORString("Ordering"));
        EXPECT_EQ(Engine::_CheckNames[63], QORString("Aggregation"));
        EXPECT_EQ(Engine::_CheckNames[64], QORString("QORIInputDescription"));
      },
      "\\( Variable CheckLinearityOnClose is set. QORZvrCheckEngine parameters set to:\n"
      "\\(\tClosePart:DataModelCheck.Ordering:MechanicalPart\n"
      "\\(\tClosePart:DataModelCheck.Aggragtion:MechanicalPart\n");
}

TEST(CheckEngine, AnUnreadableFileIsSaidSo) {
  InFreshProcess(
      {{"QORZvrCheckEngineFile", "/nonexistent/parameters"}}, [] { EXPECT_EQ(Engine::_NbRegisteredEvents, 0u); },
      "\\( Decoding parameters in file QORZvrCheckEngineFile=/nonexistent/parameters :\n\\( File can't be opened\n");
}

TEST(CheckEngine, RowsAreValidatedWhenAdded) {
  const auto add = [](Engine::CheckType type, const char* name, Engine::ScopeType scope, const char* scopeName,
                      Engine::TriggerEvent event = Engine::Update) {
    return Engine::AddParameter(Engine::ReportErrors, event, type, name, scope, scopeName);
  };
  const unsigned int before = Engine::_NbRegisteredEvents;
  EXPECT_EQ(add(Engine::DataModelCheck, "Solid", Engine::ImplicitFeature, ""), S_OK);
  EXPECT_EQ(add(Engine::ImplementationCheck, "QORIMf3DBehavior", Engine::FeatureInterface, "QORIMechanicalTool"), S_OK);
  EXPECT_EQ(add(Engine::SimulationCheck, "Replace", Engine::MechanicalPart, ""), S_OK);
  EXPECT_EQ(add(Engine::ResultsCheck, "Anything", Engine::ImplicitFeature, ""), S_OK);
  EXPECT_EQ(add(Engine::SimulationCheck, "Reroute", Engine::MechanicalPart, ""), E_FAIL);
  EXPECT_EQ(add(Engine::ImplementationCheck, "QORINothing", Engine::ImplicitFeature, ""), E_FAIL);
  EXPECT_EQ(add(Engine::DataModelCheck, "", Engine::NoScope, ""), E_FAIL);
  EXPECT_EQ(add(Engine::AllChecks, "", Engine::ImplicitFeature, "", Engine::NoEvent), E_FAIL);
  EXPECT_EQ(Engine::_NbRegisteredEvents, before + 4);

  unsigned int position = 0;
  Engine::CheckType type{};
  Engine::ScopeType scope{};
  QORString checkName("kept"), scopeName;
  EXPECT_EQ(Engine::DecodeCheckAndScope("SimulationCheck:FeatureInterface.QORIPad;rest", position, type, checkName,
                                        scope, scopeName),
            S_OK);
  EXPECT_EQ(type, Engine::SimulationCheck);
  EXPECT_EQ(checkName, QORString("kept"));
  EXPECT_EQ(scope, Engine::FeatureInterface);
  EXPECT_EQ(scopeName, QORString("QORIPad"));
  EXPECT_EQ(position, 16u);
}

class PartScopes : public testing::Test {
 protected:
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
  }
  Workbench::Part part_;
  Workbench::Feature pad_;
};

TEST_F(PartScopes, AreThePartTheFeatureOrItsNamedFeature) {
  const QORBaseUnknown_var pad(pad_.Spec());
  QORListValQORBaseUnknown_var objects;
  ASSERT_EQ(Engine::DetermineScope(pad, Engine::ImplicitFeature, "", objects), S_OK);
  ASSERT_EQ(objects.Size(), 1);
  EXPECT_EQ(objects[1], pad);
  ASSERT_EQ(Engine::DetermineScope(pad, Engine::MechanicalPart, "", objects), S_OK);
  ASSERT_EQ(objects.Size(), 2);
  EXPECT_EQ(objects[2], QORBaseUnknown_var(part_.PartFeature()));

  QORListValQORBaseUnknown_var named;
  const QORBaseUnknown_var part(part_.PartFeature());
  ASSERT_EQ(Engine::DetermineScope(part, Engine::FeatureName, QORString(pad_.Name()), named), S_OK);
  ASSERT_EQ(named.Size(), 1);
  EXPECT_EQ(named[1], pad);
  QORListValQORBaseUnknown_var nothing;
  EXPECT_EQ(Engine::DetermineScope(part, Engine::FeatureName, "NoSuchFeature", nothing), S_OK);
  EXPECT_EQ(nothing.Size(), 0);
}

TEST_F(PartScopes, AreEmptyForADocumentThatIsNotFullyLoaded) {
  const auto loadMode = As<QORIMfLoadMode>(part_.Document());
  ASSERT_TRUE(loadMode);
  EXPECT_EQ(loadMode->GetLoadMode(), QORIMfLoadMode::Design);
  loadMode->SetLoadMode(QORIMfLoadMode::Visualization);
  QORListValQORBaseUnknown_var objects;
  EXPECT_EQ(Engine::DetermineScope(QORBaseUnknown_var(pad_.Spec()), Engine::ImplicitFeature, "", objects), E_FAIL);
  EXPECT_EQ(objects.Size(), 0);
  EXPECT_EQ(Engine::DetermineScope(QORBaseUnknown_var(), Engine::ImplicitFeature, "", objects), E_FAIL);
}

TEST_F(PartScopes, ACheckAppliesItsStopLettersToTheFindingsGatheredBefore) {
  QORListValQORZvrCheckInvalidity findings{QORZvrCheckInvalidity(2, "earlier", QORBaseUnknown_var())};
  Engine::_BreakPoint = 0;
  Engine::_Save = 0;
  EXPECT_EQ(Engine::Check(QORBaseUnknown_var(pad_.Spec()), Engine::InputsCheck, "", Engine::StopOnErrors, findings), 0);
  EXPECT_EQ(Engine::_BreakPoint, 1);
  EXPECT_EQ(Engine::_Save, 0);
  EXPECT_EQ(findings.Size(), 1);
}

TEST(CheckEngineResult, AFailedCheckIsNotHiddenByTheFindingsOfTheNextPhase) {
  // The result checks cannot examine an object that is no feature, so the implementation phase fails; the
  // replace simulation after it then finds that the translation cannot be updated without its input.
  Workbench::Part part;
  part.NewGeometricalSet();
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Rectangle(40, 30)), 10);
  const auto moved = part.Translate(surface, QORMathVector(0, 0, 25));
  const QORListValQORBaseUnknown_var objects{QORBaseUnknown_var(moved.Spec()),
                                             QORBaseUnknown_var(QORMake<QORFeatCont>("QORFeatCont"))};
  const auto types = static_cast<Engine::CheckType>(Engine::ImplementationCheck | Engine::SimulationCheck);
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(Engine::Check(objects, types, "", Engine::ReportErrors, findings), E_FAIL);
  bool simulated = false;
  for (const QORZvrCheckInvalidity& finding : findings)
    simulated = simulated || finding.GetMessage().ConvertToChar() == " Simulation  of Replace";
  EXPECT_TRUE(simulated) << "the simulation ran after the failure and reported its finding";
}

TEST_F(PartScopes, AnEventOnAFeatureWithoutFindingsLeavesNoMessage) {
  InFreshProcess(
      // The data model checks of updates only: the reference planes of a new part are reported by the
      // implementation checks (neither solid nor shape).
      {{"QORZvrCheckEngineParams", "E:E::Update:DataModelCheck:ImplicitFeature"}, {"PWB_OXQ_OUT", "1"}},
      [this] {
        Engine::RegisterEvent(Engine::Update, QORBaseUnknown_var(pad_.Spec()));
        QORListValQORUnicodeString lines;
        EXPECT_EQ(Engine::GetMessages(lines), S_OK);
        EXPECT_EQ(lines.Size(), 0);
      },
      "\\(   ok E:E::Update:DataModelCheck:ImplicitFeature\n");
}

}  // namespace

TEST(CheckEngineEvents, APartIsCheckedWhenTheWorkbenchOpensItAndWhenItClosesIt) {
  InFreshProcess(
      // The implementation checks always find the reference planes, which are neither solids nor shapes.
      {{"QORZvrCheckEngineParams",
        "E:::OpenPart:ImplementationCheck:FeatureInterface.QORISpecObject;"
        "E:::ClosePart:ImplementationCheck:FeatureInterface.QORISpecObject"}},
      [] {
        const auto firstLineAfter = [](const auto& made) {
          QORListValQORUnicodeString lines;
          made();
          EXPECT_EQ(Engine::GetMessages(lines), S_OK);
          return lines.IsEmpty() ? std::string() : lines[1].ConvertToChar();
        };
        const auto path = QORTestSupport::TempDir("CheckEngineEvents") / "Checked.QORPart";
        std::unique_ptr<Workbench::Part> part;
        EXPECT_EQ(firstLineAfter([&] {
                    part = std::make_unique<Workbench::Part>();
                    part->Pad(Workbench::Rectangle(100, 50), 20);
                    part->Update();
                    part->Save(path.string());
                  }),
                  "")
            << "a new part is not opened";
        EXPECT_EQ(firstLineAfter([&] { part.reset(); }), "Register event on ClosePart for Part1 (Part1)");
        EXPECT_EQ(
            firstLineAfter([&] { part = std::make_unique<Workbench::Part>(Workbench::Part::Open(path.string())); }),
            "Register event on OpenPart for Part1 (Part1)");
        EXPECT_EQ(firstLineAfter([&] { part.reset(); }), "Register event on ClosePart for Part1 (Part1)");
      },
      "Decoding QORZvrCheckEngineParams");
}

TEST(CheckEngineEvents, APartIsCheckedWhenItsDocumentIsLoadedWholeAgain) {
  InFreshProcess(
      {{"QORZvrCheckEngineParams", "E:::ChangeLoadMode:ImplementationCheck:FeatureInterface.QORISpecObject"}},
      [] {
        Workbench::Part part;
        part.Pad(Workbench::Rectangle(100, 50), 20);
        part.Update();
        const auto loadMode = As<QORIMfLoadMode>(part.Document());
        ASSERT_TRUE(loadMode);
        QORListValQORUnicodeString lines;
        loadMode->SetLoadMode(QORIMfLoadMode::Visualization);
        EXPECT_EQ(Engine::GetMessages(lines), S_OK);
        EXPECT_EQ(lines.Size(), 0) << "a part loaded for its visualization only is not checked";
        loadMode->SetLoadMode(QORIMfLoadMode::Design);
        EXPECT_EQ(Engine::GetMessages(lines), S_OK);
        ASSERT_FALSE(lines.IsEmpty());
        EXPECT_EQ(lines[1].ConvertToChar(), "Register event on ChangeLoadMode for Part1 (Part1)");
      },
      "Decoding QORZvrCheckEngineParams");
}

// The replace simulation updates the feature it examines, and that update signals the event whose row runs
// the simulation: inside its own checks it is not checked again, so the update ends, with the report of the
// simulation. What the simulation changed is put back: the extrusion keeps its surface and is built again.
TEST(CheckEngineEvents, TheReplaceSimulationOnEveryUpdateEndsWithItsReport) {
  InFreshProcess(
      {{"QORZvrCheckEngineParams", "EW:::Update:SimulationCheck:ImplicitFeature"}, {"PWB_OXQ_OUT", "1"}},
      [] {
        Workbench::Part part;
        const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
        const auto up = part.Line({0, 0, 0}, {0, 0, 1});
        part.Update();
        QORListValQORUnicodeString lines;
        EXPECT_EQ(Engine::GetMessages(lines), S_OK);
        EXPECT_EQ(lines.Size(), 0) << "the surface and the line take no input that the simulation replaces";

        const auto extrusion = part.Extrusion(surface, up, 3);
        EXPECT_NO_THROW(part.Update());
        const auto access = As<QORISpecAttrAccess>(extrusion.Spec());
        EXPECT_EQ(access->GetSpecObject(access->GetAttrKey("WbProfile")), surface.Spec());
        EXPECT_TRUE(extrusion.Spec()->IsUpToDate(QORBaseUnknown_var()));
        EXPECT_FALSE(extrusion.Error());
        EXPECT_EQ(Engine::GetMessages(lines), S_OK);
        const std::vector<std::string> expected{"Register event on Update for Extrusion.1 (Part1)",
                                                "",
                                                std::string(90, '='),
                                                " Simulation  of Replace",
                                                "       [E]: Extrusion.1 could not be updated after its inputs "
                                                "were replaced.",
                                                "       "};
        std::vector<std::string> written;
        for (const QORUnicodeString& line : lines) written.push_back(line.ConvertToChar());
        EXPECT_EQ(written, expected);
      },
      "\\(Register event on Update for Extrusion.1 \\(Part1\\)\n\\(\n\\(={90}\n\\( Simulation  of Replace\n");
}
