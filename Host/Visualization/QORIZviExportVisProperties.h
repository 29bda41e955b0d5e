#pragma once
// The graphic attributes that an exported object had on screen, answered per kernel object from the
// document's tessellated scene graph: what a consumer reads when it shows a part without its features.

#include <cstdint>

#include "Host/Kernel/QORGeometry.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORRep.h"

/// Colour (red, green, blue, alpha) and show state of one drawn object; white and shown at creation.
class QORGraphicAttributeSet {
 public:
  void SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha);
  void GetColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue, std::uint8_t& alpha) const;
  void SetShown(int shown) { shown_ = shown ? 1 : 0; }
  int IsShown() const { return shown_; }

 private:
  std::uint8_t red_ = 255, green_ = 255, blue_ = 255, alpha_ = 255;
  int shown_ = 1;
};

/// Finds the geometry node of `tag` in the scene graph below `node` (search mode 2: the whole tree, first
/// match in depth-first order; 1: `node` alone) and gives its attributes: `attributes` is hidden when the
/// node or a node above it is hidden, `hidden` the same as a number, `found` the node and `feature` the
/// nearest feature node above it (null when none). E_FAIL when no such node is found, with the outputs
/// untouched; E_INVALIDARG for tag 0 or without node.
HRESULT GetGraphicAttributeFromSceneGraph(std::uint32_t tag, int searchMode, QOR3DRep* node,
                                          QORGraphicAttributeSet& attributes, int& hidden, QOR3DRep*& found,
                                          QOR3DRep*& feature);

class QORIZviExportVisProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviExportVisProperties);

 public:
  /// Reads the scene graph and collects the kernel objects shown in it.
  virtual HRESULT Init() = 0;
  /// The objects collected (null when none was found); the list stays the exporter's.
  virtual HRESULT GetObjects(const QORListPtrQORGeometry*& objects) = 0;
  /// The attributes of the object as the scene graph alone gives them.
  virtual HRESULT GetSceneGraphAttributes(QORGeometry* object, int& hidden, QOR3DRep*& found, QOR3DRep*& feature) = 0;
  /// The attributes of the object from the scene graph, with the colour and layer of its feature.
  virtual HRESULT GetGraphicAttributes(QORGeometry* object, std::uint32_t& layer, QORGraphicAttributeSet& attributes,
                                       int& hidden, QOR3DRep*& found, QOR3DRep*& feature) = 0;
  /// Forgets everything read.
  virtual HRESULT Reset() = 0;
};
using QORIZviExportVisProperties_var = QORHandle<QORIZviExportVisProperties>;
