// The dumps, cards and configuration services of the debug tools that are not written yet. Each writes
// nothing and answers what it answers when it has nothing to dump; the services that would have to do work
// to answer refuse with E_NOTIMPL.

#include <iosfwd>

#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

void QORZvrBrepDump::DecodeBinary(QORUnicodeString& name, CORBAAny& value) {}

void QORZvrBrepDump::DumpEarlyFeature(const QORISpecObject_var& feature) {}

QORUnicodeString QORZvrBrepDump::GetUuidFeature(const QORISpecObject_var& feature) { return {}; }

QORUnicodeString QORZvrBrepDump::GetUuidSyncStampFeature(const QORISpecObject_var& feature) { return {}; }
