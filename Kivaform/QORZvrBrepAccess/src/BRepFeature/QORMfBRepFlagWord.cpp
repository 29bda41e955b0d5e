// The stored flag word of a B-rep feature.

#include "Kivaform/QORZvrBrepAccess/QORMfBRepFlagWord.h"

#include <span>

#include "Host/Modeler/BRepFeatures/QORMfBRepFlags.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {

/// One flag of a group and the field value it stands for; the first flag present wins.
struct FlagValue {
  std::uint32_t flag;
  int value;
};

constexpr FlagValue kKindFlags[] = {{MfBRepFlag_Wire, MfWireBRepType},
                                    {MfBRepFlag_Border, MfBorderBRepType},
                                    {MfBRepFlag_Relimited, MfRelimitedBRepType},
                                    {MfBRepFlag_Functional, MfFunctionalBRepType}};
constexpr FlagValue kBodyFlags[] = {{MfBRepFlag_WithoutBody, MfWithoutBodyType},
                                    {MfBRepFlag_WithPermanentBody, MfPermanentBodyType},
                                    {MfBRepFlag_WithTemporaryBody, MfTemporaryBodyType}};
constexpr FlagValue kBuildErrorFlags[] = {{MfBRepFlag_WithBuildError, MfWithBuildErrorType},
                                          {MfBRepFlag_WithoutBuildError, MfWithoutBuildErrorType}};
constexpr FlagValue kSupportFlags[] = {{MfBRepFlag_InitialFeatureSupport, MfInitialSupportType},
                                       {MfBRepFlag_LastFeatureSupport, MfLastSupportType},
                                       {MfBRepFlag_SelectingFeatureSupport, MfSelectingSupportType},
                                       {MfBRepFlag_NoFeatureSupport, MfWithoutSupportType}};

/// A legacy integer: a kind, plus 10 with a permanent body, plus 20 without body.
constexpr std::uint32_t kLegacyPermanentOffset = 10;
constexpr std::uint32_t kLegacyWithoutBodyOffset = 20;
constexpr std::uint32_t kLegacyLimit = 32;

/// The single flags: each is set when its field is 0.
struct SingleFlag {
  std::uint32_t flag;
  int (*get)(std::uint32_t mode);
  int (*set)(int value, std::uint32_t& mode);
};

const SingleFlag kSingleFlags[] = {
    {MfBRepFlag_DynamicFeatureSupport, [](std::uint32_t m) -> int { return QORMfBRepUtils::GetBRepResolutionType(m); },
     QORMfBRepUtils::SetResolutionTypeFeaturizeMode},
    {MfBRepFlag_MonoFond, [](std::uint32_t m) -> int { return QORMfBRepUtils::GetBRepFondType(m); },
     QORMfBRepUtils::SetFondTypeFeaturizeMode},
    {MfBRepFlag_KoNoConnexResult, [](std::uint32_t m) -> int { return QORMfBRepUtils::GetBRepConnexityResultMode(m); },
     QORMfBRepUtils::SetConnexityResultModeFeaturizeMode},
    {MfBRepFlag_GeometricRerouteAuthorized,
     [](std::uint32_t m) -> int { return QORMfBRepUtils::GetBRepRerouteMode(m); },
     QORMfBRepUtils::SetRerouteModeFeaturizeMode},
    {MfBRepFlag_Inversed, [](std::uint32_t m) -> int { return QORMfBRepUtils::GetBRepInverseMode(m); },
     QORMfBRepUtils::SetInverseModeFeaturizeMode}};

/// Whether a super-B-rep mode holds a mode constant.
bool HoldsMode(std::uint32_t mode, std::uint32_t constant) { return HasEveryBit(mode, constant); }

/// The flag of the first entry whose value is `value`, or `otherwise`.
std::uint32_t FlagOf(std::span<const FlagValue> group, int value, std::uint32_t otherwise) {
  for (const FlagValue& entry : group)
    if (entry.value == value) return entry.flag;
  return otherwise;
}

/// Sets `value` from the first flag of the group that the word holds; false when it holds none.
bool ReadGroup(std::span<const FlagValue> group, std::uint32_t word, int& value) {
  for (const FlagValue& entry : group) {
    if (HasEveryBit(word, entry.flag)) {
      value = entry.value;
      return true;
    }
  }
  return false;
}

std::uint32_t KindFlag(int kind) {
  switch (kind) {
    case MfWireBRepType:
      return MfBRepFlag_Wire;
    case MfBorderBRepType:
      return MfBRepFlag_Border;
    case MfRelimitedBRepType:
      return MfBRepFlag_Relimited;
    default:
      return MfBRepFlag_Functional;
  }
}

std::uint32_t SupportFlag(int support, int defaultSupportType) {
  const std::uint32_t flag = FlagOf(kSupportFlags, support, 0);
  if (flag) return flag;
  return FlagOf(kSupportFlags, defaultSupportType, MfBRepFlag_DefaultFeatureSupport);
}

/// The body part of a super-B-rep mode; `chosen` tells whether one of its five cases applied.
std::uint32_t SuperBRepBodyFlags(std::uint32_t mode, bool& chosen) {
  chosen = true;
  if (HoldsMode(mode, MfSBWithMonoBody)) return MfBRepFlag_SBWithMonoBody;
  if (HoldsMode(mode, MfSBWithMultiBody)) return MfBRepFlag_SBWithMultiBody;
  if (HoldsMode(mode, MfSimpleBRep)) return 0;
  if (HoldsMode(mode, MfSuperBRep)) return MfBRepFlag_SBWithMonoBody;
  if (HoldsMode(mode, MfIntersectionBRep)) return MfBRepFlag_Intersection;
  chosen = false;
  return 0;
}

std::uint32_t SuperBRepInitFlags(std::uint32_t mode, bool bodyChosen) {
  std::uint32_t word = 0;
  bool backup = true;
  if (HoldsMode(mode, MfSBWithoutSecoursInit))
    word |= MfBRepFlag_SBWithoutSecoursInit;
  else if (HoldsMode(mode, MfSBWithAutomaticSecoursInits))
    word |= MfBRepFlag_SBWithAutomaticSecoursInits;
  else
    backup = false;
  if (backup && !bodyChosen) word |= MfBRepFlag_SBWithMonoBody;

  bool secondary = true;
  if (HoldsMode(mode, MfSBWithSecondaryInits))
    word |= MfBRepFlag_SBWithSecondaryInits;
  else if (HoldsMode(mode, MfSBWithoutSecondaryInit))
    ;
  else if (HoldsMode(mode, MfSBWithAutomaticSecondaryInits))
    word |= MfBRepFlag_SBWithAutomaticSecondaryInits;
  else
    secondary = false;
  if (secondary && !bodyChosen) word |= MfBRepFlag_SBWithMonoBody;
  return word;
}

std::uint32_t SuperBRepFlags(std::uint32_t mode) {
  bool chosen = false;
  std::uint32_t word = SuperBRepBodyFlags(mode, chosen);
  return word | SuperBRepInitFlags(mode, chosen);
}

std::uint32_t ReadSuperBRepMode(std::uint32_t word) {
  std::uint32_t mode = MfSimpleBRep;
  if (HasEveryBit(word, MfBRepFlag_SBWithMonoBody))
    mode = MfSuperBRep | MfSBWithMonoBody;
  else if (HasEveryBit(word, MfBRepFlag_SBWithMultiBody))
    mode = MfSuperBRep | MfSBWithMultiBody;
  else if (HasEveryBit(word, MfBRepFlag_Intersection))
    mode = MfIntersectionBRep;

  if (HasEveryBit(word, MfBRepFlag_SBWithoutSecoursInit))
    mode |= MfSBWithoutSecoursInit;
  else if (HasEveryBit(word, MfBRepFlag_SBWithAutomaticSecoursInits))
    mode |= MfSBWithAutomaticSecoursInits;

  if (HasEveryBit(word, MfBRepFlag_SBWithSecondaryInits))
    mode |= MfSBWithSecondaryInits;
  else if (HasEveryBit(word, MfBRepFlag_SBWithAutomaticSecondaryInits))
    mode |= MfSBWithAutomaticSecondaryInits;
  else
    mode |= MfSBWithoutSecondaryInit;
  return mode;
}

}  // namespace

std::uint32_t QORMfBRepFlagWord::Encode(int kind, std::uint32_t superBRepMode, std::uint32_t featurizeMode,
                                        int defaultSupportType) {
  std::uint32_t word = KindFlag(kind);
  word |= QORMfBRepUtils::GetBRepBuildType(featurizeMode) == MfPermanentBodyType ? MfBRepFlag_WithPermanentBody
                                                                                 : MfBRepFlag_WithTemporaryBody;
  word |= QORMfBRepUtils::GetBRepBuildError(featurizeMode) == MfWithBuildErrorType ? MfBRepFlag_WithBuildError
                                                                                   : MfBRepFlag_WithoutBuildError;
  word |= SupportFlag(QORMfBRepUtils::GetBRepSupportType(featurizeMode), defaultSupportType);
  for (const SingleFlag& single : kSingleFlags)
    if (single.get(featurizeMode) == 0) word |= single.flag;
  return word | SuperBRepFlags(superBRepMode);
}

QORMfBRepFlagWordForm QORMfBRepFlagWord::Decode(std::uint32_t word, QORMfBRepFlagFields& fields) {
  int kind = MfNoBRepType;
  int buildType = MfTemporaryBodyType;
  int buildError = MfWithoutBuildErrorType;
  int support = MfWithoutSupportType;
  bool recognised = ReadGroup(kKindFlags, word, kind);
  recognised = ReadGroup(kBodyFlags, word, buildType) || recognised;
  recognised = ReadGroup(kBuildErrorFlags, word, buildError) || recognised;
  if (!ReadGroup(kSupportFlags, word, support)) support = MfDefaultSupportType;

  QORMfBRepFlagWordForm form = MfFlagWordForm;
  if (!recognised) {
    if (word >= kLegacyLimit) QORMfRaiseInternal(L"Decodage Flag feature brep impossible");
    const std::uint32_t offset = word >= kLegacyWithoutBodyOffset ? kLegacyWithoutBodyOffset
                                 : word >= kLegacyPermanentOffset ? kLegacyPermanentOffset
                                                                  : 0;
    kind = static_cast<int>(word - offset);
    buildType = offset == kLegacyWithoutBodyOffset ? MfWithoutBodyType
                : offset == kLegacyPermanentOffset ? MfPermanentBodyType
                                                   : MfTemporaryBodyType;
    buildError = MfWithoutBuildErrorType;
    support = MfDefaultSupportType;
    form = MfLegacyIntegerForm;
  }

  std::uint32_t mode = 0;
  QORMfBRepUtils::SetBuildTypeFeaturizeMode(buildType, mode);
  QORMfBRepUtils::SetBuildErrorFeaturizeMode(buildError, mode);
  QORMfBRepUtils::SetSupportFeaturizeMode(support, mode);
  for (const SingleFlag& single : kSingleFlags) single.set(HasEveryBit(word, single.flag) ? 0 : 1, mode);

  fields.kind = kind;
  fields.superBRepMode = ReadSuperBRepMode(word);
  fields.featurizeMode = mode;
  return form;
}
