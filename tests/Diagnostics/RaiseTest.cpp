// The raise protocol, the raise hook, assertions and the errors of geometry outside its box.

#include <gtest/gtest.h>

#include <source_location>
#include <string>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/Diagnostics/QORMfErrServices.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORZvrBftier.h"

namespace {

// Passed explicitly to the raise calls, so a given source can be told from one filled in at the
// call, which would contain RaiseTest.cpp.
constexpr const char* kSource = "Kivaform/MF0STARTUP/src/QORMfMechanicalFeature";

/// Runs `raise` and answers the error it threw, with the thrower's reference flushed.
template <class Raise>
QORError_var Caught(Raise&& raise) {
  // The error is copied into its own handle before Flush gives up the thrower's reference. In the
  // other order the object could lose its last owner before the handle took hold of it.
  try {
    raise();
  } catch (const QORThrown& thrown) {
    QORError_var error = thrown.Error();
    thrown.Flush();
    return error;
  }
  // An empty handle means that nothing was thrown, so callers assert the result before they
  // dereference it. An exception of another type is not caught here and fails the test.
  return {};
}

}  // namespace

TEST(RaiseHook, ForwardsItsArgumentsUnchanged) {
  QORBreadcrumbRecorder recorder;
  // The hook is called bare, without Caught, because it only records and does not throw. The
  // negative code, zero line and empty file check that odd values are neither rejected nor
  // replaced.
  QORZvrBftier::ZyvaZvrBftier(-5, "AnyTag", 0, "");
  ASSERT_EQ(recorder.Raises().size(), 1u);
  EXPECT_EQ(recorder.Raises()[0].code, -5);
  EXPECT_EQ(recorder.Raises()[0].tag, "AnyTag");
  EXPECT_EQ(recorder.Raises()[0].line, 0);
  EXPECT_TRUE(recorder.Breadcrumbs().empty());
}

TEST(Raise, AnnouncesEachPairThenThrowsTheErrorFromItsSource) {
  const struct {
    QORRaisePair pair;
    int code;
    const char* tag;
  } cases[] = {{QORRaiseSite::General, 33339, "QORMfRaise"},
               {QORRaiseSite::Error, 66669, "QORZVRaiseError"},
               {QORRaiseSite::ErrorTrace, 22229, "QORZVRaiseErrorTrace"}};
  for (const auto& each : cases) {
    // A new recorder for each pass keeps the count at one; a shared one would still hold the
    // raises of the earlier pairs.
    QORBreadcrumbRecorder recorder;
    // The error type is the template argument, and the raise builds the object itself from the
    // wide text. The pair selects only the announced code and tag: General gives 33339 and
    // "QORMfRaise", whichever error is thrown.
    const QORError_var error = Caught([&] { QORMfRaise<QORMfErrNullPointerAccess>(each.pair, kSource, 727, L"Impl"); });
    ASSERT_TRUE(error);
    ASSERT_EQ(recorder.Raises().size(), 1u);
    const QORRaiseRecord& raise = recorder.Raises()[0];
    EXPECT_EQ(raise.code, each.code);
    EXPECT_EQ(raise.tag, each.tag);
    EXPECT_EQ(raise.line, 727);
    EXPECT_EQ(raise.file, kSource);
    EXPECT_STREQ(error->IsA(), "QORMfErrNullPointerAccess");
    EXPECT_STREQ(error->GetSourceFileName(), kSource);
    EXPECT_EQ(error->GetSourceLineNumber(), 727);
    // The handle is typed to the base QORError, and the error string is read through QORMfError.
    // The cast is unchecked, so it relies on the raise having made a QORMfErrNullPointerAccess.
    EXPECT_EQ(static_cast<QORMfError&>(*error).GetErrorString().ConvertToChar(), "Impl");
    // The handler's flush left the caught handle as the only owner.
    EXPECT_EQ(error->GetReferenceCount(), 1);
  }
}

TEST(Raise, AnErrorMadeBeforehandIsThrownAndStaysWithItsHolder) {
  QORBreadcrumbRecorder recorder;
  const auto stored = QORMake<QORMfErrUpdateCycle>();
  stored->SetDiagnostic(L"cycle");
  // This form takes an existing object instead of a type. The raise stamps the source and line on
  // it and throws that same object, so the caught handle compares equal to the stored one.
  const QORError_var caught = Caught([&] { QORMfRaise(QORRaiseSite::Error, kSource, 685, *stored); });
  EXPECT_EQ(caught, stored);
  // One reference belongs to the stored handle and one to the caught handle. A third would mean
  // that the throw had kept its own after the flush.
  EXPECT_EQ(stored->GetReferenceCount(), 2);
  EXPECT_EQ(stored->GetSourceLineNumber(), 685);
  ASSERT_EQ(recorder.Raises().size(), 1u);
  EXPECT_EQ(recorder.Raises()[0].code, 66669);

  // A caught error passed on keeps the source it was first thrown from.
  const QORError_var passedOn = Caught([&] {
    try {
      QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, "first.cpp", 10, L"inner");
    } catch (const QORThrown& thrown) {
      // The inner handler does not flush, because the error is still travelling; the handler
      // inside Caught does so at the end. Rethrow leaves the recorded place alone, so "first.cpp"
      // and 10 are still there outside.
      thrown.Rethrow();
    }
  });
  EXPECT_STREQ(passedOn->GetSourceFileName(), "first.cpp");
  EXPECT_EQ(passedOn->GetSourceLineNumber(), 10);
}

TEST(Raise, AMissingObjectOrAnInternalFailureIsRaisedFromTheCallersLineWithTheGeneralPairUnlessGiven) {
  const struct {
    // Each lambda captures nothing, so it converts to this plain function pointer and reports its
    // line through the reference. The comma expression keeps __LINE__ and the raise on one source
    // line; splitting them would make the recorded line differ from the raised one.
    void (*raise)(int& line);
    const char* error;
    int code;
  } cases[] = {
      {[](int& line) { line = __LINE__, QORMfRaiseNull(L"scope"); }, "QORMfErrNullPointerAccess", 33339},
      {[](int& line) { line = __LINE__, QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"scope"); },
       "QORMfErrNullPointerAccess", 22229},
      {[](int& line) { line = __LINE__, QORMfRaiseInternal(L"scope"); }, "QORMfErrInternalError", 33339},
      {[](int& line) { line = __LINE__, QORMfRaiseInternal(QORRaiseSite::Error, L"scope"); }, "QORMfErrInternalError",
       66669},
  };
  for (const auto& each : cases) {
    QORBreadcrumbRecorder recorder;
    int line = 0;
    const QORError_var error = Caught([&] { each.raise(line); });
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->IsA(), each.error);
    EXPECT_EQ(static_cast<QORMfError&>(*error).GetErrorString().ConvertToChar(), "scope");
    ASSERT_EQ(recorder.Raises().size(), 1u);
    const QORRaiseRecord& raise = recorder.Raises()[0];
    EXPECT_EQ(raise.code, each.code);
    EXPECT_EQ(raise.line, line);
    // Only the file name is searched for, since the path in front of it depends on how the
    // compiler was called.
    EXPECT_NE(raise.file.find("RaiseTest.cpp"), std::string::npos);
    EXPECT_EQ(error->GetSourceLineNumber(), line);
    EXPECT_EQ(raise.file, error->GetSourceFileName());
  }

  // A place taken further up is the one reported.
  const std::source_location here = std::source_location::current();
  // The location was taken on an earlier line than this call, so the match shows that the argument
  // is used and not the place of the call.
  const QORError_var error = Caught([&] { QORMfRaiseNull(L"node", here); });
  EXPECT_EQ(error->GetSourceLineNumber(), static_cast<int>(here.line()));
}

TEST(Raise, AFixedSourceIsReportedWithTheCallersLine) {
  // The source is a fixed text here, but the line still comes from the place of the call. File and
  // line are therefore checked against different origins.
  const struct {
    void (*raise)(int& line);
    int code;
  } cases[] = {
      {[](int& line) { line = __LINE__, QORMfRaiseNull("Kivaform/Unit/src/QORMfUnit", L"scope"); }, 33339},
      {[](int& line) {
         // The assignment and the raise have to stay together on this line, or the expected number
         // no longer matches.
         line = __LINE__, QORMfRaiseInternal(QORRaiseSite::Error, "Kivaform/Unit/src/QORMfUnit", L"scope");
       },
       66669},
  };
  for (const auto& each : cases) {
    QORBreadcrumbRecorder recorder;
    int line = 0;
    const QORError_var error = Caught([&] { each.raise(line); });
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->GetSourceFileName(), "Kivaform/Unit/src/QORMfUnit");
    EXPECT_EQ(error->GetSourceLineNumber(), line);
    ASSERT_EQ(recorder.Raises().size(), 1u);
    EXPECT_EQ(recorder.Raises()[0].code, each.code);
    EXPECT_EQ(recorder.Raises()[0].file, "Kivaform/Unit/src/QORMfUnit");
    EXPECT_EQ(recorder.Raises()[0].line, line);
  }
}

TEST(Assume, AFailedConditionLeavesItsBreadcrumbThenRaises) {
  QORBreadcrumbRecorder recorder;
  // The assumption fails on the very next line, hence the + 1. A line inserted between the two
  // breaks the comparison below.
  const int line = __LINE__ + 1;
  const QORError_var error = Caught([] { QORMfAssume(false, "_nodes.Size() == 0"); });
  ASSERT_TRUE(error);
  EXPECT_STREQ(error->IsA(), "QORMfErrAssertFailed");
  EXPECT_EQ(static_cast<QORMfError&>(*error).GetErrorString().ConvertToChar(), "_nodes.Size() == 0");
  // A failed assumption leaves two records: the breadcrumb with 11119 and then the raise with the
  // general pair's 33339. The recorder keeps them in separate lists, so each is counted on its
  // own.
  ASSERT_EQ(recorder.Breadcrumbs().size(), 1u);
  EXPECT_TRUE(recorder.Has(11119, "QORMfAssume"));
  EXPECT_EQ(recorder.Breadcrumbs()[0].flags, 0);
  ASSERT_EQ(recorder.Raises().size(), 1u);
  const QORRaiseRecord& raise = recorder.Raises()[0];
  EXPECT_EQ(raise.code, 33339);
  EXPECT_EQ(raise.tag, "QORMfRaise");
  EXPECT_EQ(raise.line, line);
  EXPECT_NE(raise.file.find("RaiseTest.cpp"), std::string::npos);
  EXPECT_EQ(error->GetSourceLineNumber(), line);
}

TEST(Assume, AHoldingConditionLeavesNothingAndAGivenSourceIsReported) {
  QORBreadcrumbRecorder recorder;
  // Neither call is wrapped in Caught: a raise from a condition that holds would escape and fail
  // the test.
  QORMfAssume(true, "!!factory");
  QORMfAssume(true, "!!factory", kSource, 412);
  EXPECT_TRUE(recorder.Breadcrumbs().empty());
  EXPECT_TRUE(recorder.Raises().empty());

  const QORError_var error = Caught([] { QORMfAssume(false, "!!factory", kSource, 412); });
  ASSERT_EQ(recorder.Raises().size(), 1u);
  EXPECT_EQ(recorder.Raises()[0].file, kSource);
  EXPECT_EQ(recorder.Raises()[0].line, 412);
  EXPECT_EQ(static_cast<QORMfError&>(*error).GetErrorString().ConvertToChar(), "!!factory");
}

TEST(ErrServices, ReplaceTheOldErrorWithAnImportErrorCarryingTheSentence) {
  const struct {
    // The services take the handle by reference, because they release the error it holds and put a
    // new one in its place.
    void (*create)(QORError_var&);
    const char* breadcrumb;
    const char* sentence;
  } cases[] = {
      {&QORMfErrServices::CreateError_GeometryIsOutOfBoundingBox,
       "QORMfErrServices::CreateError_GeometryIsOutOfBoundingBox", "The geometry lies outside the bounding box."},
      {&QORMfErrServices::CreateError_GeometryIsOutOfDesignRange,
       "QORMfErrServices::CreateError_GeometryIsOutOfDesignRange", "The geometry lies outside the design range."},
      {&QORMfErrServices::CreateError_SolidVolumeNotAllowedWithBoundingBox,
       "QORMfErrServices::CreateError_SolidVolumeNotAllowedWithBoundingBox",
       "A solid or a volume is not allowed with a bounding box."},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.breadcrumb);
    QORBreadcrumbRecorder recorder;
    QORError_var out = QORMake<QORMfErrInternalError>(L"old");
    // The weak reference watches the old error without owning it. As `out` is the sole owner, the
    // replacement must end the object, and IsAlive shows it.
    const QORWeakRef<QORError> old(out);
    each.create(out);
    EXPECT_FALSE(old.IsAlive());
    ASSERT_TRUE(out);
    EXPECT_STREQ(out->IsA(), "QORMfErrImportCreation");
    EXPECT_EQ(out->GetId(), 0x20001u);
    // The sentence travels as the single NLS parameter and not as the error string, so code that
    // reads only GetErrorString finds nothing.
    EXPECT_TRUE(static_cast<QORMfError&>(*out).GetErrorString().IsEmpty());
    ASSERT_EQ(out->GetNLSParameters().texts.size(), 1u);
    EXPECT_EQ(out->GetNLSParameters().texts[0].ConvertToChar(), each.sentence);
    // Row 0x20002 shows the sentence alone.
    EXPECT_EQ(out->GetNLSDiagnostic().ConvertToChar(), each.sentence);
    // The exact list shows that one creation leaves one breadcrumb.
    EXPECT_EQ(recorder.Codes(), (std::vector<int>{-1939}));
    EXPECT_TRUE(recorder.Has(-1939, each.breadcrumb));
  }
}

TEST(ErrServices, AnErrorHeldElsewhereSurvivesItsRelease) {
  const auto held = QORMake<QORMfErrInternalError>(L"held");
  // Two handles own the error from here on. The service gives up only the one in `out`, so the
  // count falls from 2 to 1 and the text stays readable through `held`.
  QORError_var out = held;
  QORMfErrServices::CreateError_GeometryIsOutOfDesignRange(out);
  EXPECT_NE(out, held);
  EXPECT_EQ(held->GetReferenceCount(), 1);
  EXPECT_EQ(held->GetErrorString().ConvertToChar(), "held");
}
