#pragma once
// The colour, layer and feature number that an exported kernel object had in its part, put on the object by
// the visu-body iterator. Each value reads as unset until it is given.

#include <cstdint>

#include "Host/Kernel/QORGeometryAttribute.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORZvAttributeImpl : public QORGeometryAttribute {
 public:
  static constexpr const char* kIdentifier = "LumotoFennwantscolor";
  /// Registers the identifier with the kernel, once.
  static void Register();

  const char* GetAttributeId() const override { return kIdentifier; }
  /// E_FAIL while the value is not set.
  virtual HRESULT GetColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) const;
  virtual HRESULT GetLayer(std::uint32_t& layer) const;
  /// The number (diezele) of the feature that made the object.
  virtual HRESULT GetFeatureNumber(std::uint32_t& number) const;
  int SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  int SetLayer(std::uint32_t layer);
  int SetFeatureNumber(std::uint32_t number);

 private:
  /// Which values are set.
  enum Set : std::uint8_t { ColorSet = 1, LayerSet = 2, NumberSet = 4 };

  std::uint8_t red_ = 255;
  std::uint8_t green_ = 255;
  std::uint8_t blue_ = 255;
  std::uint8_t set_ = 0;
  std::uint32_t layer_ = 0;
  std::uint32_t featureNumber_ = 0;
};
