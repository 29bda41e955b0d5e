#pragma once
// Modes of the part-modelling interfaces: the navigation masks of father and son searches, and the build
// type of a B-rep feature.

#include <cstdint>

/// @name Navigation masks. A mode has a mask when it holds all of the mask's bits.
///@{
/// A navigation mode of the naming genealogy: a word of the MfFathersOrSons_ masks.
using QORMfGNNavigMode = std::uint32_t;
inline constexpr std::uint32_t MfFathersOrSons_All = 1u << 0;
inline constexpr std::uint32_t MfFathersOrSons_AllInitial = 1u << 1;
inline constexpr std::uint32_t MfFathersOrSons_InitialOnly = 1u << 2;
inline constexpr std::uint32_t MfFathersOrSons_VisibleOnly = 1u << 3;
inline constexpr std::uint32_t MfFathersOrSons_CrossingBridge = 1u << 4;
inline constexpr std::uint32_t MfFathersOrSons_StopAtSimplif = 1u << 5;
inline constexpr std::uint32_t MfFathersOrSons_SameConnexity = 1u << 6;
///@}

/// The build type of a B-rep feature that keeps a permanent body.
inline constexpr int MfWithPermanentBody = 1;
