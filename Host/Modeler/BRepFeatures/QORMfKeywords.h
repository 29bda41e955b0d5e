#pragma once
// The keywords of the part-modelling interfaces: the roles of faces in the features that made them, and
// the sides of a bounding plane. Face keys are coded 0 lateral, 1 bottom, start or inside, 2 top, end or
// outside.

#include "Host/Naming/QORMfKeys.h"
#include "Host/Runtime/QORString.h"

/// @name Sides of a bounding plane, against the box of its support.
///@{
inline const QORUnicodeString MfKeyAbove = L"Above";
inline const QORUnicodeString MfKeyBelow = L"Below";
inline const QORUnicodeString MfKeyFront = L"Front";
inline const QORUnicodeString MfKeyRear = L"Rear";
inline const QORUnicodeString MfKeyLeft = L"Left";
inline const QORUnicodeString MfKeyRight = L"Right";
///@}

/// The label text that initialises a B-rep feature unresolved.
inline const QORUnicodeString Mf_Label_BRepUnresolve = L"BRepUnresolve";

/// The polarity of a shape feature that adds material.
inline const QORUnicodeString PrtAdd = L"Add";
