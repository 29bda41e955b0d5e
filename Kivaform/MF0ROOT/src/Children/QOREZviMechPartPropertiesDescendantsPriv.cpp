#include "Kivaform/MF0ROOT/QOREZviMechPartPropertiesDescendantsPriv.h"

QOR_REGISTER(QOREZviMechPartPropertiesDescendantsPriv)
    .Kind(2)
    .Base("QORMfRootDescendants")
    .Extends("MechanicalPartProperties")
    .Answers<QORIZviDescendantsPriv>();
