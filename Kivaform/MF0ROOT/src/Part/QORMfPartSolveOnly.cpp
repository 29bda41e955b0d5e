// The registration of the part's solve-only request.

#include "Kivaform/MF0ROOT/QORMfPartSolveOnly.h"

QOR_REGISTER(QORMfPartSolveOnly).Kind(2).Extends("MechanicalPart").Answers<QORISolveOnly>();
