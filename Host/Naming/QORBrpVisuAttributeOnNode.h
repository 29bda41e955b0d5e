#pragma once
// The colour and opacity of a naming node. A node keeps its own values (the buffered ones, which follow the
// node wherever it is listed) and may be given computed ones, which it shows in place of its own until they
// are reset; each property carries the priority and owner of whoever set it. The attribute is a working copy:
// it is read from its node and written back to it, and it lives in the node's keyed data, so it is saved with
// the graph.

#include <array>
#include <cstdint>

#include "Host/Naming/QORBrpPriorityAndOwnerAttr.h"
#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORBrpObject;

class QORBrpVisuAttributeOnNode : public QORBaseUnknown {
 public:
  /// The buffered value slots: the three colour components and the opacity, each 0 to 255.
  enum Slot : int { Red = 0, Green = 1, Blue = 2, Alpha = 3 };
  /// The properties: colour and opacity.
  enum Property : int { Color = 0, Opacity = 1 };

  HRESULT SetColorBufferizedValue(unsigned int red, unsigned int green, unsigned int blue);
  HRESULT SetColorAndOpacityBufferizedValue(unsigned int red, unsigned int green, unsigned int blue,
                                            unsigned int opacity);
  /// Sets one buffered slot; E_INVALIDARG for another slot or a value above 255.
  HRESULT SetValue(int slot, unsigned int value);
  /// Drops the computed value of the property, so that the node shows its own; E_INVALIDARG for another
  /// property.
  HRESULT ResetValue(int property);
  HRESULT ResetColorAndOpacityValue();
  /// Sets the value the node shows for the property, computed in a context.
  HRESULT SetComputedValue(int property, const std::array<unsigned int, 3>& colour, unsigned int opacity);
  /// Copies the buffered value of the property from another attribute (nothing when it has none).
  HRESULT TakeBufferedValue(int property, const QORBrpVisuAttributeOnNode& other);
  /// Drops the node's own value of the property; E_INVALIDARG for another property.
  HRESULT ResetBufferedValue(int property);
  /// 1 when the node shows its own value of the property (it has one and no computed value hides it).
  unsigned char IsBufferedValueInUse(int property) const;

  /// The shown colour or opacity: the computed one when there is one, else the node's own. S_FALSE, the
  /// outputs untouched, when the node has neither.
  HRESULT GetColor(unsigned int& red, unsigned int& green, unsigned int& blue) const;
  HRESULT GetOpacity(unsigned int& opacity) const;
  /// The node's own values only.
  HRESULT GetBufferedColor(unsigned int& red, unsigned int& green, unsigned int& blue) const;
  HRESULT GetBufferedOpacity(unsigned int& opacity) const;

  void SetPriorityAndOwner(int property, const QORBrpPriorityAndOwnerAttr& attribute);
  QORBrpPriorityAndOwnerAttr GetPriorityAndOwner(int property) const;

  /// The attribute as the node keeps it, and back; E_FAIL, the attribute unchanged, for bytes that hold no
  /// attribute.
  _SEQUENCE_octet Write() const;
  HRESULT Read(const _SEQUENCE_octet& bytes);
  /// The key of the node's keyed data under which the attribute is kept.
  static const _SEQUENCE_octet& NodeDataKey();

 private:
  struct Value {
    bool valuated = false;
    std::array<unsigned int, 3> colour{};
    unsigned int opacity = 0;
  };
  bool ColourOwn() const { return (ownSet_ & 1) != 0; }
  bool OpacityOwn() const { return (ownSet_ & 2) != 0; }

  std::array<unsigned int, 4> own_{};
  int ownSet_ = 0;  // bit 0: colour, bit 1: opacity
  std::array<Value, 2> computed_{};
  std::array<QORBrpPriorityAndOwnerAttr, 2> owners_{};
};
using QORBrpVisuAttributeOnNode_var = QORHandle<QORBrpVisuAttributeOnNode>;

/// The node's colour attribute, or a new empty one when it has none; empty for a null node or a node whose
/// stored attribute cannot be read.
QORBrpVisuAttributeOnNode_var GetOrGenerateVisuAttributeOnNodeForColor(QORBrpObject* node);
/// The node's colour attribute: S_FALSE and an empty handle when it has none, E_FAIL for a null node or an
/// unreadable attribute.
HRESULT GetVisuAttributeOnNodeForColor(QORBrpObject* node, QORBrpVisuAttributeOnNode_var& attribute);
/// Stores the attribute on the node in place of the one it had; E_FAIL for a null node or attribute.
HRESULT SetVisuAttributeOnNodeForColor(QORBrpObject* node, const QORBrpVisuAttributeOnNode* attribute);
