// The two text services of the dumps of B-rep elements: an empty feature name and a blank object information.

#include "Kivaform/MF0GEOM/QORMfBRepDump.h"

QORUnicodeString QORMfBRepDump::GetFeatureFullName(const QORISpecObject_var&) { return QORUnicodeString(); }

QORUnicodeString QORMfBRepDump::GetObjectInfo(const QORBaseUnknown_var&) { return QORUnicodeString(L" "); }
