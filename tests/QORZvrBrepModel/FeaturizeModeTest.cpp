// The fields of the featurize-mode word: what a word reads as, and that each setter changes its own field only.

#include <gtest/gtest.h>

#include "Host/Modeler/QORMfFeaturizeModes.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

using Utils = QORMfBRepUtils;

namespace {

struct Fields {
  int build, error, support, resolution, connexity, fond, reroute, inverse;
  bool operator==(const Fields&) const = default;
};

Fields Read(std::uint32_t mode) {
  return {Utils::GetBRepBuildType(mode),      Utils::GetBRepBuildError(mode),          Utils::GetBRepSupportType(mode),
          Utils::GetBRepResolutionType(mode), Utils::GetBRepConnexityResultMode(mode), Utils::GetBRepFondType(mode),
          Utils::GetBRepRerouteMode(mode),    Utils::GetBRepInverseMode(mode)};
}

}  // namespace

TEST(FeaturizeMode, AnEmptyWordReadsItsDefaults) {
  EXPECT_EQ(Read(0), (Fields{0, 1, 3, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Utils::GetBRepResolveMode(0), 0u);
  EXPECT_EQ(Utils::GetBRepResolveMode(MfMonoFond | MfKoNoConnexResult), 6u);
  EXPECT_EQ(Utils::GetBRepSupportType(MfSelectingFeatureSupport | MfInitialFeatureSupport), 2);
}

TEST(FeaturizeMode, EachSetterChangesItsFieldOnly) {
  const Fields values[] = {{1, 0, 0, 0, 0, 0, 0, 0},
                           {0, 1, 1, 1, 1, 1, 1, 1},
                           {1, 1, 2, 0, 1, 0, 1, 0},
                           {0, 0, 4, 1, 0, 1, 0, 1},
                           {1, 0, 3, 1, 1, 0, 0, 1}};
  for (const Fields& wanted : values) {
    std::uint32_t mode = ~0u;  // every other flag set, so that a setter that clears too much shows
    Utils::SetBuildTypeFeaturizeMode(wanted.build, mode);
    Utils::SetBuildErrorFeaturizeMode(wanted.error, mode);
    Utils::SetSupportFeaturizeMode(wanted.support, mode);
    Utils::SetResolutionTypeFeaturizeMode(wanted.resolution, mode);
    Utils::SetConnexityResultModeFeaturizeMode(wanted.connexity, mode);
    Utils::SetFondTypeFeaturizeMode(wanted.fond, mode);
    Utils::SetRerouteModeFeaturizeMode(wanted.reroute, mode);
    Utils::SetInverseModeFeaturizeMode(wanted.inverse, mode);
    EXPECT_EQ(Read(mode), wanted);
    EXPECT_TRUE(mode & MfDuplicateFeature);
    EXPECT_TRUE(mode & MfInSameToolFeatureSupport);
  }
}

TEST(FeaturizeMode, NoBodyAndUnknownSupportsFallBack) {
  std::uint32_t mode = MfTemporaryBody | MfPermanentBody;
  Utils::SetBuildTypeFeaturizeMode(2, mode);
  EXPECT_EQ(mode & (MfTemporaryBody | MfPermanentBody), 0u);
  EXPECT_EQ(Utils::GetBRepBuildType(mode), 0);
  for (int support : {3, 7}) {
    std::uint32_t word =
        MfInitialFeatureSupport | MfLastFeatureSupport | MfSelectingFeatureSupport | MfNoFeatureSupport;
    Utils::SetSupportFeaturizeMode(support, word);
    EXPECT_EQ(word, MfDefaultFeatureSupport) << support;
    EXPECT_EQ(Utils::GetBRepSupportType(word), 3);
  }
}
