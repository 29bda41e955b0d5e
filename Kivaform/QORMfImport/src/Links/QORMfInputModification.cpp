// The registration of the undo record an input logs when its source is disconnected.

#include "Kivaform/QORMfImport/QORMfInputModification.h"

QOR_REGISTER(QORMfInputModification).Base("QORSpecModification").Component("Kivaform");
