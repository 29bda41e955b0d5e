// Graphic property values, each valuated or not.

#include "Host/Visualization/QORVisPropertiesValues.h"

namespace {
// The types a values set can hold; 9 has no value of its own.
constexpr QORVisPropertyType kStoredTypes[] = {QORVPColor, QORVPOpacity,       QORVPSymbol, QORVPLineType,
                                               QORVPWidth, QORVPInheritance,   QORVPLayer,  QORVPShow,
                                               QORVPPick,  QORVPRenderingStyle};

// The getters of a single value go through here: 0 means the value was copied to `out`, 1 means it
// is not valuated and `out` keeps whatever the caller put in it.
template <class T>
int Read(std::uint32_t valuated, std::uint32_t bit, const T& stored, T& out) {
  if (!(valuated & bit)) return 1;
  out = stored;
  return 0;
}
}  // namespace

int QORVisPropertiesValues::GetColor(unsigned int& red, unsigned int& green, unsigned int& blue) const {
  // Color fills three outputs, so it tests its bit itself; on 1 none of the three is written.
  if (!(valuated_ & Bit(QORVPColor))) return 1;
  red = red_;
  green = green_;
  blue = blue_;
  return 0;
}
int QORVisPropertiesValues::GetOpacity(unsigned int& opacity) const {
  return Read(valuated_, Bit(QORVPOpacity), opacity_, opacity);
}
int QORVisPropertiesValues::GetSymbolType(unsigned int& symbol) const {
  return Read(valuated_, Bit(QORVPSymbol), symbol_, symbol);
}
int QORVisPropertiesValues::GetLineType(unsigned int& lineType) const {
  return Read(valuated_, Bit(QORVPLineType), lineType_, lineType);
}
int QORVisPropertiesValues::GetWidth(unsigned int& width) const {
  return Read(valuated_, Bit(QORVPWidth), width_, width);
}
int QORVisPropertiesValues::GetInheritance(unsigned int& inheritance) const {
  return Read(valuated_, Bit(QORVPInheritance), inheritance_, inheritance);
}
int QORVisPropertiesValues::GetLayer(int& layer) const { return Read(valuated_, Bit(QORVPLayer), layer_, layer); }
int QORVisPropertiesValues::GetShow(QORShowAttribut& show) const {
  return Read(valuated_, Bit(QORVPShow), show_, show);
}
int QORVisPropertiesValues::GetPick(QORPickAttribut& pick) const {
  return Read(valuated_, Bit(QORVPPick), pick_, pick);
}
int QORVisPropertiesValues::GetRenderingStyle(unsigned int& style) const {
  return Read(valuated_, Bit(QORVPRenderingStyle), renderingStyle_, style);
}

// Like the other setters, stores the value unchecked and then marks it valuated. The inherited
// flag is kept beside the color, so Merge carries it along and operator== compares it.
void QORVisPropertiesValues::SetColor(unsigned int red, unsigned int green, unsigned int blue, int inherited) {
  red_ = red;
  green_ = green;
  blue_ = blue;
  colorInherited_ = inherited;
  valuated_ |= Bit(QORVPColor);
}
void QORVisPropertiesValues::SetOpacity(unsigned int opacity, int inherited) {
  opacity_ = opacity;
  opacityInherited_ = inherited;
  valuated_ |= Bit(QORVPOpacity);
}
void QORVisPropertiesValues::SetSymbolType(unsigned int symbol) {
  symbol_ = symbol;
  valuated_ |= Bit(QORVPSymbol);
}
void QORVisPropertiesValues::SetLineType(unsigned int lineType) {
  lineType_ = lineType;
  valuated_ |= Bit(QORVPLineType);
}
void QORVisPropertiesValues::SetWidth(unsigned int width) {
  width_ = width;
  valuated_ |= Bit(QORVPWidth);
}
void QORVisPropertiesValues::SetInheritance(unsigned int inheritance) {
  inheritance_ = inheritance;
  valuated_ |= Bit(QORVPInheritance);
}
void QORVisPropertiesValues::SetLayer(int layer) {
  layer_ = layer;
  valuated_ |= Bit(QORVPLayer);
}
void QORVisPropertiesValues::SetShow(QORShowAttribut show) {
  show_ = show;
  valuated_ |= Bit(QORVPShow);
}
void QORVisPropertiesValues::SetPick(QORPickAttribut pick) {
  pick_ = pick;
  valuated_ |= Bit(QORVPPick);
}
void QORVisPropertiesValues::SetRenderingStyle(unsigned int style) {
  renderingStyle_ = style;
  valuated_ |= Bit(QORVPRenderingStyle);
}

int QORVisPropertiesValues::IsValuated(QORVisPropertyType type) const {
  // For all types the answer is whether at least one property is valuated, not whether every one
  // is.
  if (type == QORVPAllPropertyType) return valuated_ != 0;
  // Keeps numbers outside the property range away from Bit; such a type simply counts as not
  // valuated.
  if (type < 0 || type > QORVPRenderingStyle) return 0;
  return (valuated_ & Bit(type)) != 0;
}

void QORVisPropertiesValues::Reset(QORVisPropertyType type) {
  if (type == QORVPAllPropertyType) {
    *this = QORVisPropertiesValues();
    return;
  }
  if (type < 0 || type > QORVPRenderingStyle) return;
  // Only the bit is cleared. The old value stays in its member, hidden from the getters until a
  // setter replaces it.
  valuated_ &= ~Bit(type);
  // The inherited flag belongs to the value it came with, so it falls back to 0 together with the
  // valuation.
  if (type == QORVPColor) colorInherited_ = 0;
  if (type == QORVPOpacity) opacityInherited_ = 0;
}

// Copies the valuated properties of `other` over those held here, either all of them or the one
// named by `type`. A type absent from kStoredTypes matches nothing and leaves this set unchanged.
void QORVisPropertiesValues::Merge(const QORVisPropertiesValues& other, QORVisPropertyType type) {
  for (QORVisPropertyType stored : kStoredTypes) {
    if (type != QORVPAllPropertyType && type != stored) continue;
    // A property that `other` does not valuate never erases one held here: merging a set with only
    // a width into one with only a layer gives both.
    if (!other.IsValuated(stored)) continue;
    switch (stored) {
      case QORVPColor:
        // Going through the setters marks each copied property valuated here as well.
        SetColor(other.red_, other.green_, other.blue_, other.colorInherited_);
        break;
      case QORVPOpacity:
        SetOpacity(other.opacity_, other.opacityInherited_);
        break;
      case QORVPSymbol:
        SetSymbolType(other.symbol_);
        break;
      case QORVPLineType:
        SetLineType(other.lineType_);
        break;
      case QORVPWidth:
        SetWidth(other.width_);
        break;
      case QORVPInheritance:
        SetInheritance(other.inheritance_);
        break;
      case QORVPLayer:
        SetLayer(other.layer_);
        break;
      case QORVPShow:
        SetShow(other.show_);
        break;
      case QORVPPick:
        SetPick(other.pick_);
        break;
      case QORVPRenderingStyle:
        SetRenderingStyle(other.renderingStyle_);
        break;
      default:
        break;
    }
  }
}

bool QORVisPropertiesValues::operator==(const QORVisPropertiesValues& other) const {
  // The masks must match first; otherwise a property explicitly set to its default value would
  // pass for one that was never set.
  if (valuated_ != other.valuated_) return false;
  // Only valuated properties take part: an un-valuated one may still hold an old value.
  QORVisPropertiesValues left, right;
  // Merging into fresh sets leaves the defaults wherever a property is not valuated. A set given
  // width 3 and then reset for width therefore equals a new one.
  left.Merge(*this);
  right.Merge(other);
  return left.red_ == right.red_ && left.green_ == right.green_ && left.blue_ == right.blue_ &&
         left.opacity_ == right.opacity_ && left.symbol_ == right.symbol_ && left.lineType_ == right.lineType_ &&
         left.width_ == right.width_ && left.inheritance_ == right.inheritance_ && left.layer_ == right.layer_ &&
         left.show_ == right.show_ && left.pick_ == right.pick_ && left.renderingStyle_ == right.renderingStyle_ &&
         left.colorInherited_ == right.colorInherited_ && left.opacityInherited_ == right.opacityInherited_;
}

// Octets are numbered from 1 and may arrive in any order; other indexes are ignored. Each one
// received sets its own bit (index 3 sets 4), and the properties are then derived again from all
// octets held so far.
void QORVisPropertiesPrivateValues::SetGlobalOctet(int index, unsigned char octet) {
  if (index < 1 || index > 3) return;
  octets_[index - 1] = octet;
  octetsSet_ |= 1u << (index - 1);
  ValuateFromOctets();
}

void QORVisPropertiesPrivateValues::ValuateFromOctets() {
  const bool first = octetsSet_ & 1u, second = octetsSet_ & 2u, third = octetsSet_ & 4u;
  // The first octet packs show in its two low bits, the pick choice in the kNotPickable bit and
  // part of the layer in its four high bits.
  if (first) {
    SetShow(static_cast<QORShowAttribut>(octets_[0] & 0x03));
    SetPick((octets_[0] & kNotPickable) ? QORNoPickAttr : QORPickAttr);
  }
  // The first octet alone leaves the layer untouched, since its four bits are only the upper part
  // of a number.
  if (!second && !third) return;
  // The high half of the first octet becomes bits 8 to 11 of the layer: 0x31 followed by a third
  // octet of 0x05 gives 0x305, or 773.
  int layer = first ? (octets_[0] >> 4) << 8 : 0;
  if (third) {
    layer |= octets_[2];
    // With a third octet, the second counts only for a wide layer, as the bits from 12 up: 0x02
    // turns 0x305 into 0x2305, or 8965.
    if (second && HasWideLayer()) layer |= octets_[1] << 12;
  } else {
    // Without a third octet, the second supplies the low eight bits instead.
    layer |= octets_[1];
  }
  SetLayer(layer);
}
