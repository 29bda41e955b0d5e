#pragma once
// Groups and the set dispatch warnings to the references that listen on them, as features do.
//
// A data extension of the late type "SymbolicGroupRoot".

#include "Kivaform/MF0STARTUP/QORZvrGlobalDispatcher.h"

class QOREZvrGlobalDispatcherRootSymbolicGroup : public QORZvrGlobalDispatcher {
  QOR_CLASS(QOREZvrGlobalDispatcherRootSymbolicGroup);
};
