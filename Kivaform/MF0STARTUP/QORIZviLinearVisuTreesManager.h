#pragma once
// The part's owner of the visualization trees of its root sets.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviLinearVisuTreesManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviLinearVisuTreesManager);

 public:
  /// Rebuilds the tree of every root set.
  virtual HRESULT RecomputeAllVisuTrees() = 0;
};
using QORIZviLinearVisuTreesManager_var = QORHandle<QORIZviLinearVisuTreesManager>;
