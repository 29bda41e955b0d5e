// The frames of the methods that stop at a code: where the work stopped, what an error of the modeler's family
// becomes, and that anything else thrown passes on to the caller, as the edge operations that use them say.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/src/QORStopCode.h"

namespace {

/// An error object of another component, whose late type is not of the host's error class.
class ForeignStopObject : public QORError {
  QOR_CLASS(ForeignStopObject);

 public:
  ForeignStopObject() { SetLateType(QORLateType::Intern("ForeignStopObject")); }
};

enum class Ending { RunsThrough, Answers, Stops, FamilyError, ForeignObject };

/// The work of one case: 0, the code 7301, a stop at 7302, or a thrown object.
int Work(Ending ending) {
  switch (ending) {
    case Ending::RunsThrough:
      return 0;
    case Ending::Answers:
      return 7301;
    case Ending::Stops:
      throw QORStopCode::Failure{7302};
    case Ending::FamilyError:
      QORThrowError<QORInternalError>("family.cpp", 3, 1, "Key", "Catalog");
    case Ending::ForeignObject:
      QORThrowError<ForeignStopObject>("foreign.cpp", 5);
  }
  return 0;
}

struct StopCase {
  Ending ending;
  int failure;  // what FailureOf answers; -1 when the thrown object passes on
  HRESULT status;
  std::vector<int> breadcrumbs;
};

}  // namespace

QOR_REGISTER(ForeignStopObject);

TEST(StopCode, TheFrameGivesWhereTheWorkStoppedAndLetsAnythingButTheFamilyPass) {
  constexpr QORTrail trail{"QORStopCodeTest::Frame"};
  const StopCase cases[] = {
      {Ending::RunsThrough, 0, S_OK, {}},    {Ending::Answers, 7301, E_FAIL, {7301}},
      {Ending::Stops, 7302, E_FAIL, {7302}}, {Ending::FamilyError, 7399, E_FAIL, {7399}},
      {Ending::ForeignObject, -1, S_OK, {}},
  };
  for (const StopCase& one : cases) {
    SCOPED_TRACE(static_cast<int>(one.ending));
    QORBreadcrumbRecorder recorder;
    int failure = -1;
    HRESULT status = S_OK;
    QORError_var passed;
    try {
      failure = QORStopCode::FailureOf(7399, [&] { return Work(one.ending); });
      status = QORStopCode::FailureLeaving(trail, 7399, [&] { return Work(one.ending); });
    } catch (const QORThrown& thrown) {
      passed = thrown.Error();
      thrown.Flush();
    }
    EXPECT_EQ(failure, one.failure);
    EXPECT_EQ(status, one.status);
    EXPECT_EQ(recorder.Codes(), one.breadcrumbs);
    EXPECT_EQ(static_cast<bool>(passed), one.ending == Ending::ForeignObject);
    if (passed) {
      EXPECT_STREQ(passed->GetSourceFileName(), "foreign.cpp");
    }
  }
}

TEST(StopCode, ARunLeavesItsTextWithTheCodeOnlyWhenItStopped) {
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORStopCode::RunLeaving("QORStopCodeTest::Run", 7499, [] { return S_FALSE; }), S_FALSE);
  EXPECT_EQ(QORStopCode::RunLeaving("QORStopCodeTest::Run", 7499, []() -> HRESULT { return Work(Ending::Stops); }),
            E_FAIL);
  EXPECT_EQ(
      QORStopCode::RunLeaving("QORStopCodeTest::Run", 7499, []() -> HRESULT { return Work(Ending::FamilyError); }),
      E_FAIL);
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{7302, 7499}));
  EXPECT_TRUE(recorder.Has(7499, "QORStopCodeTest::Run"));
  bool passedOn = false;
  try {
    QORStopCode::RunLeaving("QORStopCodeTest::Run", 7499, []() -> HRESULT { return Work(Ending::ForeignObject); });
  } catch (const QORThrown& thrown) {
    passedOn = true;
    thrown.Flush();
  }
  EXPECT_TRUE(passedOn);
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{7302, 7499}));
}
