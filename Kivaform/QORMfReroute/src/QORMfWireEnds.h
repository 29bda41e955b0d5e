#pragma once
// The two ends of an open wire as a path: where the chain of its edges starts and where it ends, each edge
// taken in the sense its wire holds it. A domain lists its cells in a stable order of its own, which need
// not follow the chain, so the ends are read from the edges' senses and not from the listing.

#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORVertex.h"

struct QORMfWireEnds {
  /// The vertex no edge of the wire runs into, and the one no edge runs out of; both empty for a closed
  /// wire, and either may be when the wire is no single chain.
  QORVertex_var start, end;

  static QORMfWireEnds Of(const QORDomain* wire);
};
