// The replace engine is not written yet: a replace node runs nothing and re-points nothing.

#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrReplace/QORMcoRelationsAnalyse.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"

QORMcoReplaceObject::QORMcoReplaceObject(const QORBaseUnknown_var& element, const QORIID*, const QORIID*,
                                         const QORPathElement*)
    : element_(element) {}

void QORMcoReplaceObject::SetPartialReplace(int) {}
void QORMcoReplaceObject::SetCycleDetection(int) {}
void QORMcoReplaceObject::SetReplaceMode(int) {}
void QORMcoReplaceObject::SetForReplacePath(const QORPathElement*, int) {}
void QORMcoReplaceObject::SetAllowReplaceByNul(int, int) {}
void QORMcoReplaceObject::KeepPointingsBelongingTo(const QORListValQORBaseUnknown_var&, int) {}
int QORMcoReplaceObject::SetLimit(const QORBaseUnknown_var&, int) { return 0; }
int QORMcoReplaceObject::DoReplace(int) { return 0; }
int QORMcoReplaceObject::GetReplaceStatus(int) { return NotRun; }
int QORMcoReplaceObject::BreakPointingBadLink() { return 0; }

// The relations analysis is not written yet either: it refuses with an error, which its callers catch as a
// failed analysis.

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
