#pragma once
// What the ordering and absorption services remember per feature while the model does not change.

#include "Host/Runtime/QORBaseUnknown.h"

/// The process-wide memory of ordered roots, positions and absorptions, switched on by the ordering
/// services; S_FALSE means that it has no answer and the caller computes directly.
class QORZvrOrderingCache {
 public:
  QORZvrOrderingCache() = delete;

  /// S_OK with the stored root (possibly empty); S_FALSE when off or no entry.
  static HRESULT GetOrderedRoot(const QORBaseUnknown_var& feature, QORBaseUnknown_var& root);
};
