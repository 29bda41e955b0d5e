#pragma once
// The children manager of the part that trusted callers insert through without the father's rules: an
// extension of the late type "MechanicalPart".

#include "Kivaform/MF0ROOT/QORZviDescendantsPrivAdapter.h"

class QOREZviPartDescendantsPriv : public QORMfRootDescendants, public QORZviDescendantsPrivAdapter {
  QOR_CLASS(QOREZviPartDescendantsPriv);

 protected:
  QORMfRootDescendants& Manager() override { return *this; }
};
