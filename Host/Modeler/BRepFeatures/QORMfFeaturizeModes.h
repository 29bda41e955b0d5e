#pragma once
// The flags of a featurize-mode word and of a super-B-rep mode word, as the part-modelling interfaces
// publish them. Every featurize flag is one bit of its own, so that a setter that clears the other flags
// of its field leaves every other field intact; a flag counts as set when all of its bits are. The mono-fond
// flag has the value of the mono-fond resolve mode (2), since a featurize word is passed where a resolve
// mode is read.

#include <cstdint>

/// @name Featurize-mode flags.
///@{
inline constexpr std::uint32_t MfNoDuplicateFeature = 1u << 0;
inline constexpr std::uint32_t MfDuplicateFeature = 1u << 14;
inline constexpr std::uint32_t MfTemporaryBody = 1u << 2;
inline constexpr std::uint32_t MfPermanentBody = 1u << 3;
inline constexpr std::uint32_t MfInitialFeatureSupport = 1u << 4;
inline constexpr std::uint32_t MfSelectingFeatureSupport = 1u << 5;
inline constexpr std::uint32_t MfLastFeatureSupport = 1u << 6;
inline constexpr std::uint32_t MfNoFeatureSupport = 1u << 7;
inline constexpr std::uint32_t MfDefaultFeatureSupport = 1u << 8;
inline constexpr std::uint32_t MfDynamicFeatureSupport = 1u << 9;
inline constexpr std::uint32_t MfKoNoConnexResult = 1u << 10;
inline constexpr std::uint32_t MfInSameToolFeatureSupport = 1u << 11;
inline constexpr std::uint32_t MfWithBuildError = 1u << 12;
inline constexpr std::uint32_t MfWithoutBuildError = 1u << 13;
inline constexpr std::uint32_t MfMonoFond = 1u << 1;
inline constexpr std::uint32_t MfNoFeaturization = 1u << 15;
inline constexpr std::uint32_t MfFunctionalFeaturization = 1u << 16;
inline constexpr std::uint32_t MfRelimitedFeaturization = 1u << 17;
inline constexpr std::uint32_t MfBorderFeaturization = 1u << 18;
inline constexpr std::uint32_t MfWireFeaturization = 1u << 19;
inline constexpr std::uint32_t MfGeometricRerouteAuthorized = 1u << 20;
inline constexpr std::uint32_t MfInversed = 1u << 21;
///@}

/// @name Featurization requests of edges: an initial edge, an intersection edge, a tangent-continuous one,
/// a functional tangent-continuous one, a non-propagated sub-element.
///@{
inline constexpr std::uint32_t MfFeaturizeInitial = 1u << 22;
inline constexpr std::uint32_t MfFeaturizeIntersection = 1u << 23;
inline constexpr std::uint32_t MfFeaturizeC1Intersection = 1u << 24;
inline constexpr std::uint32_t MfFeaturizeFunctionalC1Intersection = 1u << 25;
inline constexpr std::uint32_t MfFeaturizeSubElement = 1u << 26;
///@}

/// @name Super-B-rep modes: the kind, the body mode, the backup and secondary inits. Each is a bit of its own,
/// the simple B-rep's too, so that a mode read from a simple B-rep's word holds it and writes the same word again.
///@{
inline constexpr std::uint32_t MfSimpleBRep = 1u << 9;
inline constexpr std::uint32_t MfSuperBRep = 1u << 0;
inline constexpr std::uint32_t MfIntersectionBRep = 1u << 1;
inline constexpr std::uint32_t MfSBWithMonoBody = 1u << 2;
inline constexpr std::uint32_t MfSBWithMultiBody = 1u << 3;
inline constexpr std::uint32_t MfSBWithoutSecoursInit = 1u << 4;
inline constexpr std::uint32_t MfSBWithAutomaticSecoursInits = 1u << 5;
inline constexpr std::uint32_t MfSBWithSecondaryInits = 1u << 6;
inline constexpr std::uint32_t MfSBWithoutSecondaryInit = 1u << 7;
inline constexpr std::uint32_t MfSBWithAutomaticSecondaryInits = 1u << 8;
///@}
