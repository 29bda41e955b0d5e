// The update of a mechanical feature: cycles become the modeler's cycle errors on the features of the
// cycle, other failures are announced and passed on, and the reroute's request is honoured once.

#include <gtest/gtest.h>

#include <stdexcept>

#include "Host/Features/QORSpecCycleError.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "MF0STARTUP/MechanicalFeatureFixture.h"
#include "MF0STARTUP/TestBehaviours.h"

namespace {

// Checks what a feature's Update throws, which features end up holding an error, and what happens
// to the reroute request. Each test builds pads through the fixture, links them with Feed, and
// steers their builds through the shared buildOrders; the builds that ran are read back in order
// from happened. Thrown turns a host error into a value to compare, and ErrorOn reads the error
// stored on a feature, so a test can tell whether both are the same object. Orders have to be set
// before the update that is to obey them. The constant is the source name expected in breadcrumbs
// and in thrown errors.
constexpr const char* kSource = "Kivaform/MF0STARTUP/src/QORMfMechanicalFeature";

class MechanicalUpdate : public MechanicalFeatureFixture {
 protected:
  // The build orders and the reroute request outlive a test, so both are reset here. One test
  // below ends with the request still at 1, which would otherwise give the next test's update a
  // request it never made.
  void SetUp() override {
    MechanicalFeatureFixture::SetUp();
    buildOrders = {};
    QORMfRerouteUtils::SetUpdateRequest(0);
  }
  void TearDown() override {
    buildOrders = {};
    MechanicalFeatureFixture::TearDown();
  }
  // The feature is asked first whether it has an error, so one without any yields a null handle
  // that tests can check as false.
  static QORMfErrUpdate_var ErrorOn(const QORISpecObject_var& feature) {
    const auto errors = As<QORIUpdateError>(feature);
    return errors->TestExistingUpdateError() ? errors->GetUpdateError() : QORMfErrUpdate_var();
  }
  /// Updates and answers the error thrown, or null.
  static QORError_var Thrown(const QORISpecObject_var& feature) {
    // Only host errors are caught: a std::runtime_error raised by a build would go through this
    // helper and fail the test, which is why the foreign failure is tested with EXPECT_THROW
    // instead.
    try {
      feature->Update(nullptr);
    } catch (const QORThrown& thrown) {
      return thrown.Error();
    }
    return {};
  }
};

}  // namespace

TEST_F(MechanicalUpdate, ALoopedCycleIsHeldByTheUpdatedFeatureAndNamesTheOthersUntilItIsBroken) {
  const auto f = Pad(L"F"), g = Pad(L"G");
  const auto body = Body(L"Body", {f, g});  // both public and shown
  // Feed(f, g) makes F read G, so the two calls together close the loop F, G, F.
  Feed(f, g);
  Feed(g, f);

  QORBreadcrumbRecorder recorder;
  const QORError_var thrown = Thrown(f);
  ASSERT_TRUE(thrown);
  ASSERT_TRUE(thrown->IsAKindOf("QORMfErrUpdateCycle"));
  const auto held = ErrorOn(f);
  ASSERT_TRUE(held);
  // The thrown error and the one held by F are the same object, not two errors with equal texts.
  EXPECT_EQ(static_cast<QORError*>(held.Get()), thrown.Get());
  EXPECT_EQ(held->GetDiagnostic(), QORUnicodeString(L"The feature is part of an update cycle."));
  const auto sick = held->GetSickFeatures();
  // The list counts from 1. It holds G alone, because F, which carries this error, is not named in
  // it.
  ASSERT_EQ(sick.Size(), 1);
  EXPECT_TRUE(sick[1] == g);
  const auto own = ErrorOn(g);
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->IsAKindOf("QORMfErrUpdateCycle"));
  EXPECT_NE(own.Get(), held.Get());
  EXPECT_TRUE(own->GetAssociatedFeature() == g);
  ASSERT_EQ(recorder.Raises().size(), 1u);
  EXPECT_EQ(recorder.Raises()[0].code, 66669);
  EXPECT_EQ(recorder.Raises()[0].tag, "QORZVRaiseError");
  // The two line numbers differ on purpose: the breadcrumb tells which kind of failure was met
  // (685 for a cycle, 700 and 715 for the failures tested further down), while the error passed on
  // carries 727 in each of these cases.
  EXPECT_EQ(recorder.Raises()[0].line, 685);
  EXPECT_EQ(recorder.Raises()[0].file, kSource);
  EXPECT_EQ(thrown->GetSourceLineNumber(), 727);
  // The loop is found before either feature is built.
  EXPECT_TRUE(happened.empty());

  // Broken, the cycle leaves no error: each feature drops its stale one when it updates.
  As<QORISpecAttrAccess>(g)->UnsetAttributeValue(As<QORISpecAttrAccess>(g)->GetAttrKey("Inputs"), 0);
  EXPECT_FALSE(Thrown(f));
  EXPECT_FALSE(ErrorOn(f));
  EXPECT_FALSE(ErrorOn(g));
  // F still reads G, so G is built first.
  EXPECT_EQ(happened, (std::vector<std::string>{"build G", "build F"}));
  EXPECT_TRUE(f->IsUpToDate(nullptr));
}

TEST_F(MechanicalUpdate, AHiddenFeatureInACycleLeavesTheErrorToItsNearestShownFather) {
  const auto f = Pad(L"F"), g = Pad(L"G");
  const auto body = Body(L"Body", {f, g});
  const auto access = As<QORISpecAttrAccess>(f);
  f->AddAttribute("_Hidden", QORAttr::Boolean, QORAttr::Neutral);
  // Hiding F makes the body, its father, the holder of the error in place of F, although F is the
  // feature being updated.
  access->SetBoolean(access->GetAttrKey("_Hidden"), 1);
  Feed(f, g);
  Feed(g, f);

  const QORError_var thrown = Thrown(f);
  ASSERT_TRUE(thrown);
  const auto held = ErrorOn(body);
  ASSERT_TRUE(held);
  EXPECT_EQ(static_cast<QORError*>(held.Get()), thrown.Get());
  // The hidden member is not named; the shown one is, and carries its own error.
  const auto sick = held->GetSickFeatures();
  ASSERT_EQ(sick.Size(), 1);
  EXPECT_TRUE(sick[1] == g);
  EXPECT_FALSE(ErrorOn(f));
  EXPECT_TRUE(ErrorOn(g));
}

TEST_F(MechanicalUpdate, AnErrorOtherThanACycleStaysThroughASuccessfulBuild) {
  const auto f = Pad(L"F");
  auto error = QORMake<QORMfErrUpdate>();
  error->SetDiagnostic(L"kept");
  // The error is put on F before the update. Unlike the stale cycle errors of the first test, it
  // must survive a build that succeeds and answers 7.
  As<QORIUpdateError>(f)->SetUpdateError(error.Get());
  buildOrders.feature = "F";
  buildOrders.result = 7;
  EXPECT_EQ(f->Update(nullptr), 7);
  EXPECT_EQ(ErrorOn(f).Get(), error.Get());
}

TEST_F(MechanicalUpdate, FailuresAreAnnouncedAndPassedOnAndTheRerouteRequestDropped) {
  struct Case {
    TestFailure failure;
    int line;
  };
  for (const Case& each : {Case{TestFailure::UpdateError, 700}, Case{TestFailure::HostError, 715}}) {
    const auto f = Pad(L"F");
    buildOrders.feature = "F";
    buildOrders.failure = each.failure;
    // A pending request is set before each failing update, so the 0 read at the end shows that the
    // failure dropped it.
    QORMfRerouteUtils::SetUpdateRequest(1);
    // A new recorder for each case keeps the counts apart, so exactly one raise is expected both
    // times.
    QORBreadcrumbRecorder recorder;
    const QORError_var thrown = Thrown(f);
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->IsAKindOf("QORMfErrUpdate"), each.failure == TestFailure::UpdateError ? 1 : 0);
    ASSERT_EQ(recorder.Raises().size(), 1u);
    EXPECT_EQ(recorder.Raises()[0].line, each.line);
    EXPECT_EQ(recorder.Raises()[0].file, kSource);
    EXPECT_EQ(std::string(thrown->GetSourceFileName()), kSource);
    EXPECT_EQ(thrown->GetSourceLineNumber(), 727);
    EXPECT_EQ(QORMfRerouteUtils::GetUpdateRequest(), 0);
  }
  // A failure that is no host error passes untouched.
  const auto f = Pad(L"F");
  // The orders still name F from the loop, so this new pad fails too. Here no breadcrumb is left
  // and the request stays at 1, where a host error would have brought it to 0.
  buildOrders.failure = TestFailure::Foreign;
  QORMfRerouteUtils::SetUpdateRequest(1);
  QORBreadcrumbRecorder recorder;
  EXPECT_THROW(f->Update(nullptr), std::runtime_error);
  EXPECT_TRUE(recorder.Raises().empty());
  EXPECT_EQ(QORMfRerouteUtils::GetUpdateRequest(), 1);
}

TEST_F(MechanicalUpdate, ARerouteRequestMakesOneMoreUpdateWhoseResultIsAnswered) {
  const auto plain = Pad(L"Plain"), rerouted = Pad(L"Rerouted");
  buildOrders.feature = "Plain";
  buildOrders.result = 7;
  EXPECT_EQ(plain->Update(nullptr), 7);
  // The ordered result is still 7 from the plain pad. The 0 answered below can therefore only come
  // from the second update, not from the build.
  buildOrders.feature = "Rerouted";
  buildOrders.reroute = true;
  // The second update finds the feature up to date and answers 0.
  EXPECT_EQ(rerouted->Update(nullptr), 0);
  EXPECT_EQ(QORMfRerouteUtils::GetUpdateRequest(), 0);
  EXPECT_EQ(happened, (std::vector<std::string>{"build Plain", "build Rerouted"}));
}

TEST_F(MechanicalUpdate, ACycleMetDuringABuildCarriesTheMessageAsItsParameter) {
  const auto f = Pad(L"F"), g = Pad(L"G");
  Body(L"Body", {f, g});
  buildOrders.feature = "G";
  // While G is being built for F, it asks F to update again. The links alone form no loop, since F
  // reads G but G does not read F, so the cycle shows up only during the build.
  buildOrders.updating = f;
  Feed(f, g);
  QORBreadcrumbRecorder recorder;
  const QORError_var thrown = Thrown(f);
  // The order is cleared before the assertions, since a failed ASSERT leaves the test at once and
  // would skip a later reset.
  buildOrders.updating = nullptr;
  ASSERT_TRUE(thrown);
  ASSERT_TRUE(thrown->IsAKindOf(QORSpecCycleError::InterfaceName()));
  EXPECT_FALSE(static_cast<QORSpecCycleError&>(*thrown).IsLooped());
  // Every mechanical feature has an alias: the first shown member's comes first, on a line of its own.
  const auto& texts = thrown->GetNLSParameters().texts;
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].ConvertToChar(), "\nG\nThe feature is part of an update cycle.");
  ASSERT_FALSE(recorder.Raises().empty());
  EXPECT_EQ(recorder.Raises()[0].line, 583);
  // Unlike a looped cycle, this one leaves no error on the feature that was updated.
  EXPECT_FALSE(ErrorOn(f));
}

TEST_F(MechanicalUpdate, ACycleBelowAHiddenFeatureIsHeldByItsLastMember) {
  // F reads G, and G and H read each other: F is not in the cycle.
  const auto f = Pad(L"F"), g = Pad(L"G"), h = Pad(L"H");
  // F is left out of the body, which holds just the two members of the cycle.
  Body(L"Body", {g, h});
  const auto access = As<QORISpecAttrAccess>(f);
  f->AddAttribute("_Hidden", QORAttr::Boolean, QORAttr::Neutral);
  access->SetBoolean(access->GetAttrKey("_Hidden"), 1);
  Feed(f, g);
  Feed(g, h);
  Feed(h, g);
  const QORError_var thrown = Thrown(f);
  ASSERT_TRUE(thrown);
  const auto held = ErrorOn(h);
  ASSERT_TRUE(held);
  // The walk from F meets G, then H, which closes the cycle back on G. H holds the thrown error, G
  // is named in it and has an error of its own, and F gets none.
  EXPECT_EQ(static_cast<QORError*>(held.Get()), thrown.Get());
  const auto sick = held->GetSickFeatures();
  ASSERT_EQ(sick.Size(), 1);
  EXPECT_TRUE(sick[1] == g);
  EXPECT_TRUE(ErrorOn(g));
  EXPECT_FALSE(ErrorOn(f));
}

TEST_F(MechanicalUpdate, ACycleMetDuringABuildNamesItsFirstShownAliasedMember) {
  // This pad's alias differs from its name, so the text expected below, "Aliased G" rather than
  // "G", proves that the message takes the alias.
  const auto f = Pad(L"F"), g = Make("MfAliasedPad", L"G");
  Body(L"Body", {f, g});
  buildOrders.feature = "G";
  buildOrders.updating = f;
  Feed(f, g);
  const QORError_var thrown = Thrown(f);
  buildOrders.updating = nullptr;
  ASSERT_TRUE(thrown);
  ASSERT_TRUE(thrown->IsAKindOf(QORSpecCycleError::InterfaceName()));
  const auto& texts = thrown->GetNLSParameters().texts;
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], QORUnicodeString(L"\nAliased G\nThe feature is part of an update cycle."));
}
