#include "Kivaform/MF0GEOM/QORMfBRepDump.h"

QORUnicodeString QORMfBRepDump::GetFeatureFullName(const QORISpecObject_var&) { return QORUnicodeString(); }

QORUnicodeString QORMfBRepDump::GetObjectInfo(const QORBaseUnknown_var&) { return QORUnicodeString(L" "); }
