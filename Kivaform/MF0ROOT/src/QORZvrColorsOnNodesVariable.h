#pragma once
// The environment variable COLORS_ON_NODES, which puts the colours of new and existing parts on naming nodes.

#include "Host/Runtime/QOREnvironment.h"

/// True when the variable is set; read once a process.
inline bool QORZvrColorsOnNodesVariable() {
  static const bool set = QORGetEnv("COLORS_ON_NODES") != nullptr;
  return set;
}
