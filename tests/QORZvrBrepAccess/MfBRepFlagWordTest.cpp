// The stored flag word of B-rep features: what each word reads as, and what each set of fields writes.

#include <gtest/gtest.h>

#include <string>

#include "Host/Runtime/QORError.h"

#include "Host/Modeler/BRepFeatures/QORMfBRepFlags.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepFlagWord.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

using Word = QORMfBRepFlagWord;
using Utils = QORMfBRepUtils;

namespace {

// Decodes a word and checks the form it was recognised in. The check is an EXPECT because
// googletest's fatal assertions cannot be used in a function that returns a value; after a
// mismatch the fields are still returned and the caller's checks run on them.
QORMfBRepFlagFields Read(std::uint32_t word, QORMfBRepFlagWordForm expectedForm) {
  QORMfBRepFlagFields fields;
  EXPECT_EQ(Word::Decode(word, fields), expectedForm) << word;
  return fields;
}

}  // namespace

TEST(MfBRepFlagWord, LegacyIntegersReadAsKindAndBody) {
  // One small integer carries both kind and body. For example 3 and 13 are both a wire, and the
  // ten between them turns the temporary body into a permanent one; 20 and 25 both read as
  // temporary but differ in kind.
  const struct {
    std::uint32_t word;
    int kind;
    QORMfBRepBuildType buildType;
  } table[] = {{3, MfWireBRepType, MfTemporaryBodyType},
               {13, MfWireBRepType, MfPermanentBodyType},
               // Without body: the featurize word holds neither body flag, which reads as temporary.
               {25, 5, MfTemporaryBodyType},
               {20, MfFunctionalBRepType, MfTemporaryBodyType}};
  for (const auto& entry : table) {
    const QORMfBRepFlagFields fields = Read(entry.word, MfLegacyIntegerForm);
    EXPECT_EQ(fields.kind, entry.kind) << entry.word;
    EXPECT_EQ(Utils::GetBRepBuildType(fields.featurizeMode), entry.buildType) << entry.word;
    // A legacy integer has no room for the remaining fields, so these three expectations are the
    // same for every row: no build error, default support, and a simple B-rep without secondary
    // init.
    EXPECT_EQ(Utils::GetBRepBuildError(fields.featurizeMode), MfWithoutBuildErrorType) << entry.word;
    EXPECT_EQ(Utils::GetBRepSupportType(fields.featurizeMode), MfDefaultSupportType) << entry.word;
    EXPECT_EQ(fields.superBRepMode, MfSimpleBRep | MfSBWithoutSecondaryInit) << entry.word;
  }
  // The raw bits are checked as well, because the build type getter answers temporary both when
  // that flag is set and when neither body flag is. Only the mask shows that 25 sets neither.
  const std::uint32_t permanent = Read(13, MfLegacyIntegerForm).featurizeMode;
  EXPECT_TRUE(permanent & MfPermanentBody);
  EXPECT_FALSE(Read(25, MfLegacyIntegerForm).featurizeMode & (MfPermanentBody | MfTemporaryBody));
}

TEST(MfBRepFlagWord, AWordItCannotReadRaisesAndLeavesTheFieldsAlone) {
  QORMfBRepFlagFields fields;
  // Recognisable values that a failed decode must not touch. The same fields go through both
  // words, so a partial write by either one shows in the checks after the loop.
  fields.kind = MfBorderBRepType;
  fields.featurizeMode = 77;
  // 32 and above without kind, body or build-error flag: only support and single flags.
  for (const std::uint32_t word : {MfBRepFlag_DynamicFeatureSupport, MfBRepFlag_InitialFeatureSupport | 3}) {
    try {
      Word::Decode(word, fields);
      // Not a fatal failure, so the other word is still tried.
      ADD_FAILURE() << word << " was read";
    } catch (const QORThrown& thrown) {
      auto* error = dynamic_cast<QORMfErrInternalError*>(thrown.Get());
      ASSERT_NE(error, nullptr) << word;
      EXPECT_NE(error->GetErrorString().ConvertToChar().find("Decodage Flag feature brep impossible"),
                std::string::npos)
          << error->GetErrorString().ConvertToChar();
    }
  }
  EXPECT_EQ(fields.kind, MfBorderBRepType);
  EXPECT_EQ(fields.featurizeMode, 77u);
}

TEST(MfBRepFlagWord, KindAndSupportFlagsAreWrittenByTheirTables) {
  // A feature without kind is written as functional, so MfNoBRepType does not survive a write and
  // a read.
  EXPECT_TRUE(Word::Encode(MfNoBRepType, MfSimpleBRep, 0, 3) & MfBRepFlag_Functional);
  EXPECT_TRUE(Word::Encode(MfWireBRepType, MfSimpleBRep, 0, 3) & MfBRepFlag_Wire);
  EXPECT_TRUE(Word::Encode(MfBorderBRepType, MfSimpleBRep, 0, 3) & MfBRepFlag_Border);

  // A default support is written as the kind's own default support maps.
  const struct {
    int defaultSupport;
    std::uint32_t flag;
  } supports[] = {{MfInitialSupportType, MfBRepFlag_InitialFeatureSupport},
                  {MfSelectingSupportType, MfBRepFlag_SelectingFeatureSupport},
                  {MfDefaultSupportType, MfBRepFlag_DefaultFeatureSupport},
                  {17, MfBRepFlag_DefaultFeatureSupport}};
  // The mode asks for the default support in every row, so only the last argument of Encode, the
  // default support of the kind, decides the flag. With MfInitialSupportType there, the word gets
  // the initial support flag and not the default one. The value 17 matches no row of its own and
  // falls back to the default flag.
  std::uint32_t mode = 0;
  Utils::SetSupportFeaturizeMode(MfDefaultSupportType, mode);
  for (const auto& entry : supports) {
    const std::uint32_t word = Word::Encode(MfRelimitedBRepType, MfSimpleBRep, mode, entry.defaultSupport);
    // The mask takes in five support flags, so equality proves that the expected one is set and
    // the other four are not.
    EXPECT_EQ(word & (MfBRepFlag_InitialFeatureSupport | MfBRepFlag_SelectingFeatureSupport |
                      MfBRepFlag_DefaultFeatureSupport | MfBRepFlag_LastFeatureSupport | MfBRepFlag_NoFeatureSupport),
              entry.flag)
        << entry.defaultSupport;
  }
  // A word without any support flag reads as the default support.
  EXPECT_EQ(Utils::GetBRepSupportType(Read(MfBRepFlag_Functional, MfFlagWordForm).featurizeMode), MfDefaultSupportType);
}

TEST(MfBRepFlagWord, EveryFieldGoesAndComesBack) {
  // All the fields are set in one mode word, so a setter that overwrote the bits of another would
  // show when they are read back.
  std::uint32_t mode = 0;
  Utils::SetBuildTypeFeaturizeMode(MfPermanentBodyType, mode);
  Utils::SetBuildErrorFeaturizeMode(MfWithBuildErrorType, mode);
  Utils::SetSupportFeaturizeMode(MfLastSupportType, mode);
  Utils::SetResolutionTypeFeaturizeMode(MfDynamicResolution, mode);
  Utils::SetFondTypeFeaturizeMode(MfMonoFondType, mode);
  Utils::SetConnexityResultModeFeaturizeMode(MfKoNoConnexResultMode, mode);
  Utils::SetRerouteModeFeaturizeMode(MfGeometricRerouteAuthorizedMode, mode);
  Utils::SetInverseModeFeaturizeMode(MfInversedMode, mode);
  const std::uint32_t superMode =
      MfSuperBRep | MfSBWithMultiBody | MfSBWithAutomaticSecoursInits | MfSBWithSecondaryInits;
  // The 3 is the default support of the kind. The mode names the last support explicitly, and
  // reading that back below shows that the default does not replace it.
  const std::uint32_t word = Word::Encode(MfBorderBRepType, superMode, mode, 3);
  const QORMfBRepFlagFields fields = Read(word, MfFlagWordForm);
  EXPECT_EQ(fields.kind, MfBorderBRepType);
  EXPECT_EQ(fields.superBRepMode, superMode);
  EXPECT_EQ(Utils::GetBRepBuildType(fields.featurizeMode), MfPermanentBodyType);
  EXPECT_EQ(Utils::GetBRepBuildError(fields.featurizeMode), MfWithBuildErrorType);
  EXPECT_EQ(Utils::GetBRepSupportType(fields.featurizeMode), MfLastSupportType);
  EXPECT_EQ(Utils::GetBRepResolutionType(fields.featurizeMode), MfDynamicResolution);
  EXPECT_EQ(Utils::GetBRepFondType(fields.featurizeMode), MfMonoFondType);
  EXPECT_EQ(Utils::GetBRepConnexityResultMode(fields.featurizeMode), MfKoNoConnexResultMode);
  EXPECT_EQ(Utils::GetBRepRerouteMode(fields.featurizeMode), MfGeometricRerouteAuthorizedMode);
  EXPECT_EQ(Utils::GetBRepInverseMode(fields.featurizeMode), MfInversedMode);

  // An empty featurize word: temporary body, without build error, and none of the single flags.
  const std::uint32_t plain = Word::Encode(MfFunctionalBRepType, MfSimpleBRep, 0, 3);
  // Masks out the four flags such a word may hold. Any bit left over would come from a field that
  // was never set.
  EXPECT_EQ(plain & ~(MfBRepFlag_Functional | MfBRepFlag_WithTemporaryBody | MfBRepFlag_WithoutBuildError |
                      MfBRepFlag_DefaultFeatureSupport),
            0u);
}

TEST(MfBRepFlagWord, ABodyBuiltWithoutBodyIsWrittenBackAsTemporary) {
  // The one body flag that does not survive: without body reads as temporary, so writing the
  // fields back gives a different word. Code that reads and stores a word again changes it here.
  const QORMfBRepFlagFields fields = Read(MfBRepFlag_Functional | MfBRepFlag_WithoutBody, MfFlagWordForm);
  EXPECT_EQ(Utils::GetBRepBuildType(fields.featurizeMode), MfTemporaryBodyType);
  const std::uint32_t again = Word::Encode(fields.kind, fields.superBRepMode, fields.featurizeMode, 3);
  EXPECT_TRUE(again & MfBRepFlag_WithTemporaryBody);
  EXPECT_FALSE(again & MfBRepFlag_WithoutBody);
}

TEST(MfBRepFlagWord, SuperBRepModesWriteTheirFlags) {
  // Limits the comparison to the super-B-rep flags, since Encode also writes kind, body,
  // build-error and support flags into the same word.
  constexpr std::uint32_t kSuperFlags = MfBRepFlag_SBWithMonoBody | MfBRepFlag_SBWithMultiBody |
                                        MfBRepFlag_Intersection | MfBRepFlag_SBWithoutSecoursInit |
                                        MfBRepFlag_SBWithAutomaticSecoursInits | MfBRepFlag_SBWithSecondaryInits |
                                        MfBRepFlag_SBWithAutomaticSecondaryInits;
  // Any super-B-rep option brings a body count with it: MfSBWithoutSecoursInit alone also writes
  // the mono-body flag, and MfSBWithoutSecondaryInit alone writes nothing but that flag. Mono body
  // is the default, and MfSBWithMultiBody replaces it instead of adding to it.
  const struct {
    std::uint32_t mode;
    std::uint32_t flags;
  } table[] = {
      {MfSBWithoutSecoursInit, MfBRepFlag_SBWithoutSecoursInit | MfBRepFlag_SBWithMonoBody},
      {MfSuperBRep, MfBRepFlag_SBWithMonoBody},
      {MfSimpleBRep, 0},
      {MfIntersectionBRep, MfBRepFlag_Intersection},
      {MfSBWithoutSecondaryInit, MfBRepFlag_SBWithMonoBody},
      {MfSuperBRep | MfSBWithMultiBody | MfSBWithAutomaticSecondaryInits,
       MfBRepFlag_SBWithMultiBody | MfBRepFlag_SBWithAutomaticSecondaryInits},
      {1u << 30, 0},
  };
  for (const auto& entry : table)
    EXPECT_EQ(Word::Encode(MfFunctionalBRepType, entry.mode, 0, 3) & kSuperFlags, entry.flags) << entry.mode;

  // A mode with none of the constants reads back as a simple B-rep without secondary init.
  const std::uint32_t none = Word::Encode(MfFunctionalBRepType, 1u << 30, 0, 3);
  EXPECT_EQ(Read(none, MfFlagWordForm).superBRepMode, MfSimpleBRep | MfSBWithoutSecondaryInit);
  // Absence of the secondary init flags is itself read as a mode, so a lone mono-body flag comes
  // back with MfSBWithoutSecondaryInit added.
  EXPECT_EQ(Read(MfBRepFlag_Functional | MfBRepFlag_SBWithMonoBody, MfFlagWordForm).superBRepMode,
            MfSuperBRep | MfSBWithMonoBody | MfSBWithoutSecondaryInit);
}

TEST(MfBRepFlagWord, AWordReadAndWrittenBackIsTheSameWord) {
  // The super-B-rep mode a word reads as writes the same super-B-rep flags again: a simple B-rep reads as one
  // without secondary init, and stays simple.
  std::uint32_t permanent = 0;
  Utils::SetBuildTypeFeaturizeMode(MfPermanentBodyType, permanent);
  // The rows start from modes and not from raw words, so each word under test is one that Encode
  // itself produces.
  const struct {
    int kind;
    std::uint32_t mode;
    std::uint32_t featurizeMode;
  } table[] = {
      {MfFunctionalBRepType, MfSimpleBRep, 0},
      {MfRelimitedBRepType, MfSimpleBRep, permanent},
      {MfWireBRepType, MfIntersectionBRep, 0},
      {MfRelimitedBRepType, MfSBWithMonoBody | MfSBWithoutSecoursInit, 0},
      {MfFunctionalBRepType, MfSuperBRep | MfSBWithMultiBody | MfSBWithAutomaticSecondaryInits, permanent},
      {MfBorderBRepType, MfSuperBRep | MfSBWithMonoBody | MfSBWithSecondaryInits, 0},
  };
  for (const auto& entry : table) {
    const std::uint32_t word = Word::Encode(entry.kind, entry.mode, entry.featurizeMode, 3);
    const QORMfBRepFlagFields fields = Read(word, MfFlagWordForm);
    // Words are compared, not modes, because a mode may come back with more bits than it was
    // given: MfSimpleBRep returns with MfSBWithoutSecondaryInit added.
    EXPECT_EQ(Word::Encode(fields.kind, fields.superBRepMode, fields.featurizeMode, 3), word) << entry.mode;
  }
  const QORMfBRepFlagFields simple = Read(Word::Encode(MfFunctionalBRepType, MfSimpleBRep, 0, 3), MfFlagWordForm);
  // MfSBWithoutSecondaryInit alone would write the mono-body flag, so the simple bit read beside
  // it has to win. Otherwise each read and write would turn a simple B-rep into a super one.
  EXPECT_EQ(simple.superBRepMode & (MfSuperBRep | MfSBWithMonoBody | MfSBWithMultiBody), 0u);
}
