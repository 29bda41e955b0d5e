// The priorities and owners of a node's graphic properties.

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;

// Built on first use and shared by the effect getter and setter, so both address the same entry of
// the node's data.
const _SEQUENCE_octet& EffectKey() {
  static const _SEQUENCE_octet key = UnicodeToSequence(QORUnicodeString(L"EffectPriorityAndOwner"));
  return key;
}

// Any result but S_OK, S_FALSE included, gives a default value, so a caller cannot tell a failed
// lookup from an absent attribute. The cast is there because the lookup takes a non-const node.
PAO OfColourAttribute(const QORBrpObject& node, int property) {
  QORBrpVisuAttributeOnNode_var attribute;
  if (GetVisuAttributeOnNodeForColor(const_cast<QORBrpObject*>(&node), attribute) != S_OK) return PAO();
  return attribute->GetPriorityAndOwner(property);
}

// Reads the whole attribute, changes one property and stores it back, so that setting the colour's
// owner keeps the opacity's, and the reverse.
HRESULT SetOnColourAttribute(QORBrpObject& node, int property, const PAO& owner) {
  QORBrpVisuAttributeOnNode_var attribute;
  const HRESULT found = GetVisuAttributeOnNodeForColor(&node, attribute);
  if (FAILED(found)) return E_FAIL;
  if (found == S_FALSE) {
    // Clearing a property on a node without the attribute must not create one.
    if (owner.GetPriority() == 0 && owner.GetOwner() == 0) return S_OK;
    attribute = QORMake<QORBrpVisuAttributeOnNode>();
  }
  attribute->SetPriorityAndOwner(property, owner);
  return SetVisuAttributeOnNodeForColor(&node, attribute.Get());
}

}  // namespace

PAO QORBrpObject::GetColorPriorityAndOwner() const {
  return OfColourAttribute(*this, QORBrpVisuAttributeOnNode::Color);
}
PAO QORBrpObject::GetOpacityPriorityAndOwner() const {
  return OfColourAttribute(*this, QORBrpVisuAttributeOnNode::Opacity);
}

PAO QORBrpObject::GetEffectPriorityAndOwner() const {
  _SEQUENCE_octet bytes;
  QORRawCollint values;
  if (FAILED(GetData(EffectKey(), bytes)) || FAILED(QORBrpRead(bytes, values)) || values.Size() != 2) return PAO();
  // The list counts from 1 and holds priority before owner, while the constructor takes the owner
  // first: priority 5 and owner 70 are stored as {5, 70} and read back as PAO(70, 5).
  return PAO(static_cast<std::uint32_t>(values[2]), static_cast<std::uint16_t>(values[1]), PAO::None);
}

HRESULT QORBrpObject::SetColorPriorityAndOwner(std::uint16_t priority, std::uint32_t owner) {
  return SetOnColourAttribute(*this, QORBrpVisuAttributeOnNode::Color, PAO(owner, priority, PAO::Color));
}
HRESULT QORBrpObject::SetOpacityPriorityAndOwner(std::uint16_t priority, std::uint32_t owner) {
  return SetOnColourAttribute(*this, QORBrpVisuAttributeOnNode::Opacity, PAO(owner, priority, PAO::Opacity));
}

HRESULT QORBrpObject::SetEffectPriorityAndOwner(std::uint16_t priority, std::uint32_t owner) {
  if (priority == 0 && owner == 0) {
    // A zero pair is kept as no entry at all. The result is ignored because RemoveData fails when
    // there is no entry, and clearing twice must succeed.
    RemoveData(EffectKey());
    return S_OK;
  }
  QORRawCollint values;
  values.Append(priority);
  values.Append(static_cast<int>(owner));
  _SEQUENCE_octet bytes;
  QORBrpWrite(values, bytes);
  return PutData(EffectKey(), bytes, 1);
}
