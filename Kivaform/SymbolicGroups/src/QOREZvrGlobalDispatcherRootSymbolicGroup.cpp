// Registration of the warning dispatch of groups and the set.

#include "Kivaform/SymbolicGroups/QOREZvrGlobalDispatcherRootSymbolicGroup.h"

QOR_REGISTER(QOREZvrGlobalDispatcherRootSymbolicGroup)
    .Kind(2)
    .Base("QORZvrGlobalDispatcher")
    .Component("Kivaform")
    .Extends("SymbolicGroupRoot")
    .Answers<QORIZviGlobalDispatcher>();
