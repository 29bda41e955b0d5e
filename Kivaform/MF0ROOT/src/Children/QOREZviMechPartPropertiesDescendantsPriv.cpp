// The registration of the rule-free insertions on the part-properties feature.

#include "Kivaform/MF0ROOT/QOREZviMechPartPropertiesDescendantsPriv.h"

QOR_REGISTER(QOREZviMechPartPropertiesDescendantsPriv)
    .Kind(2)
    .Base("QORMfRootDescendants")
    .Extends("MechanicalPartProperties")
    .Answers<QORIZviDescendantsPriv>();
