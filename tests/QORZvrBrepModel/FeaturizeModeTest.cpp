// The fields of the featurize-mode word: what a word reads as, that each setter changes its own field only,
// how it is dumped; and which B-rep types fit which elements.

#include <gtest/gtest.h>

#include <string>

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "tests/Support/QORTestTraceLog.h"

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

using QORTestSupport::TraceLog;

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

TEST(FeaturizeMode, TheDumpNamesTheSetFlagsInItsOwnOrder) {
  const std::pair<std::uint32_t, std::string> cases[] = {
      {0, ""},
      {MfInversed | MfTemporaryBody, " TemporaryBody  Inversed "},
      {MfKoNoConnexResult | MfMonoFond | MfSelectingFeatureSupport | MfNoDuplicateFeature,
       " NoDuplicateFeature  SelectingFeatureSupport  KoNoConnexResult  MonoFond "},
      {MfWireFeaturization | MfGeometricRerouteAuthorized | MfInSameToolFeatureSupport,
       " InSameToolFeatureSupport  WireFeaturization  GeometricRerouteAuthorized "},
  };
  for (const auto& [mode, text] : cases) {
    TraceLog log;
    Utils::DumpFeaturizeMode(mode);
    EXPECT_EQ(log.Text(), text) << mode;
  }
}

TEST(BRepTypes, EachTypeFitsItsOwnElements) {
  const bool fits[5][13] = {
      // face edge vertex border-edge border-vertex wire-edge wire-vertex axis extremity planar volume domain
      // undetermined
      {true, true, true, false, false, false, false, false, false, false, false, false, false},
      {true, true, true, false, false, false, false, false, false, false, false, false, false},
      {false, false, false, true, true, false, false, false, false, false, false, false, false},
      {false, false, false, false, false, true, true, false, false, false, false, false, false},
      {},
  };
  for (int type = 0; type < 5; ++type)
    for (int element = 0; element < 13; ++element)
      EXPECT_EQ(Utils::IsValidBRepType(static_cast<QORMfBRepType>(type),
                                       static_cast<QORMfBRepAccessElementType>(element)) != 0,
                fits[type][element])
          << type << " " << element;
}

TEST(BRepTypes, AnElementGetsTheDefaultTypeOfItsKind) {
  const int relimited[13] = {1, 1, 0, 2, 2, 3, 3, 4, 4, 4, 1, 1, 4};
  for (int element = 0; element < 13; ++element) {
    const auto type = static_cast<QORMfBRepAccessElementType>(element);
    EXPECT_EQ(Utils::GetDefaultBRepType(type, MfRelimitedBRepType), relimited[element]) << element;
    const int functional = element <= 1 ? 0 : relimited[element];
    EXPECT_EQ(Utils::GetDefaultBRepType(type, MfFunctionalBRepType), functional) << element;
  }
  EXPECT_EQ(Utils::GetDefaultBRepType(MfREdgeElement, MfBorderBRepType), MfRelimitedBRepType);
  EXPECT_EQ(Utils::GetDefaultBRepType(static_cast<QORMfBRepAccessElementType>(20), MfFunctionalBRepType), MfNoBRepType);
}

TEST(BRepTypes, ResolutionKeepsTheTypeWithoutAnAccessOrAMonoFondWord) {
  for (const QORMfBRepType type : {MfFunctionalBRepType, MfRelimitedBRepType, MfWireBRepType})
    for (const std::uint32_t mode : {0u, MfMonoFond, MfKoNoConnexResult})
      EXPECT_EQ(Utils::GetValidBRepTypeForResolution({}, type, mode, nullptr), type);
}
