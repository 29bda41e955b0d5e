#pragma once
// Marks a type of the knowledge language: the types and their attributes that knowledge packages declare.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIKnqType : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKnqType);
};
using QORIKnqType_var = QORHandle<QORIKnqType>;
