// The fields of the featurize-mode word, read and written one at a time, and its dump.

#include <array>

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {

void Put(bool on, std::uint32_t flag, std::uint32_t& mode) {
  if (on)
    mode |= flag;
  else
    mode &= ~flag;
}

/// A field of one flag: 0 when the flag is set, 1 otherwise.
int OneFlagField(std::uint32_t mode, std::uint32_t flag) { return HasEveryBit(mode, flag) ? 0 : 1; }

struct SupportFlag {
  int value;
  std::uint32_t flag;
};

/// The support flags in the order the setter handles them; the default flag comes last and takes every
/// value that has no flag of its own.
constexpr std::array<SupportFlag, 4> kSupportFlags{{
    {MfInitialSupportType, MfInitialFeatureSupport},
    {MfLastSupportType, MfLastFeatureSupport},
    {MfSelectingSupportType, MfSelectingFeatureSupport},
    {MfWithoutSupportType, MfNoFeatureSupport},
}};

}  // namespace

QORMfBRepBuildType QORMfBRepUtils::GetBRepBuildType(std::uint32_t mode) {
  return HasEveryBit(mode, MfPermanentBody) ? MfPermanentBodyType : MfTemporaryBodyType;
}

QORMfBRepBuildError QORMfBRepUtils::GetBRepBuildError(std::uint32_t mode) {
  if (HasEveryBit(mode, MfWithoutBuildError)) return MfWithoutBuildErrorType;
  return HasEveryBit(mode, MfWithBuildError) ? MfWithBuildErrorType : MfWithoutBuildErrorType;
}

QORMfBRepSupportType QORMfBRepUtils::GetBRepSupportType(std::uint32_t mode) {
  if (HasEveryBit(mode, MfSelectingFeatureSupport)) return MfSelectingSupportType;
  if (HasEveryBit(mode, MfLastFeatureSupport)) return MfLastSupportType;
  if (HasEveryBit(mode, MfInitialFeatureSupport)) return MfInitialSupportType;
  if (HasEveryBit(mode, MfNoFeatureSupport)) return MfWithoutSupportType;
  return MfDefaultSupportType;
}

QORMfBRepResolutionType QORMfBRepUtils::GetBRepResolutionType(std::uint32_t mode) {
  return static_cast<QORMfBRepResolutionType>(OneFlagField(mode, MfDynamicFeatureSupport));
}

QORMfBRepConnexityResultMode QORMfBRepUtils::GetBRepConnexityResultMode(std::uint32_t mode) {
  return static_cast<QORMfBRepConnexityResultMode>(OneFlagField(mode, MfKoNoConnexResult));
}

QORMfBRepFondType QORMfBRepUtils::GetBRepFondType(std::uint32_t mode) {
  return static_cast<QORMfBRepFondType>(OneFlagField(mode, MfMonoFond));
}

QORMfBRepRerouteMode QORMfBRepUtils::GetBRepRerouteMode(std::uint32_t mode) {
  return static_cast<QORMfBRepRerouteMode>(OneFlagField(mode, MfGeometricRerouteAuthorized));
}

QORMfBRepInverseMode QORMfBRepUtils::GetBRepInverseMode(std::uint32_t mode) {
  return static_cast<QORMfBRepInverseMode>(OneFlagField(mode, MfInversed));
}

std::uint32_t QORMfBRepUtils::GetBRepResolveMode(std::uint32_t mode) {
  std::uint32_t resolve = 0;
  if (HasEveryBit(mode, MfMonoFond)) resolve |= MfResolveMode_MonoFondResult;
  if (HasEveryBit(mode, MfKoNoConnexResult)) resolve |= MfResolveMode_ConnexResult;
  return resolve;
}

int QORMfBRepUtils::SetBuildTypeFeaturizeMode(int value, std::uint32_t& mode) {
  Put(value != MfPermanentBodyType && value != MfWithoutBodyType, MfTemporaryBody, mode);
  Put(value == MfPermanentBodyType, MfPermanentBody, mode);
  return 1;
}

int QORMfBRepUtils::SetBuildErrorFeaturizeMode(int value, std::uint32_t& mode) {
  Put(value == MfWithBuildErrorType, MfWithBuildError, mode);
  Put(value != MfWithBuildErrorType, MfWithoutBuildError, mode);
  return 1;
}

int QORMfBRepUtils::SetSupportFeaturizeMode(int value, std::uint32_t& mode) {
  bool ownFlag = false;
  for (const SupportFlag& support : kSupportFlags) {
    Put(support.value == value, support.flag, mode);
    ownFlag = ownFlag || support.value == value;
  }
  Put(!ownFlag, MfDefaultFeatureSupport, mode);
  return 1;
}

int QORMfBRepUtils::SetResolutionTypeFeaturizeMode(int value, std::uint32_t& mode) {
  Put(value == 0, MfDynamicFeatureSupport, mode);
  return 1;
}

int QORMfBRepUtils::SetConnexityResultModeFeaturizeMode(int value, std::uint32_t& mode) {
  Put(value == 0, MfKoNoConnexResult, mode);
  return 1;
}

int QORMfBRepUtils::SetFondTypeFeaturizeMode(int value, std::uint32_t& mode) {
  Put(value == 0, MfMonoFond, mode);
  return 1;
}

int QORMfBRepUtils::SetRerouteModeFeaturizeMode(int value, std::uint32_t& mode) {
  Put(value == 0, MfGeometricRerouteAuthorized, mode);
  return 1;
}

int QORMfBRepUtils::SetInverseModeFeaturizeMode(int value, std::uint32_t& mode) {
  Put(value == 0, MfInversed, mode);
  return 1;
}

namespace {

struct NamedFlag {
  std::uint32_t flag;
  const char* item;
};

/// The flags the dump names, in the order it writes them.
constexpr std::array<NamedFlag, 22> kDumpedFlags{{
    {MfNoDuplicateFeature, " NoDuplicateFeature "},
    {MfDuplicateFeature, " DuplicateFeature "},
    {MfTemporaryBody, " TemporaryBody "},
    {MfPermanentBody, " PermanentBody "},
    {MfInitialFeatureSupport, " InitialFeatureSupport "},
    {MfSelectingFeatureSupport, " SelectingFeatureSupport "},
    {MfLastFeatureSupport, " LastFeatureSupport "},
    {MfNoFeatureSupport, " NoFeatureSupport "},
    {MfDefaultFeatureSupport, " DefaultFeatureSupport "},
    {MfDynamicFeatureSupport, " DynamicFeatureSupport "},
    {MfKoNoConnexResult, " KoNoConnexResult "},
    {MfInSameToolFeatureSupport, " InSameToolFeatureSupport "},
    {MfWithBuildError, " WithBuildError "},
    {MfWithoutBuildError, " WithoutBuildError "},
    {MfMonoFond, " MonoFond "},
    {MfNoFeaturization, " NoFeaturization "},
    {MfFunctionalFeaturization, " FunctionalFeaturization "},
    {MfRelimitedFeaturization, " RelimitedFeaturization "},
    {MfBorderFeaturization, " BorderFeaturization "},
    {MfWireFeaturization, " WireFeaturization "},
    {MfGeometricRerouteAuthorized, " GeometricRerouteAuthorized "},
    {MfInversed, " Inversed "},
}};

}  // namespace

void QORMfBRepUtils::DumpFeaturizeMode(std::uint32_t mode) {
  for (const NamedFlag& named : kDumpedFlags)
    if (HasEveryBit(mode, named.flag)) QORMfTrace::trace << named.item;
}
