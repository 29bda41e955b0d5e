// The dump of the initial and last contracts.

#include "Kivaform/QORZvrBrepMAccess/QORZvrContractStaticDump.h"

#include "Kivaform/Diagnostics/QORMfTrace.h"

using namespace QORMfTraceManip;

// Writes the text dump of a contract to the shared trace, preceded by a title for levels 0 and 1.
// These two are passed on raised by ten, 1 as 11, while a level such as 5 goes on unchanged.
void QORZvrContractStaticDump::Write(QORZvrContractStatic& contract, const char* title, int level) {
  QORMfTrace& out = QORMfTrace::trace;
  const bool full = level == 0 || level == 1;
  if (full) {
    out.Margin(0);
    out << endl << comment << red << enter << red << title << endl;
  }
  const auto priv = As<QORIZvrContractPrivate>(QORBaseUnknown_var(static_cast<QORIZvrContractPrivate*>(&contract)));
  if (!priv) return;
  QORUnicodeString text;
  priv->DumpContract(full ? level + 10 : level, text);
  out << text << endl;
}
