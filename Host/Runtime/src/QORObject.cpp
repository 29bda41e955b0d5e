#include "Host/Runtime/QORObject.h"

QOR_REGISTER(QORObject);

QORObject::QORObject(const char* lateType) { SetLateType(QORLateType::Intern(lateType)); }
