#pragma once
// The children manager of the part-properties feature: the root manager's, except that the feature names
// its children itself. An extension of the late type "MechanicalPartProperties".

#include "Kivaform/MF0ROOT/QORMfRootDescendants.h"

class QORMfPartPropertiesDescendants : public QORMfRootDescendants {
  QOR_CLASS(QORMfPartPropertiesDescendants);

 public:
  QORISpecObject_var GetAutoNameFather() override;
};
