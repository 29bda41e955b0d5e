#pragma once
// Redraw requests for the node of an object in the specification tree.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIRedrawEvent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIRedrawEvent);

 public:
  /// Redraws the object's node.
  virtual void Redraw() = 0;
  /// Redraws the object's node and those of its children: asked of a father whose child changed.
  virtual void RedrawChildren() = 0;
};
using QORIRedrawEvent_var = QORHandle<QORIRedrawEvent>;
