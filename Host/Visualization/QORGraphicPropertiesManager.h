#pragma once
// The graphic properties that the session gives to new geometry as it is created. Nothing is given until
// defaults are defined.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORGraphicPropertiesManager {
 public:
  /// The kinds of geometry that a creation dresses, as flags; none stands for points.
  enum CreationFlags : int { Solids = 4, Surfaces = 8, Curves = 16 };

  /// Defines the values that new geometry receives.
  static void DefineDefaultCreation(const QORVisPropertiesValues& values);
  static void RemoveDefaultCreation();
  /// Writes the defaults to the feature's graphic properties, on the points for flags 0, else on the
  /// meshes, edges and lines that the flags name; E_FAIL without defaults or graphic properties.
  static HRESULT ApplyDefaultCreation(const QORBaseUnknown_var& feature, int flags);
};
