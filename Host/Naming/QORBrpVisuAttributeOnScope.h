#pragma once
// The visual attribute of a naming scope: what the scope's feature gives its nodes (colour, opacity, line,
// layer, show, pick ...), the features that own those values, and the feature's absorption data. A scope
// hands out copies; a copy changed is written back with QORBrpScope::SetVisuAttribute.

#include <array>
#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

class QORBrpVisuAttributeOnScope {
 public:
  /// The unsigned values.
  enum QORBrpVisPropertyUInt : int {
    OpacityOwner = 0,  // number of the feature that owns the opacity; 0 none
    ColorOwner = 1,    // number of the feature that owns the colour; 0 none
    LineType = 2,
    LineWidth = 3,
    Inheritance = 4,
    Layer = 5,
    PackedColor = 7,    // red, green, blue and opacity in one value
    AbsorbedNumber = 8  // number of the feature that the scope's feature absorbs
  };
  /// The signed values.
  enum QORBrpVisPropertyInt : int {
    Symbol = 0,
    Show = 1,  // 1 shown, 0 hidden
    Pick = 2,
    RenderingStyle = 3,
    AbsorptionCarried = 4,
    AbsorptionStatus = 6,  // 1 absorbed, 0 not absorbed, other not set
    AbsorbingFlag = 7      // 1, 0 or -1
  };

  QORBrpVisuAttributeOnScope();

  /// E_INVALIDARG for an index outside the set.
  HRESULT GetUIntValue(int index, std::uint32_t& value) const;
  HRESULT SetUIntValue(int index, std::uint32_t value);
  HRESULT GetIntValue(int index, std::int32_t& value) const;
  HRESULT SetIntValue(int index, std::int32_t value);

  void SetGraphicPropertiesValuated(bool valuated) { valuated_ = valuated; }
  /// S_OK once the graphic properties were filled, S_FALSE before.
  HRESULT AreGraphicPropertiesValuated() const { return valuated_ ? S_OK : S_FALSE; }
  /// Sets the absorbing flag and the number of the absorbed feature together.
  void ValuateAbsorption(std::int32_t flag, std::uint32_t number);

  bool operator==(const QORBrpVisuAttributeOnScope&) const = default;

 private:
  static constexpr int kCount = 9;
  std::array<std::uint32_t, kCount> unsignedValues_{};
  std::array<std::int32_t, kCount> signedValues_{};
  bool valuated_ = false;
};
