// The dumps of the debug tools that are not written yet. Each writes nothing and answers what it answers when
// it has nothing to dump.

#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

void QORZvrBrepDump::DumpEarlyFeature(const QORISpecObject_var& feature) {}
