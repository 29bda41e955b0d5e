#pragma once
// The children manager of the part-properties feature that trusted callers insert through without the father's rules:
// an extension of the late type "MechanicalPartProperties".

#include "Kivaform/MF0ROOT/QORZviDescendantsPrivAdapter.h"

class QOREZviMechPartPropertiesDescendantsPriv : public QORMfRootDescendants, public QORZviDescendantsPrivAdapter {
  QOR_CLASS(QOREZviMechPartPropertiesDescendantsPriv);

 protected:
  QORMfRootDescendants& Manager() override { return *this; }
};
