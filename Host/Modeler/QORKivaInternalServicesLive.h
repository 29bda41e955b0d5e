#pragma once
// The live modeler's internal services on the part structure.

#include "Host/Runtime/QORBaseUnknown.h"

class QORKivaInternalServicesLive {
 public:
  /// `same` 1 when both objects live in one document. E_INVALIDARG for an empty object, E_FAIL when one of
  /// them lives in no document.
  static HRESULT AreObjectsInSameDocument(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                                          unsigned char& same);
};
