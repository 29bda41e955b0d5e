// The reorder services whose module is not written yet. Without the replace engine no replace completes,
// except the replace of a feature by itself, which has nothing to do.

#include "Kivaform/Reorder/QORZvrReorderServicesPriv.h"

namespace {
HRESULT NoReplaceEngine(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing) {
  if (!replaced || !replacing) return E_INVALIDARG;
  return replaced == replacing ? S_OK : S_FALSE;
}
}  // namespace

HRESULT QORZvrReorderServicesPriv::ReplaceFeatByFeat(const QORBaseUnknown_var& replaced,
                                                     const QORBaseUnknown_var& replacing, int*, unsigned char) {
  return NoReplaceEngine(replaced, replacing);
}

HRESULT QORZvrReorderServicesPriv::RestrictedReplaceFeatByFeat(const QORBaseUnknown_var& replaced,
                                                               const QORBaseUnknown_var& replacing,
                                                               const QORBaseUnknown_var&, int*, unsigned char) {
  return NoReplaceEngine(replaced, replacing);
}

// No feature is known to be aggregated under a key yet, so none may change father through its feature list.
HRESULT QORZvrReorderServicesPriv::ControlAggregationInFtrList(const QORISpecObject_var&, const QORISpecObject_var&,
                                                               QORISpecAttrKey_var&) {
  return E_FAIL;
}
