#pragma once
// Services of the reorder: the replace of a feature by another in the features that point to it, and the
// check of how a feature is aggregated before it moves to another father.

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Static services of the reorder. The replace services answer 0 when the replace completed (at once when
/// both features are one), 1 when it did not or a modeler error was caught, E_INVALIDARG for a null feature;
/// `modified`, when given, grows by one when the replace modified geometry. With `forceUpdate` the replacing
/// feature is updated first, unless the level ZVR_REPLACE_WITHOUT_UPDATE is on.
class QORZvrReorderServicesPriv {
 public:
  QORZvrReorderServicesPriv() = delete;

  static HRESULT ReplaceFeatByFeat(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing,
                                   int* modified, unsigned char forceUpdate);
  /// As `ReplaceFeatByFeat`, in the pointings that belong to `restricting` only.
  static HRESULT RestrictedReplaceFeatByFeat(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing,
                                             const QORBaseUnknown_var& restricting, int* modified,
                                             unsigned char forceUpdate);
  /// As `RestrictedReplaceFeatByFeat`, with the replacing feature taken inversed while it runs; E_INVALIDARG
  /// when the replacing feature has no orientation flag.
  static HRESULT RestrictedReplaceFeatByFeatWithInversion(const QORBaseUnknown_var& replaced,
                                                          const QORBaseUnknown_var& replacing,
                                                          const QORBaseUnknown_var& restricting, int* modified,
                                                          unsigned char forceUpdate);
  /// As `ReplaceFeatByFeat`, except in the pointings that belong to one of `excluded`.
  static HRESULT SelectiveReplaceFeatByFeat(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing,
                                            const QORListValQORBaseUnknown_var& excluded, int* modified,
                                            unsigned char forceUpdate);
  /// S_OK when the feature is aggregated by "_FtrList" and the new father has one, S_FALSE when it is
  /// aggregated by another key and the new father has "_FtrList", E_FAIL otherwise; `key` receives the
  /// aggregating key.
  static HRESULT ControlAggregationInFtrList(const QORISpecObject_var& feature, const QORISpecObject_var& newFather,
                                             QORISpecAttrKey_var& key);
  /// Moves the feature from its father's "_FtrList" to the new father's and tells both fathers: S_OK, S_FALSE
  /// when `ControlAggregationInFtrList` refuses and nothing moved, E_FAIL when the change of father failed.
  static HRESULT ChangeFatherInFtrList(const QORISpecObject_var& feature, const QORISpecObject_var& newFather);
};
