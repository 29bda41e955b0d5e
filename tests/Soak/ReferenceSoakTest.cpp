// A short run of references under random edits: a few parts, each edited a dozen times, every reference
// judged after each update by the geometry the generator built and against the part's current result; and a
// short run of each situation that the library holds under, made on purpose.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "soak/References/ReferenceSoak.h"
#include "tests/Support/QORTestFiles.h"

namespace {

Soak::Tally ShortRun(std::uint64_t seed, int parts, std::vector<Soak::Situation> situations) {
  Soak::Options options;
  options.seed = seed;
  options.parts = parts;
  options.situations = std::move(situations);
  options.folder = QORTestSupport::TempDir("ReferenceSoak").string();
  options.verbose = std::getenv("SOAK_VERBOSE") != nullptr;
  return Soak::Run(options);
}

std::vector<Soak::Situation> SettledSituations() {
  std::vector<Soak::Situation> settled;
  for (const Soak::Situation situation : Soak::kSituations)
    if (Soak::Settled(situation)) settled.push_back(situation);
  return settled;
}

/// The references wrong or outside the part's current result under the kinds that the library holds under.
long WrongWhereHeld(const Soak::Tally& tally) {
  long wrong = 0;
  for (const auto& [kind, counts] : tally.kinds)
    if (Soak::Counts(kind)) wrong += counts.wrong + counts.outside;
  return wrong;
}

std::string Failures(const Soak::Tally& tally) {
  std::string text;
  for (const auto& failure : tally.failures) text += failure.text + "\n";
  return text;
}

}  // namespace

TEST(ReferenceSoak, NoReferenceGoesWrongAndAlmostNoneIsLostOverAFewEditedParts) {
  const Soak::Tally tally = ShortRun(20261229, 6, SettledSituations());
  EXPECT_GT(tally.references, 300) << "the run judges references";
  EXPECT_GT(tally.gone, 0) << "some edits take elements away";
  EXPECT_EQ(WrongWhereHeld(tally), 0) << Failures(tally);
  EXPECT_LE((tally.lost + tally.ambiguous) * 1000, tally.references) << Failures(tally);
}

TEST(ReferenceSoak, TheCapOfABossIsNotJudgedToTakeInTheExposedFootOfAPadThatOverhangsIt) {
  // This part's last move of the square pad stacked on slot 0 leaves the middle of the pad's exposed foot, on
  // the boss's cap plane, a thousandth beyond the rim.
  // The situations the run makes choose its edits: these are those that make that move.
  const Soak::Tally tally = ShortRun(
      178818823, 1,
      {Soak::Situation::Twins, Soak::Situation::Consumed, Soak::Situation::Overhang, Soak::Situation::SplitApart});
  const auto found = tally.kinds.find(Soak::NameOf(Soak::Situation::Overhang));
  ASSERT_NE(found, tally.kinds.end()) << "the edits make the situation";
  EXPECT_GT(found->second.references, 100) << "references in the situation are judged";
  EXPECT_EQ(WrongWhereHeld(tally), 0) << Failures(tally);
}

TEST(ReferenceSoak,
     WhatTheFeaturesTakeInCarriesItsErrorOrLiesInWhatThePartHoldsAfterAFailedUpdateAndIsBackAfterTheMend) {
  // Parts of the long run, made with every situation as it makes them. On all, shapes follow the one the
  // update stops at, and the part holds the last of them as its last build left it: on the first the consumed
  // dressing is a corner's chamfer, followed by dressings and a sketch on the block's top; on the second the
  // round that no longer fits is followed by a corner's chamfer; on the third the consumed dressing is a
  // corner's round, followed among others by the sketch of a pocket on the block's top whose pocket was moved
  // past the body's last shape and deactivated. That sketch, which the update did not build, still lies on the
  // block's pad, whose result the update left as the last shape's build took it in.
  struct Case {
    std::uint64_t seed;
    Soak::Situation situation;
  };
  for (const Case& made :
       {Case{20261235, Soak::Situation::FailedDressing}, Case{20261245, Soak::Situation::FailedRound},
        Case{219392105706, Soak::Situation::FailedDressing}}) {
    const Soak::Tally tally = ShortRun(made.seed, 1, {std::begin(Soak::kSituations), std::end(Soak::kSituations)});
    for (const char* phase : {Soak::kAfterFailure, Soak::kAfterMend}) {
      const std::string kind = Soak::NameOf(made.situation) + std::string(Soak::kInputs) + phase;
      SCOPED_TRACE("part " + std::to_string(made.seed) + ": " + kind);
      const auto found = tally.kinds.find(kind);
      ASSERT_NE(found, tally.kinds.end()) << "the edits make the update fail and mend it";
      EXPECT_GT(found->second.references, 1) << "the features' inputs are judged";
      EXPECT_EQ(found->second.wrong + found->second.outside + found->second.lost, 0) << Failures(tally);
      EXPECT_EQ(Soak::SituationOf(kind), made.situation) << "the kind is counted as its situation's";
    }
  }
}

class ReferenceSoakSituation : public testing::TestWithParam<Soak::Situation> {};

TEST_P(ReferenceSoakSituation, NoReferenceGoesWrongAndAlmostNoneIsLostWhereTheSituationIsMade) {
  const Soak::Situation situation = GetParam();
  if (!Soak::Settled(situation))
    GTEST_SKIP() << "the library does not hold under " << Soak::NameOf(situation) << " yet";
  const Soak::Tally tally = ShortRun(20261230, 5, {situation});
  const Soak::KindTally counts = tally.Of(situation);
  EXPECT_GT(counts.references, 100) << "references in the situation are judged";
  for (const auto& [what, count] : tally.unmade)
    EXPECT_FALSE(what.starts_with(Soak::NameOf(situation))) << count << " edits not made: " << what;
  if (situation == Soak::Situation::FailedRound || situation == Soak::Situation::FailedDressing) {
    for (const char* phase : {Soak::kAfterFailure, Soak::kAfterMend})
      EXPECT_TRUE(tally.kinds.contains(Soak::NameOf(situation) + std::string(phase)))
          << "references are judged" << phase;
  }
  EXPECT_EQ(counts.wrong, 0) << Failures(tally);
  EXPECT_EQ(counts.outside, 0) << Failures(tally);
  EXPECT_LE((counts.lost + counts.ambiguous) * 1000, counts.references) << Failures(tally);
  EXPECT_EQ(WrongWhereHeld(tally), 0) << Failures(tally);
}

/// "twin elements" becomes TwinElements.
std::string TestName(const testing::TestParamInfo<Soak::Situation>& info) {
  std::string name;
  bool word = true;
  for (const char c : std::string(Soak::NameOf(info.param))) {
    if (c == ' ') {
      word = true;
      continue;
    }
    name += word ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    word = false;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Situations, ReferenceSoakSituation, testing::ValuesIn(Soak::kSituations), TestName);
