#pragma once
// The behaviour versions of B-rep features and of B-rep access objects. Versions are doubles compared by
// value: a later release has a greater one.

/// @name B-rep feature versions.
///@{
inline constexpr double MFBRepVersion_UNKNOWN = 0.0;
inline constexpr double MFBRepVersion_KVL2 = 2.0;
inline constexpr double MFBRepVersion_KVL3 = 3.0;
inline constexpr double MFBRepVersion_KVL3_SP2 = 3.2;
inline constexpr double MFBRepVersion_KVL9 = 9.0;
inline constexpr double MFBRepVersion_KVL11 = 11.0;
inline constexpr double MFBRepVersion_KVL13 = 13.0;
inline constexpr double MFBRepVersion_KVL13_GA = 13.5;
inline constexpr double MFBRepVersion_KVL14 = 14.0;
inline constexpr double MFBRepVersion_KVL15 = 15.0;
inline constexpr double MFBRepVersion_KVL29_like = 29.0;
inline constexpr double MFBRepVersion_CURRENT = MFBRepVersion_KVL15;
///@}

/// @name B-rep access versions.
///@{
inline constexpr double BRepAccessVersion_UNKNOWN = 0.0;
inline constexpr double BRepAccessVersion_KVL15 = 15.0;
inline constexpr double BRepAccessVersion_CURRENT = BRepAccessVersion_KVL15;
///@}
