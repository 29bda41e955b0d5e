// The father that names the children of the part-properties feature.

#include "Kivaform/MF0ROOT/QORMfPartPropertiesDescendants.h"

QOR_REGISTER(QORMfPartPropertiesDescendants)
    .Kind(2)
    .Base("QORMfRootDescendants")
    .Extends("MechanicalPartProperties")
    .Answers<QORIDescendants, QORINewDescendants>();

QORISpecObject_var QORMfPartPropertiesDescendants::GetAutoNameFather() { return As<QORISpecObject>(Identity()); }
