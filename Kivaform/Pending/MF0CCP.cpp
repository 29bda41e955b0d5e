// Pasted instances take over nothing from their sources yet.

#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"

void CopyProperties(const QORISpecObject_var&, QORISpecObject_var&) {}
void FindAppropriateNameForNewInstance(QORIContainer_var, const QORFormat*, const QORUnicodeString&, QORUnicodeString&,
                                       const QORISpecObject_var&) {}
QORISpecObject_var ComputeAutoNameFather(const QORISpecObject_var&) { return {}; }
