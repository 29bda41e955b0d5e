#pragma once
// The link of a kernel object to the scene-graph node that shows it, put on the object while the part's
// exported visual properties hold that scene graph.

#include "Host/Kernel/QORGeometryAttribute.h"
#include "Host/Visualization/QORRep.h"

class QORZvRZLAttributeForVisu : public QORGeometryAttribute {
 public:
  static constexpr const char* kIdentifier = "ZvRZLAttributeForVisu";
  /// Registers the identifier with the kernel, once.
  static void Register();

  const char* GetAttributeId() const override { return kIdentifier; }
  /// The node; it lives in the scene graph of the exported visual properties, not in the attribute.
  QOR3DRep* GetNode() const { return node_; }
  void SetNode(QOR3DRep* node) { node_ = node; }

 private:
  QOR3DRep* node_ = nullptr;
};
