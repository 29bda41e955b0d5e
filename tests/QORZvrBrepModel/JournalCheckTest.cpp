// The check of topological journals: the journals of every workbench feature account for their results, and
// a journal that accounts for nothing fails its check, thrown unless the no-throw level is set.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <string>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Errors/QORMfError.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORProcReport.h"
#include "Host/Naming/QORReportNamingStructure.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestTraceLog.h"

using Workbench::Part;
using Workbench::Rectangle;

namespace {

using QORTestSupport::TraceLog;

// These are values for the last argument of CheckJournalTopo. A result that has its body in common
// with an operand passes in mode 1 and is reported in mode 2.
constexpr int kOperandsMode = 1;
constexpr int kCopiedMode = 2;

/// A block and a report of its own whose journal holds no order.
struct EmptyJournal {
  EmptyJournal() {
    pad = part.Pad(Rectangle(100, 50), 20);
    // The pad has to be built before its result and its graph are read on the next lines.
    part.Update();
    body = pad.Result();
    graph = QORMfGNServices::GetGraph(pad.Spec());
  }
  Part part;
  Workbench::Feature pad;
  QORBody_var body;
  QORBrpGraph* graph = nullptr;
  QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();
  // The report is initialised from the configuration. Members are initialised in the order of
  // their declaration, so the configuration has to stay above the report.
  QORProcReport report{configuration.Get(), nullptr, nullptr, 0, nullptr, 0};
  QORReportNamingStructure result{99, QORBaseUnknown_var(nullptr), 0};
};

}  // namespace

TEST(JournalCheck, TheJournalOfEveryWorkbenchFeatureAccountsForItsResult) {
  // QORSetEnv changes the environment of the whole process, so the test runs in one of its own and
  // the setting does not reach the other tests.
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfCheck", "3");
  // The log is opened before the first update, because the checks leave their traces while the
  // features are being built.
  TraceLog log;
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  // The sketch spans x from 40 to 60 and y from -10 to 60, past both sides of a block that is 50
  // deep, so the pocket is a slot right across it. The point (20, 25, 20) and the top edges at x =
  // 0 and x = 100 remain for the steps that follow.
  part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Rectangle(40, -10, 60, 60)), 5);
  part.Update();
  // Each step picks its face or edge on the last shape, so the part has to be updated after every
  // feature before the next one is added.
  part.Hole(part.LastShape().FaceAt({20, 25, 20}), 20, 25, 10, 8);
  part.Update();
  part.Fillet({part.LastShape().EdgeAt({100, 25, 20})}, 4);
  part.Update();
  part.Chamfer({part.LastShape().EdgeAt({0, 25, 20})}, 3);
  part.Update();
  auto tool = part.NewBody();
  // The tool runs from x = 50 to 150 and so overlaps the block, which ends at 100. The union
  // therefore has to account for cells of both bodies.
  part.Pad(Rectangle(50, 0, 150, 50), 10);
  // The new body is the one being worked in, so the main body has to be made current again before
  // it takes the union.
  part.WorkIn(part.MainBody());
  part.Boolean(tool, Part::Operation::Union);
  part.Update();
  part.NewBody();
  part.Revolution(part.NewSketch(Rectangle(200, 0, 210, 20)), 270);
  part.Update();
  // One good feature is enough to produce the OK line, so it is the absence of any KO line that
  // covers the rest.
  EXPECT_FALSE(log.Holds("Check Topological Journal KO")) << log.Text();
  EXPECT_TRUE(log.Holds(" Check Topological Journal OK for feature : ")) << log.Text();
  EXPECT_FALSE(pad.Error());
}

TEST(JournalCheck, AResultThatNoOrderMakesFailsAndIsThrownWithTheFeaturesNumber) {
  EmptyJournal with;
  // The result holds the pad's body, but the journal has no order and the call passes no operand,
  // so nothing explains its cells and the check must fail.
  QORReportNamingStructure result(99, with.body, 0);
  TraceLog log;
  try {
    QORMfBRepCheck::CheckJournalTopo(with.pad.Spec(), &with.report, &result, nullptr, 0, nullptr, 0, kOperandsMode);
    ADD_FAILURE() << "no error thrown";
  } catch (const QORThrown& thrown) {
    ASSERT_TRUE(thrown->IsAKindOf("QORMfErrCheckJournalTopoKO"));
    const std::string number = std::to_string(QORMfBRepServices::GetDiezele(with.pad.Spec()));
    const std::string text = dynamic_cast<QORMfError*>(thrown.Get())->GetErrorString().ConvertToChar();
    // A reverse search limited to position 0 tests that the text begins with this prefix; what
    // follows it is left open.
    EXPECT_EQ(text.rfind(" Topological Journal KO for feature (#" + number + ") :", 0), 0u) << text;
    thrown.Flush();
  }
  // The failure is traced as well as thrown, and the report gives the reason.
  EXPECT_TRUE(log.Holds(" Check Topological Journal KO")) << log.Text();
  EXPECT_TRUE(log.Holds("---------- Topo Check Journal Report --------------")) << log.Text();
  EXPECT_TRUE(log.Holds("a cell of the result comes from no order and no operand")) << log.Text();
}

TEST(JournalCheck, AFailedCheckIsOnlyReportedAtTheNoThrowLevel) {
  QOR_TEST_IN_OWN_PROCESS();
  // The level is set before anything is modelled, so it is in place whenever it is read. It only
  // holds back the error: the KO line is still expected in the log.
  QORSetEnv("QORMfCheck_NoThrowMM", "1");
  EmptyJournal with;
  QORReportNamingStructure result(99, with.body, 0);
  TraceLog log;
  EXPECT_NO_THROW(
      QORMfBRepCheck::CheckJournalTopo(with.pad.Spec(), &with.report, &result, nullptr, 0, nullptr, 0, kOperandsMode));
  EXPECT_TRUE(log.Holds(" Check Topological Journal KO")) << log.Text();
}

TEST(JournalCheck, AResultInAnOperandIsAccountedForButABodySharedWithACopiedOperandIsReported) {
  EmptyJournal with;
  QORReportNamingStructure result(99, with.body, 0);
  // The operand holds the same body as the result under another number, 12 instead of 99. Every
  // cell of the result is thus found in an operand, which is enough without any order.
  QORReportNamingStructure operand(12, with.body, 0);
  QORReportAppliElt* operands[] = {&operand};
  TraceLog log;
  QORMfBRepCheck::CheckJournalTopo(with.pad.Spec(), &with.report, &result, operands, 1, nullptr, 0, kOperandsMode);
  EXPECT_TRUE(log.Holds(" Check Topological Journal OK for feature : ")) << log.Text();

  // Only the mode differs from the call above. In this mode the operand counts as copied, so
  // finding its body in the result is reported. The call stands outside any handler, so it must
  // not throw either.
  QORMfBRepCheck::CheckJournalTopo(with.pad.Spec(), &with.report, &result, operands, 1, nullptr, 0, kCopiedMode);
  EXPECT_TRUE(log.Holds(" FinalBody == CopyOperandBody ")) << log.Text();
  EXPECT_TRUE(log.Holds(" for feature (shared body with operand) ")) << log.Text();
}

TEST(JournalCheck, AMissingFeatureReportOrResultIsANullPointer) {
  EmptyJournal with;
  QORReportNamingStructure result(99, with.body, 0);
  // Tells whether the call threw a null pointer error. Both another error and no error give false.
  // The class is read before Flush is called on the error.
  const auto kindOf = [](auto&& call) {
    try {
      call();
    } catch (const QORThrown& thrown) {
      const bool nullPointer = thrown->IsAKindOf("QORMfErrNullPointerAccess");
      thrown.Flush();
      return nullPointer;
    }
    return false;
  };
  EXPECT_TRUE(kindOf([&] {
    QORMfBRepCheck::CheckJournalTopo(QORISpecObject_var(), &with.report, &result, nullptr, 0, nullptr, 0, 1);
  }));
  EXPECT_TRUE(
      kindOf([&] { QORMfBRepCheck::CheckJournalTopo(with.pad.Spec(), nullptr, &result, nullptr, 0, nullptr, 0, 1); }));
  EXPECT_TRUE(kindOf(
      [&] { QORMfBRepCheck::CheckJournalTopo(with.pad.Spec(), &with.report, nullptr, nullptr, 0, nullptr, 0, 1); }));
}

TEST(JournalCheck, AResultFoundThroughItsScopeIsTheBodyShownAsShared) {
  EmptyJournal with;
  ASSERT_TRUE(with.graph);
  QORBrpScope* scope = with.graph->FindScopeAssociatedTo(with.body.Get());
  ASSERT_TRUE(scope);
  // The result is given by its scope instead of by a number and a body, so the check has to get
  // from the scope to the body before it can compare it with the operand's.
  QORReportNamingStructure result(scope, 0);
  QORReportNamingStructure operand(12, with.body, 0);
  QORReportAppliElt* operands[] = {&operand};
  TraceLog log;
  QORMfBRepCheck::CheckJournalTopo(with.pad.Spec(), &with.report, &result, operands, 1, nullptr, 0, kCopiedMode);
  const std::string text = log.Text();
  const std::size_t invalid = text.find(" Invalid Body ");
  ASSERT_NE(invalid, std::string::npos) << text;
  // The literal is exactly 20 characters long, so the comparison covers all of it and shows that a
  // tag comes straight after the words.
  EXPECT_EQ(text.compare(invalid, 20, " Invalid Body  (tag "), 0) << text;
}

TEST(JournalCheck, InLightModeAFailedCheckNamesTheFeatureAndASolidItsMaster) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfLightDebug", "1");
  EmptyJournal with;
  QORReportNamingStructure result(99, with.body, 0);
  const auto access = As<QORISpecAttrAccess>(with.pad.Spec());
  // The solid is a feature of its own, held by the pad as its output result. It lets the same
  // failing check run once on a shape feature and once on the result of one.
  const QORISpecObject_var solid = access->GetSpecObject(access->GetAttrKey(MaResultOUT), 0);
  ASSERT_TRUE(solid);
  const std::string padName = QORMfFeatureServices::GetFeatureName(with.pad.Spec()).ConvertToChar();
  const struct {
    QORISpecObject_var feature;
    std::string name;
  } cases[] = {{with.pad.Spec(), padName},
               {solid, std::string(solid->GetName().ConvertToChar()) + ": ResultOut of " + padName}};
  for (const auto& c : cases) {
    try {
      QORMfBRepCheck::CheckJournalTopo(c.feature, &with.report, &result, nullptr, 0, nullptr, 0, kOperandsMode);
      ADD_FAILURE() << "no error thrown for " << c.name;
    } catch (const QORThrown& thrown) {
      const std::string text = dynamic_cast<QORMfError*>(thrown.Get())->GetErrorString().ConvertToChar();
      EXPECT_EQ(text, " Topological Journal KO for feature :" + c.name);
      thrown.Flush();
    }
  }
}

TEST(JournalCheck, ACopiedOperandThatIsAlsoReadIsRegisteredOnce) {
  EmptyJournal with;
  // This body comes from a separate part, so it shares no cell with the result. The check
  // therefore still fails and throws, and the message about a shared body must stay out of the
  // log.
  EmptyJournal elsewhere;
  QORReportNamingStructure result(99, with.body, 0);
  QORReportNamingStructure copied(12, elsewhere.body, 0);
  QORReportNamingStructure read(13, elsewhere.body, 0);
  QORReportAppliElt* first[] = {&copied};
  QORReportAppliElt* second[] = {&read};
  TraceLog log;
  try {
    QORMfBRepCheck::CheckJournalTopo(with.pad.Spec(), &with.report, &result, first, 1, second, 1, kCopiedMode);
    ADD_FAILURE() << "no error thrown";
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  // The body is passed twice, as copied operand 12 and as read operand 13, yet the trace counts 1:
  // operands are registered by their body and not by their number.
  EXPECT_TRUE(log.Holds(" orders, 1 operands, ")) << log.Text();
  EXPECT_FALSE(log.Holds(" FinalBody == CopyOperandBody ")) << log.Text();
}
