#pragma once
// The flags of a stored B-rep feature word. A stored word below 0x20 is a legacy integer, so every flag is a
// bit of its own at 0x20 or above.

#include <cstdint>

/// @name Kind of B-rep.
///@{
inline constexpr std::uint32_t MfBRepFlag_Functional = 1u << 5;
inline constexpr std::uint32_t MfBRepFlag_Relimited = 1u << 6;
inline constexpr std::uint32_t MfBRepFlag_Border = 1u << 7;
inline constexpr std::uint32_t MfBRepFlag_Wire = 1u << 8;
inline constexpr std::uint32_t MfBRepFlag_Intersection = 1u << 9;
///@}

/// @name Body and build error.
///@{
inline constexpr std::uint32_t MfBRepFlag_WithTemporaryBody = 1u << 10;
inline constexpr std::uint32_t MfBRepFlag_WithPermanentBody = 1u << 11;
inline constexpr std::uint32_t MfBRepFlag_WithoutBody = 1u << 12;
inline constexpr std::uint32_t MfBRepFlag_WithBuildError = 1u << 13;
inline constexpr std::uint32_t MfBRepFlag_WithoutBuildError = 1u << 14;
///@}

/// @name Support kind, resolution, fond, connexity, reroute and inverse modes.
///@{
inline constexpr std::uint32_t MfBRepFlag_InitialFeatureSupport = 1u << 15;
inline constexpr std::uint32_t MfBRepFlag_LastFeatureSupport = 1u << 16;
inline constexpr std::uint32_t MfBRepFlag_SelectingFeatureSupport = 1u << 17;
inline constexpr std::uint32_t MfBRepFlag_DefaultFeatureSupport = 1u << 18;
inline constexpr std::uint32_t MfBRepFlag_NoFeatureSupport = 1u << 19;
inline constexpr std::uint32_t MfBRepFlag_DynamicFeatureSupport = 1u << 20;
inline constexpr std::uint32_t MfBRepFlag_MonoFond = 1u << 21;
inline constexpr std::uint32_t MfBRepFlag_KoNoConnexResult = 1u << 22;
inline constexpr std::uint32_t MfBRepFlag_GeometricRerouteAuthorized = 1u << 23;
inline constexpr std::uint32_t MfBRepFlag_Inversed = 1u << 24;
///@}

/// @name Super-B-rep body mode and inits.
///@{
inline constexpr std::uint32_t MfBRepFlag_SBWithMonoBody = 1u << 25;
inline constexpr std::uint32_t MfBRepFlag_SBWithMultiBody = 1u << 26;
inline constexpr std::uint32_t MfBRepFlag_SBWithoutSecoursInit = 1u << 27;
inline constexpr std::uint32_t MfBRepFlag_SBWithAutomaticSecoursInits = 1u << 28;
inline constexpr std::uint32_t MfBRepFlag_SBWithSecondaryInits = 1u << 29;
inline constexpr std::uint32_t MfBRepFlag_SBWithAutomaticSecondaryInits = 1u << 30;
///@}
