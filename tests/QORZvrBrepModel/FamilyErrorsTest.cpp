// The guards against the modeler's family of errors: which thrown objects they answer for, and what they let
// pass, among them a thrown object whose error an inner handler already flushed.

#include <gtest/gtest.h>

#include <functional>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"

using namespace QORMfFamilyErrors;

namespace {

/// An error object of another component, whose late type is not of the host's error class.
class ForeignThrownObject : public QORError {
  QOR_CLASS(ForeignThrownObject);

 public:
  ForeignThrownObject() { SetLateType(QORLateType::Intern("ForeignThrownObject")); }
};

enum class Thrown { FamilyError, ForeignObject, AlreadyFlushed };

/// Throws what is asked for; an already flushed one is what an inner `Flush(); throw;` sends on.
[[noreturn]] void Throw(Thrown what) {
  if (what == Thrown::FamilyError) QORThrowError<QORInternalError>("family.cpp", 7, 1, "Key", "Catalog");
  if (what == Thrown::ForeignObject) QORThrowError<ForeignThrownObject>("foreign.cpp", 9);
  throw QORThrown(nullptr);
}

/// What reached the caller of a guard.
struct Outcome {
  bool passedOn = false;
  /// The error that came out, null when none or when an empty thrown object did.
  QORError_var error;
};

Outcome Caught(const std::function<void()>& guard) {
  Outcome outcome;
  try {
    guard();
  } catch (const QORThrown& thrown) {
    outcome.passedOn = true;
    outcome.error = thrown.Error();
    thrown.Flush();
  }
  return outcome;
}

/// Asks the question of the thrown object inside its own handler.
bool AskedInHandler(Thrown what) {
  try {
    Throw(what);
  } catch (const QORThrown& thrown) {
    const bool family = IsFamilyError(thrown);
    thrown.Flush();
    return family;
  }
}

/// Flushes the thrown object in its own handler.
Outcome FlushedInHandler(Thrown what) {
  return Caught([what] {
    try {
      Throw(what);
    } catch (const QORThrown& thrown) {
      FlushFamilyError(thrown);
      // What was flushed is released at once, not when the handler ends.
      EXPECT_EQ(thrown.Get(), nullptr);
    }
  });
}

}  // namespace

QOR_REGISTER(ForeignThrownObject);

TEST(FamilyErrors, OnlyAnErrorOfTheHostsClassIsOfTheFamily) {
  EXPECT_TRUE(AskedInHandler(Thrown::FamilyError));
  EXPECT_FALSE(AskedInHandler(Thrown::ForeignObject));
  // Nothing is left to ask about: the answer is no, not a new error of its own.
  const Outcome flushed = Caught([] { EXPECT_FALSE(AskedInHandler(Thrown::AlreadyFlushed)); });
  EXPECT_FALSE(flushed.passedOn);
}

TEST(FamilyErrors, FlushingTakesAFamilyErrorAndSendsAnythingElseOnAsItCame) {
  EXPECT_FALSE(FlushedInHandler(Thrown::FamilyError).passedOn);

  const Outcome foreign = FlushedInHandler(Thrown::ForeignObject);
  EXPECT_TRUE(foreign.passedOn);
  ASSERT_TRUE(foreign.error);
  EXPECT_STREQ(foreign.error->IsA(), "ForeignThrownObject");
  EXPECT_STREQ(foreign.error->GetSourceFileName(), "foreign.cpp");

  const Outcome flushed = FlushedInHandler(Thrown::AlreadyFlushed);
  EXPECT_TRUE(flushed.passedOn);
  EXPECT_FALSE(flushed.error) << "an emptied thrown object became the error " << flushed.error->IsA();
}

TEST(FamilyErrors, GuardedWorkAnswersForTheFamilyAndLetsTheRestPass) {
  QORBreadcrumbRecorder recorder;
  constexpr QORTrail trail{"Erreur FamilyErrors::Guarded"};
  bool kept = true;
  EXPECT_FALSE(Caught([&] { kept = Guarded([] {}); }).passedOn);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(Caught([&] { kept = Guarded([] { Throw(Thrown::FamilyError); }); }).passedOn);
  EXPECT_FALSE(kept);
  HRESULT status = S_FALSE;
  EXPECT_FALSE(Caught([&] { status = Guarded(trail, 4411, [] { return HRESULT(S_OK); }); }).passedOn);
  EXPECT_EQ(status, S_OK);
  EXPECT_FALSE(
      Caught([&] { status = Guarded(trail, 4412, []() -> HRESULT { Throw(Thrown::FamilyError); }); }).passedOn);
  EXPECT_EQ(status, E_FAIL);
  EXPECT_EQ(recorder.Codes(), std::vector<int>{4412});

  for (const Thrown other : {Thrown::ForeignObject, Thrown::AlreadyFlushed}) {
    const Outcome plain = Caught([&] { Guarded([&] { Throw(other); }); });
    EXPECT_TRUE(plain.passedOn);
    EXPECT_EQ(static_cast<bool>(plain.error), other == Thrown::ForeignObject);
    const Outcome trailed = Caught([&] { Guarded(trail, 4413, [&]() -> HRESULT { Throw(other); }); });
    EXPECT_TRUE(trailed.passedOn);
    EXPECT_EQ(static_cast<bool>(trailed.error), other == Thrown::ForeignObject);
  }
  EXPECT_EQ(recorder.Codes(), std::vector<int>{4412});
}
