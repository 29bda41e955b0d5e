#pragma once
// The alias that the concrete accesses show.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// The name of the access: the name the axis system of its feature gives its cell (when `axisFirst`), else
/// the label of the kind's key in the catalog "KivoNLS" while no alias was given, else the alias given.
QORUnicodeString QORBRepAccessKindAlias(QORBRepAccessImpl& access, const char* labelKey, bool axisFirst);
