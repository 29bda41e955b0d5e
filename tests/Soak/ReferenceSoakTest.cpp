// A short run of references under random edits: a few parts, each edited a dozen times, every reference
// judged after each update by the geometry the generator built.

#include <gtest/gtest.h>

#include <string>

#include "soak/References/ReferenceSoak.h"
#include "tests/Support/QORTestFiles.h"

namespace {

Soak::Tally ShortRun(std::uint64_t seed, int parts) {
  Soak::Options options;
  options.seed = seed;
  options.parts = parts;
  options.folder = QORTestSupport::TempDir("ReferenceSoak").string();
  return Soak::Run(options);
}

std::string Failures(const Soak::Tally& tally) {
  std::string text;
  for (const std::string& failure : tally.failures) text += failure + "\n";
  return text;
}

}  // namespace

TEST(ReferenceSoak, NoReferenceGoesWrongAndAlmostNoneIsLostOverAFewEditedParts) {
  const Soak::Tally tally = ShortRun(20261229, 6);
  EXPECT_GT(tally.references, 300) << "the run judges references";
  EXPECT_GT(tally.gone, 0) << "some edits take elements away";
  EXPECT_EQ(tally.wrong, 0) << Failures(tally);
  EXPECT_LE(tally.lost * 1000, tally.references) << Failures(tally);
}
