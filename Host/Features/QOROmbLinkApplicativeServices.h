#pragma once
// The links that the features of the session's open documents hold, looked at from what they point at.

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Runtime/QORList.h"

class QOROmbLinkApplicativeServices {
 public:
  QOROmbLinkApplicativeServices() = delete;

  /// Appends, once each, the features of every open document whose attributes point at the object; with a
  /// type name, only those of that late type or one derived from it. E_POINTER without object.
  static HRESULT FindPointingObjectsInSession(const QORILinkableObject_var& object,
                                              QORListValQORBaseUnknown_var& pointing, const char* typeFilter = nullptr);
};
