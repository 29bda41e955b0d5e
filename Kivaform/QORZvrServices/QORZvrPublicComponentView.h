#pragma once
// The children of a feature in the user's tree of bodies and operations: as the aggregated view shows them,
// with the body that a boolean operation consumes shown under the operation instead of under the part, and
// with the parameters that the feature publishes.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"

/// Lists a feature's children as the tree of bodies and operations shows them.
class QORZvrPublicComponentView {
 public:
  QORZvrPublicComponentView() = delete;

  /// Appends the shown children at every level, parents first; E_INVALIDARG for what is no feature.
  static HRESULT GetAllChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children);
  /// Appends the shown children of the first level; E_INVALIDARG for what is no feature.
  static HRESULT GetDirectChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children);
  /// Appends the shown children of the first level, those that private components hold included, then the
  /// feature's public parameters; E_INVALIDARG for what is no feature.
  static HRESULT GetFirstDirectChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children);
  /// Appends the parameters that the feature publishes as its own and shows, unless the list holds them
  /// already. Always S_OK.
  static HRESULT AddPublicParameters(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& children);
};
