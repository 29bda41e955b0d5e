#pragma once
// The fields of a B-rep feature's featurize-mode word, as the part-modelling interfaces publish them, and
// the other small value types that the B-rep feature interfaces pass.

#include <array>

/// Build type of a B-rep feature's internal body.
enum QORMfBRepBuildType : int { MfTemporaryBodyType = 0, MfPermanentBodyType = 1, MfWithoutBodyType = 2 };
/// Whether a failed build is an error.
enum QORMfBRepBuildError : int { MfWithBuildErrorType = 0, MfWithoutBuildErrorType = 1 };
/// Which feature serves as support.
enum QORMfBRepSupportType : int {
  MfInitialSupportType = 0,
  MfLastSupportType = 1,
  MfSelectingSupportType = 2,
  MfDefaultSupportType = 3,
  MfWithoutSupportType = 4
};
/// 0 dynamic support, 1 static.
enum QORMfBRepResolutionType : int { MfDynamicResolution = 0, MfStaticResolution = 1 };
/// 0: a result that is not connex is a failure; 1: it is accepted.
enum QORMfBRepConnexityResultMode : int { MfKoNoConnexResultMode = 0, MfNoConnexAcceptedMode = 1 };
/// 0: all cells on one underlying surface; 1: any.
enum QORMfBRepFondType : int { MfMonoFondType = 0, MfMultiFondType = 1 };
/// 0: geometric reroute authorised; 1: not.
enum QORMfBRepRerouteMode : int { MfGeometricRerouteAuthorizedMode = 0, MfGeometricRerouteForbiddenMode = 1 };
/// 0: inversed; 1: not.
enum QORMfBRepInverseMode : int { MfInversedMode = 0, MfNotInversedMode = 1 };

/// Whether an edge is sharp: 0 smooth, 1 sharp, 2 undetermined.
enum QORMfSharpnessType : int { MfSmoothEdge = 0, MfSharpEdge = 1, MfUndeterminedSharpness = 2 };

/// The colour-selection uuid property's value: sixteen octets.
using QORMfColorUuid = std::array<unsigned char, 16>;
