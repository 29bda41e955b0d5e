// The plain object whose late type is given when it is made.

#include "Host/Runtime/QORObject.h"

QOR_REGISTER(QORObject);

QORObject::QORObject(const char* lateType) { SetLateType(QORLateType::Intern(lateType)); }
