#pragma once
// Preconditions that the object model may ask before it hands out an edge kind's interface: each answers 1
// only for its own interface on a B-rep feature of the matching B-rep type.

#include "Host/Runtime/QORBaseUnknown.h"

/// The relimited edge interface on a feature of B-rep type 1.
unsigned char QORMfRedgePreCond(QORBaseUnknown* object, const QORIID& iid);
/// The border edge interface on a feature of B-rep type 2.
unsigned char QORMfBorderRedgePreCond(QORBaseUnknown* object, const QORIID& iid);
/// The wire edge interface on a feature of B-rep type 3.
unsigned char QORMfWireRedgePreCond(QORBaseUnknown* object, const QORIID& iid);
