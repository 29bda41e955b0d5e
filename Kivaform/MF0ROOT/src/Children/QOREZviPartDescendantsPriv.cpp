// The registration of the rule-free insertions on the part.

#include "Kivaform/MF0ROOT/QOREZviPartDescendantsPriv.h"

QOR_REGISTER(QOREZviPartDescendantsPriv)
    .Kind(2)
    .Base("QORMfRootDescendants")
    .Extends("MechanicalPart")
    .Answers<QORIZviDescendantsPriv>();
