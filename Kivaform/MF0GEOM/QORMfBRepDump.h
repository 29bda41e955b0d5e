#pragma once
// The two text services of the dumps of B-rep elements. This library gives no names or details of its own
// there: the full name of a feature is empty and the information on an object is one blank.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORString.h"

class QORMfBRepDump {
 public:
  static QORUnicodeString GetFeatureFullName(const QORISpecObject_var& feature);
  static QORUnicodeString GetObjectInfo(const QORBaseUnknown_var& object);
};
