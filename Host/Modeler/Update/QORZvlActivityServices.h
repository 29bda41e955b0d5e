#pragma once
// The live modeler's activity services: whether a solid is deactivated with its result kept, which the
// integer "FeatureKeep" of the solid says by its bit of value 4.

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvlActivityServices {
 public:
  /// The bit of "FeatureKeep" that keeps the result of a deactivated solid.
  static constexpr long KeptResultBit = 4;
  /// S_OK with `kept` 1 when the bit is set, 0 when not (or the solid has no "FeatureKeep"); E_FAIL for an
  /// object that is no feature.
  static HRESULT GetSolidDeactivateWithResult(const QORBaseUnknown_var& solid, unsigned char& kept);
};
