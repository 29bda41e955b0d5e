// The replace engine is not written yet: a replace node runs nothing and re-points nothing.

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
