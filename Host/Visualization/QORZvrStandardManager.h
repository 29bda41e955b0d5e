#pragma once
// The graphic standard of the session: the graphic properties that new bodies and sets receive. No
// standard is defined until one is set.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORZvrStandardManager {
 public:
  /// 1 while a standard is defined.
  static int IsStandardDefined();
  /// Defines the standard: the values are given to the whole of each new tool.
  static void DefineStandard(const QORVisPropertiesValues& values);
  static void RemoveStandard();
  /// Writes the standard's values to the tool's graphic properties; E_FAIL without a standard or without
  /// graphic properties.
  static HRESULT ApplyStandardVisProperties(const QORBaseUnknown_var& tool);
};
