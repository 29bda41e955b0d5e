// The colour and opacity of a naming node: own and buffered values, their priority and owner, and reset.

#include "Host/Naming/QORBrpVisuAttributeOnNode.h"

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpReadWrite.h"

namespace {

// Keeps two layers of colour and opacity for a node: its own buffered values, flagged in ownSet_,
// and computed values that hide them while valuated. Each property also records a priority and
// owner, which this class stores without enforcing. The whole state is written as a list of
// integers and kept as data on the node. Callers therefore work on a copy: they read the
// attribute, change it, and must store it again for the node to see the change.
constexpr unsigned int kMaxComponent = 255;
/// The version word that opens a stored attribute, then the own slots and their set bits, the two computed
/// values and the two owners: 1 + 5 + 2 × 5 + 2 × 3 integers.
constexpr int kFormat = 1;
// This makes 22 items, at positions 1 to 22, since the list is indexed from 1.
constexpr int kStoredSize = 1 + 5 + 2 * 5 + 2 * 3;

bool IsProperty(int property) {
  return property == QORBrpVisuAttributeOnNode::Color || property == QORBrpVisuAttributeOnNode::Opacity;
}

}  // namespace

HRESULT QORBrpVisuAttributeOnNode::SetColorBufferizedValue(unsigned int red, unsigned int green, unsigned int blue) {
  // The three components are checked before the first is stored, so a refused colour changes
  // nothing.
  if (red > kMaxComponent || green > kMaxComponent || blue > kMaxComponent) return E_INVALIDARG;
  own_[Red] = red;
  own_[Green] = green;
  own_[Blue] = blue;
  ownSet_ |= 1;
  return S_OK;
}

HRESULT QORBrpVisuAttributeOnNode::SetColorAndOpacityBufferizedValue(unsigned int red, unsigned int green,
                                                                     unsigned int blue, unsigned int opacity) {
  // Checked before the colour is set, so that a bad opacity does not leave a half-applied change.
  if (opacity > kMaxComponent) return E_INVALIDARG;
  const HRESULT colour = SetColorBufferizedValue(red, green, blue);
  if (FAILED(colour)) return colour;
  return SetValue(Alpha, opacity);
}

HRESULT QORBrpVisuAttributeOnNode::SetValue(int slot, unsigned int value) {
  if (slot < Red || slot > Alpha || value > kMaxComponent) return E_INVALIDARG;
  own_[slot] = value;
  // One bit covers the whole colour: setting a single component marks all three as own, and the
  // other two keep what they held.
  ownSet_ |= slot == Alpha ? 2 : 1;
  return S_OK;
}

HRESULT QORBrpVisuAttributeOnNode::ResetValue(int property) {
  if (!IsProperty(property)) return E_INVALIDARG;
  // Only the computed value goes; the getters then fall back to the own value, if there is one.
  computed_[property] = Value{};
  return S_OK;
}

HRESULT QORBrpVisuAttributeOnNode::ResetColorAndOpacityValue() {
  ResetValue(Color);
  return ResetValue(Opacity);
}

HRESULT QORBrpVisuAttributeOnNode::SetComputedValue(int property, const std::array<unsigned int, 3>& colour,
                                                    unsigned int opacity) {
  if (!IsProperty(property)) return E_INVALIDARG;
  for (const unsigned int component : colour)
    if (component > kMaxComponent) return E_INVALIDARG;
  if (opacity > kMaxComponent) return E_INVALIDARG;
  // From here the getters return this value in place of the own one, which stays stored
  // underneath.
  computed_[property] = Value{true, colour, opacity};
  return S_OK;
}

// Copies only the other attribute's own value, not its computed one. S_FALSE means it has none,
// and this attribute is then unchanged.
HRESULT QORBrpVisuAttributeOnNode::TakeBufferedValue(int property, const QORBrpVisuAttributeOnNode& other) {
  if (!IsProperty(property)) return E_INVALIDARG;
  if (property == Color) {
    if (!other.ColourOwn()) return S_FALSE;
    return SetColorBufferizedValue(other.own_[Red], other.own_[Green], other.own_[Blue]);
  }
  if (!other.OpacityOwn()) return S_FALSE;
  return SetValue(Alpha, other.own_[Alpha]);
}

HRESULT QORBrpVisuAttributeOnNode::ResetBufferedValue(int property) {
  if (!IsProperty(property)) return E_INVALIDARG;
  if (property == Color) {
    own_[Red] = own_[Green] = own_[Blue] = 0;
    // Clearing the bit is what makes the value absent, as 0 is a valid component. The computed
    // value and the owner are left alone.
    ownSet_ &= ~1;
  } else {
    own_[Alpha] = 0;
    ownSet_ &= ~2;
  }
  return S_OK;
}

unsigned char QORBrpVisuAttributeOnNode::IsBufferedValueInUse(int property) const {
  // A computed value hides the own one, which then counts as not in use.
  if (!IsProperty(property) || computed_[property].valuated) return 0;
  return (property == Color ? ColourOwn() : OpacityOwn()) ? 1 : 0;
}

// On S_FALSE the outputs are not written, so a caller must test for S_OK or set them beforehand.
HRESULT QORBrpVisuAttributeOnNode::GetColor(unsigned int& red, unsigned int& green, unsigned int& blue) const {
  const Value& computed = computed_[Color];
  if (!computed.valuated) return GetBufferedColor(red, green, blue);
  red = computed.colour[0];
  green = computed.colour[1];
  blue = computed.colour[2];
  return S_OK;
}

HRESULT QORBrpVisuAttributeOnNode::GetOpacity(unsigned int& opacity) const {
  const Value& computed = computed_[Opacity];
  if (!computed.valuated) return GetBufferedOpacity(opacity);
  opacity = computed.opacity;
  return S_OK;
}

HRESULT QORBrpVisuAttributeOnNode::GetBufferedColor(unsigned int& red, unsigned int& green, unsigned int& blue) const {
  if (!ColourOwn()) return S_FALSE;
  red = own_[Red];
  green = own_[Green];
  blue = own_[Blue];
  return S_OK;
}

HRESULT QORBrpVisuAttributeOnNode::GetBufferedOpacity(unsigned int& opacity) const {
  if (!OpacityOwn()) return S_FALSE;
  opacity = own_[Alpha];
  return S_OK;
}

void QORBrpVisuAttributeOnNode::SetPriorityAndOwner(int property, const QORBrpPriorityAndOwnerAttr& attribute) {
  if (IsProperty(property)) owners_[property] = attribute;
}

QORBrpPriorityAndOwnerAttr QORBrpVisuAttributeOnNode::GetPriorityAndOwner(int property) const {
  return IsProperty(property) ? owners_[property] : QORBrpPriorityAndOwnerAttr();
}

// The order of the items must match the positions that Read uses, and a change of layout has to be
// made in both.
_SEQUENCE_octet QORBrpVisuAttributeOnNode::Write() const {
  QORRawCollint values;
  values.Append(kFormat);
  for (const unsigned int slot : own_) values.Append(static_cast<int>(slot));
  values.Append(ownSet_);
  for (const Value& value : computed_) {
    values.Append(value.valuated ? 1 : 0);
    for (const unsigned int component : value.colour) values.Append(static_cast<int>(component));
    values.Append(static_cast<int>(value.opacity));
  }
  for (const QORBrpPriorityAndOwnerAttr& owner : owners_) {
    values.Append(static_cast<int>(owner.GetOwner()));
    values.Append(owner.GetPriority());
    values.Append(owner.GetType());
  }
  _SEQUENCE_octet bytes;
  QORBrpWrite(values, bytes);
  return bytes;
}

// Everything is decoded and checked in locals before the members are assigned, so refused bytes
// leave the attribute as it was.
HRESULT QORBrpVisuAttributeOnNode::Read(const _SEQUENCE_octet& bytes) {
  QORRawCollint values;
  if (FAILED(QORBrpRead(bytes, values)) || values.Size() != kStoredSize || values[1] != kFormat) return E_FAIL;
  // A negative item reads as a component far above 255, and is refused with the others.
  const auto component = [&](int position) { return static_cast<unsigned int>(values[position]); };
  for (int position = 2; position <= 5; ++position)
    if (component(position) > kMaxComponent) return E_FAIL;
  std::array<Value, 2> computed{};
  for (int property = 0; property < 2; ++property) {
    // Five items for each property: property 0 takes positions 7 to 11 and property 1 takes 12 to
    // 16.
    const int at = 7 + 5 * property;
    Value& value = computed[property];
    value.valuated = values[at] != 0;
    for (int index = 0; index < 3; ++index) value.colour[index] = component(at + 1 + index);
    value.opacity = component(at + 4);
    for (const unsigned int part : value.colour)
      if (part > kMaxComponent) return E_FAIL;
    if (value.opacity > kMaxComponent) return E_FAIL;
  }
  std::array<QORBrpPriorityAndOwnerAttr, 2> owners{};
  for (int property = 0; property < 2; ++property) {
    // Three items for each property, at positions 17 to 19 and 20 to 22.
    const int at = 17 + 3 * property;
    const int priority = values[at + 1];
    const int type = values[at + 2];
    // The range is checked before the narrowing casts; a priority of 65536 would otherwise turn
    // into 0.
    if (priority < 0 || priority > 0xFFFF || type < 0 || type > QORBrpPriorityAndOwnerAttr::BufferedOpacity)
      return E_FAIL;
    owners[property] =
        QORBrpPriorityAndOwnerAttr(static_cast<std::uint32_t>(values[at]), static_cast<std::uint16_t>(priority),
                                   static_cast<QORBrpPriorityAndOwnerAttr::QORBrpPAOType>(type));
  }
  for (int slot = 0; slot < 4; ++slot) own_[slot] = component(2 + slot);
  // Keeps only the colour bit and the opacity bit.
  ownSet_ = values[6] & 3;
  computed_ = computed;
  owners_ = owners;
  return S_OK;
}

const _SEQUENCE_octet& QORBrpVisuAttributeOnNode::NodeDataKey() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const _SEQUENCE_octet key = UnicodeToSequence(QORUnicodeString(L"VisuAttributeForColor"));
  return key;
}

// S_FALSE with a null attribute means that no data could be got from the node, and E_FAIL a null
// node or unreadable bytes. FAILED does not catch S_FALSE, so callers must also test the pointer.
HRESULT GetVisuAttributeOnNodeForColor(QORBrpObject* node, QORBrpVisuAttributeOnNode_var& attribute) {
  attribute = nullptr;
  if (!node) return E_FAIL;
  _SEQUENCE_octet bytes;
  if (FAILED(node->GetData(QORBrpVisuAttributeOnNode::NodeDataKey(), bytes))) return S_FALSE;
  QORBrpVisuAttributeOnNode_var read(new QORBrpVisuAttributeOnNode);
  if (FAILED(read->Read(bytes))) return E_FAIL;
  attribute = read;
  return S_OK;
}

QORBrpVisuAttributeOnNode_var GetOrGenerateVisuAttributeOnNodeForColor(QORBrpObject* node) {
  QORBrpVisuAttributeOnNode_var attribute;
  const HRESULT found = GetVisuAttributeOnNodeForColor(node, attribute);
  // A new attribute is not attached to the node until it is stored. Unreadable data gives null
  // instead of a new attribute, so callers can avoid overwriting it.
  if (found == S_FALSE) return QORBrpVisuAttributeOnNode_var(new QORBrpVisuAttributeOnNode);
  return attribute;
}

HRESULT SetVisuAttributeOnNodeForColor(QORBrpObject* node, const QORBrpVisuAttributeOnNode* attribute) {
  if (!node || !attribute) return E_FAIL;
  return node->PutData(QORBrpVisuAttributeOnNode::NodeDataKey(), attribute->Write(), 1);
}
