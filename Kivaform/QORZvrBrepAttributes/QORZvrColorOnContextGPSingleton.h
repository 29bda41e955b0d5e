#pragma once
// The graphic property of one naming node in a context: the colour and opacity the node shows there, each
// with a flag (1 while the value is a default) and the priority and owner of whoever set it.

#include <cstdint>

#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Host/Visualization/QORVisTypes.h"

class QORZvrColorOnContextGPSingleton {
 public:
  ~QORZvrColorOnContextGPSingleton();

  /// The shown colour (0) or opacity (1) written into `values`, and its flag.
  HRESULT GetValue(QORVisPropertyType type, QORVisPropertiesValues& values, unsigned char& flag);
  /// The owner of the colour (0) or opacity (1); 0 when nobody owns it.
  std::uint32_t GetOwner(QORVisPropertyType type);
  /// The priority of the colour (0) or opacity (1), 0 when nobody owns it.
  std::uint16_t GetPriority(QORVisPropertyType type);
};
