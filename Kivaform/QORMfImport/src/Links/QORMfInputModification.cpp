#include "Kivaform/QORMfImport/QORMfInputModification.h"

QOR_REGISTER(QORMfInputModification).Base("QORSpecModification").Component("Kivaform");
