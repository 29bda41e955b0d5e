// The children and non-shared parents of the relations analysis are not written yet: they refuse with an
// error, which their callers catch as a failed analysis.

#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrReplace/QORMcoRelationsAnalyse.h"

namespace {
[[noreturn]] void RefuseRelationsAnalysis(int line) {
  QORThrowError<QORInternalError>("Kivaform/Pending/QORZvrReplace.cpp", line, 0x20001u, "RelationsAnalyseNotBuilt",
                                  "KivoError");
}
}  // namespace

HRESULT QORMcoRelationsAnalyse::AllChildrenFromList(const QORListValQORBaseUnknown_var&, QORListValQORBaseUnknown_var&,
                                                    QORListValQORBaseUnknown_var&, int, int) {
  RefuseRelationsAnalysis(__LINE__);
}

HRESULT QORMcoRelationsAnalyse::NonSharedParentsFromList(const QORListValQORBaseUnknown_var&,
                                                         QORListValQORBaseUnknown_var&, int, int, int, int) {
  RefuseRelationsAnalysis(__LINE__);
}
