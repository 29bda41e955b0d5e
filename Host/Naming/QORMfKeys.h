#pragma once
// The keywords that name the role of a face in the feature that made it.

#include "Host/Runtime/QORString.h"

inline const QORUnicodeString MfKeyNone = L"None";
inline const QORUnicodeString MfKeyTop = L"Top";
inline const QORUnicodeString MfKeyTopGeometry = L"TopGeometry";
inline const QORUnicodeString MfKeyBottom = L"Bottom";
inline const QORUnicodeString MfKeyBottomGeometry = L"BottomGeometry";
inline const QORUnicodeString MfKeyExtrudedFrom = L"ExtrudedFrom";
inline const QORUnicodeString MfKeyStart = L"Start";
inline const QORUnicodeString MfKeyEnd = L"End";
inline const QORUnicodeString MfKeyOutsideThickness = L"OutsideThickness";
inline const QORUnicodeString MfKeyInsideThickness = L"InsideThickness";
