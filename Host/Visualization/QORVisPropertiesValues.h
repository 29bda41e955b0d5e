#pragma once
// A set of graphic property values: colour, opacity, point symbol, line type, width, inheritance, layer,
// show and pick. Each property is valuated or not; only valuated ones are copied or written.

#include <cstdint>

#include "Host/Visualization/QORVisTypes.h"

class QORVisPropertiesValues {
 public:
  // The getters answer 0 when the property is valuated, and 1 (leaving the output as it was) when not.
  int GetColor(unsigned int& red, unsigned int& green, unsigned int& blue) const;
  int GetOpacity(unsigned int& opacity) const;
  int GetSymbolType(unsigned int& symbol) const;
  int GetLineType(unsigned int& lineType) const;
  int GetWidth(unsigned int& width) const;
  int GetInheritance(unsigned int& inheritance) const;
  int GetLayer(int& layer) const;
  int GetShow(QORShowAttribut& show) const;
  int GetPick(QORPickAttribut& pick) const;
  int GetRenderingStyle(unsigned int& style) const;

  // The setters valuate the property. The second argument of the colour and opacity setters is the
  // inheritance flag of the property (0 when the value is the object's own).
  void SetColor(unsigned int red, unsigned int green, unsigned int blue, int inherited = 0);
  void SetOpacity(unsigned int opacity, int inherited = 0);
  void SetSymbolType(unsigned int symbol);
  void SetLineType(unsigned int lineType);
  void SetWidth(unsigned int width);
  void SetInheritance(unsigned int inheritance);
  void SetLayer(int layer);
  void SetShow(QORShowAttribut show);
  void SetPick(QORPickAttribut pick);
  void SetRenderingStyle(unsigned int style);

  /// 1 when the property (or, for 11, any property) is valuated.
  int IsValuated(QORVisPropertyType type) const;
  /// Un-valuates one property, or all for 11.
  void Reset(QORVisPropertyType type);
  void ResetAll() { Reset(QORVPAllPropertyType); }
  /// Copies the valuated properties of `other` of one type (all for 11) into this set.
  void Merge(const QORVisPropertiesValues& other, QORVisPropertyType type = QORVPAllPropertyType);
  bool IsEmpty() const { return valuated_ == 0; }
  int ColorInherited() const { return colorInherited_; }
  int OpacityInherited() const { return opacityInherited_; }

  bool operator==(const QORVisPropertiesValues& other) const;

 private:
  static constexpr std::uint32_t Bit(QORVisPropertyType type) { return 1u << static_cast<int>(type); }
  std::uint32_t valuated_ = 0;
  unsigned int red_ = 0, green_ = 0, blue_ = 0;
  unsigned int opacity_ = 0;
  unsigned int symbol_ = 0;
  unsigned int lineType_ = 0;
  unsigned int width_ = 0;
  unsigned int inheritance_ = 0;
  int layer_ = 0;
  QORShowAttribut show_ = QORShowAttr;
  QORPickAttribut pick_ = QORPickAttr;
  unsigned int renderingStyle_ = 0;
  int colorInherited_ = 0;
  int opacityInherited_ = 0;
};

/// A values set owned by a store that keeps them by pointer, such as a table of slots. It also reads the
/// global octets in which a stored feature keeps its show, pick and layer:
///   octet 1: bits 0-1 the show attribute, bit 2 a layer of more than twelve bits, bit 3 not pickable,
///            bits 4-7 bits 8-11 of the layer;
///   octet 2: bits 0-7 of the layer, or its bits 12-19 when octet 3 is set and bit 2 of octet 1 too;
///   octet 3: bits 0-7 of the layer (octet 2 then no longer holds them).
/// Setting an octet valuates the properties it holds from the octets set so far.
class QORVisPropertiesPrivateValues : public QORVisPropertiesValues {
 public:
  QORVisPropertiesPrivateValues() = default;
  explicit QORVisPropertiesPrivateValues(const QORVisPropertiesValues& values) : QORVisPropertiesValues(values) {}

  /// Sets global octet 1, 2 or 3; another index is ignored.
  void SetGlobalOctet(int index, unsigned char octet);
  /// Bit 2 of global octet 1: the layer takes octet 2 as its high bits.
  bool HasWideLayer() const { return (octetsSet_ & 1u) && (octets_[0] & kWideLayer); }

 private:
  static constexpr unsigned char kWideLayer = 0x04;
  static constexpr unsigned char kNotPickable = 0x08;
  void ValuateFromOctets();
  unsigned char octets_[3] = {0, 0, 0};
  unsigned int octetsSet_ = 0;
};
