#pragma once
// The tagged forms in which the naming library keeps small values in an octet sequence: an integer list, an
// integer or a text. Each form is one header word (a kind byte and a 24-bit count) and its items, so five
// integers take exactly 24 bytes. Node names hold keys in either the integer or the text form.

#include <cstdint>

#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

void QORBrpWrite(const QORRawCollint& values, _SEQUENCE_octet& bytes);
void QORBrpWrite(int value, _SEQUENCE_octet& bytes);
void QORBrpWrite(const QORString& text, _SEQUENCE_octet& bytes);

/// S_OK and the list when the bytes hold exactly one integer list (or one integer); E_FAIL otherwise.
HRESULT QORBrpRead(const _SEQUENCE_octet& bytes, QORRawCollint& values);
/// S_OK and the value when the bytes hold exactly one integer, or a list of one; E_FAIL otherwise.
HRESULT QORBrpRead(const _SEQUENCE_octet& bytes, int& value);
/// S_OK and the text when the bytes hold exactly one text; E_FAIL otherwise.
HRESULT QORBrpRead(const _SEQUENCE_octet& bytes, QORString& text);
/// The unsigned key that a node name holds, in the integer form or as a text of decimal digits.
HRESULT QORBrpReadU(const _SEQUENCE_octet& bytes, std::uint32_t& key);
/// Every key a name holds: the items of an integer list, one integer, or one decimal text.
HRESULT QORBrpReadUKeys(const _SEQUENCE_octet& bytes, QORList<std::uint32_t>& keys);
