#pragma once
// The providers registered on the document of an object, by the interface they serve.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORZvrProviderServices {
 public:
  /// Appends the providers of `iid` registered on the document that holds `object`; E_FAIL when the object
  /// lies in no document.
  static HRESULT ListProvidersFromObject(const QORBaseUnknown_var& object, const QORIID& iid,
                                         QORListValQORBaseUnknown_var& providers);
};
