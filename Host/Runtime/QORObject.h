#pragma once
// A plain object whose late type is chosen when it is made: the bindings of that type give it all it
// answers.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

class QORObject : public QORBaseUnknown {
  QOR_CLASS(QORObject);

 public:
  explicit QORObject(const char* lateType);
};
using QORObject_var = QORHandle<QORObject>;
