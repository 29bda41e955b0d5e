#pragma once
// What the ordering and absorption services remember per feature while the model does not change.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// The process-wide memory of ordered roots, position keys and absorptions, switched on and off by the
/// ordering services. Nothing invalidates an entry while it is on: whoever switches it on keeps the feature
/// tree unchanged until it switches it off. S_FALSE from a query means no answer here: the caller then
/// computes directly. It holds features weakly and never keeps one alive.
class QORZvrOrderingCache {
 public:
  QORZvrOrderingCache() = delete;

  static HRESULT Activate();
  /// Switches off and destroys every entry.
  static HRESULT Clear();
  static bool IsActive();

  /// S_OK with the stored root (possibly empty); S_FALSE when off or no entry.
  static HRESULT GetOrderedRoot(const QORBaseUnknown_var& feature, QORBaseUnknown_var& root);
  /// S_OK after appending the stored absorbed features; S_FALSE when off, no entry or no ordered root.
  static HRESULT GetAbsorbed(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& absorbed);
  /// S_OK with the stored main input (empty when it absorbs nothing).
  static HRESULT GetMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& input);
  static HRESULT IsAbsorbing(const QORBaseUnknown_var& feature, int& absorbing);
  /// The absorbing features, computed with the main-input-only flag off.
  static HRESULT GetAbsorbings(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& absorbings);
  /// S_OK with `order` -1, 0 or 1 and `firstHolds` set when the first is or holds the second; S_FALSE when
  /// the two have no common ordered root or one has no position under it; E_FAIL for an empty handle. By
  /// the cached keys when on, by the position paths when off.
  static HRESULT ComparePositions(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second, int& order,
                                  unsigned char* firstHolds);
};
