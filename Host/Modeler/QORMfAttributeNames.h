#pragma once
// Names of the attributes that the modeler adds to features.

/// The update error a feature carries (an error attribute); it exists exactly while there is one.
inline constexpr const char* MaUpdateError = "MaUpdateError";
