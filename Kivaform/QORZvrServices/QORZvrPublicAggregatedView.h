#pragma once
// The children of a feature as the user sees them in the tree: the components that its father shows.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Lists a feature's shown components, at one level or at every level.
class QORZvrPublicAggregatedView {
 public:
  QORZvrPublicAggregatedView() = delete;

  /// Appends the shown components at every level, parents first; E_INVALIDARG for what is no feature.
  static HRESULT GetAllChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children);
  /// Appends the shown components of the first level; E_INVALIDARG for what is no feature.
  static HRESULT GetDirectChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children);
};
