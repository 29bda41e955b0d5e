#pragma once
// Preconditions that the object model may ask before it hands out an interface of a B-rep feature: each answers 1
// only for its own interface on a B-rep feature of the matching B-rep type.

#include "Host/Runtime/QORBaseUnknown.h"

/// The relimited edge interface on a feature of B-rep type 1.
unsigned char QORMfRedgePreCond(QORBaseUnknown* object, const QORIID& iid);
/// The border edge interface on a feature of B-rep type 2.
unsigned char QORMfBorderRedgePreCond(QORBaseUnknown* object, const QORIID& iid);
/// The wire edge interface on a feature of B-rep type 3.
unsigned char QORMfWireRedgePreCond(QORBaseUnknown* object, const QORIID& iid);

/// The super B-rep interface on a B-rep feature whose type word makes it a super B-rep; throws the handle's
/// null-pointer error for an object that is no B-rep feature.
int QORMfBRepSuperBRepPreCond(QORBaseUnknown* object, const QORIID& iid);
