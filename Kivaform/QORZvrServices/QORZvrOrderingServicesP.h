#pragma once
// The ordering checks as the model check of a part asks them.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORZvrOrderingServicesP {
 public:
  QORZvrOrderingServicesP() = delete;

  /// The validity check of the ordering services; `reserved` is left untouched.
  static HRESULT CheckValidity(const QORBaseUnknown_var& object, unsigned char stopAtFirst,
                               QORListValQORUnicodeString* messages, QORListValQORBaseUnknown_var* reserved);
};
