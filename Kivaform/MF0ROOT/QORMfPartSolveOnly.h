#pragma once
// Keeps the part's request that its next update only solve its constraints; the part update clears it.
//
// A data extension of the late type "MechanicalPart".

#include "Host/Modeler/Update/QORISolveOnly.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPartSolveOnly : public QORISolveOnly {
  QOR_CLASS(QORMfPartSolveOnly);

 public:
  void SetSolveOnly(int value) override { solveOnly_ = value; }
  int IsSolveOnly() override { return solveOnly_; }

 private:
  std::int32_t solveOnly_ = 0;
};
