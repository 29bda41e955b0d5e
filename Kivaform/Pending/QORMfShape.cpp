// Taking a shape feature out of its chain and moving it inside it are not written yet: a reorder and an
// extraction change nothing, and no reorder limit is known.

#include "Kivaform/QORMfShape/QORMfProcViewImpl.h"

void QORMfProcViewImpl::Reorder(const QORISpecObject_var&) {}
void QORMfProcViewImpl::GetLimitPositionsForReorder(QORListValQORISpecObject_var&) {}
void QORMfProcViewImpl::ExtractFromProceduralView() {}
