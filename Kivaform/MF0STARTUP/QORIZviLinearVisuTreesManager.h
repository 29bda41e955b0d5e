#pragma once
// The part's owner of the visualization trees of its root sets.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIZviLinearVisuTreesManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviLinearVisuTreesManager);

 public:
  /// Rebuilds the tree of every root set.
  virtual HRESULT RecomputeAllVisuTrees() = 0;
  /// The children that the branch of a body draws.
  virtual HRESULT GetVisualizedChildren(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& children) = 0;
  /// The visible children of every branch of the body's tree.
  virtual HRESULT GetAllVisibleChildren(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& children) = 0;
};
using QORIZviLinearVisuTreesManager_var = QORHandle<QORIZviLinearVisuTreesManager>;
