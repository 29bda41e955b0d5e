#pragma once
// The live modeler's internal services on the part structure.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORString.h"

class QORKivaInternalServicesLive {
 public:
  /// `same` 1 when both objects live in one document. E_INVALIDARG for an empty object, E_FAIL when one of
  /// them lives in no document.
  static HRESULT AreObjectsInSameDocument(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                                          unsigned char& same);
  /// The feature that gives out the body's result in the view: the one its "ResultOUT" attribute holds, for
  /// the default 3D view; none for other views, where bodies give out no result here.
  static QORISpecObject_var GetToolResultOut(const QORISpecObject_var& body, const QORUnicodeString& view);
};
