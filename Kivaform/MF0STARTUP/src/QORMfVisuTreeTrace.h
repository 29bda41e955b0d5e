#pragma once
// How the visualization trees name features in their trace.

#include <string>

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBaseUnknown.h"

inline constexpr const char* kVisuTreeTrace = "TRACES_ZVR_VISUTREE";

/// The feature's type and #id, or "NULL".
inline std::string TraceName(const QORBaseUnknown_var& feature) {
  if (!feature) return "NULL";
  return std::string(feature->IsA()) + " #" + std::to_string(QORZvlGNServices::GetDiezele(feature));
}
