#pragma once
// The warnings that keep symbolic-group references connected: groups and the set send them, references
// listen.

#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"

namespace SGWarning {
/// From a group that is being removed.
constexpr QORZvrWarningType GroupRemoved = 11;
/// From a renamed group and every group below it.
constexpr QORZvrWarningType GroupRenamed = 12;
/// From the set, after any run of the operator that changed groups.
constexpr QORZvrWarningType SetStructureChanged = 13;
/// From every moved group and every group below them.
constexpr QORZvrWarningType GroupMoved = 14;
}  // namespace SGWarning
