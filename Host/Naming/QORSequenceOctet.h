#pragma once
// Octet sequences: the bytes that the naming graph stores as node names, annotations and keyed data.

#include <cstdint>
#include <vector>

#include "Host/Runtime/QORString.h"

using _SEQUENCE_octet = std::vector<std::uint8_t>;

/// The UTF-8 bytes of a text followed by one zero byte, the form in which data keys and values are stored.
_SEQUENCE_octet UnicodeToSequence(const QORUnicodeString& text);
/// The text of a sequence, up to its first zero byte (an empty text for an empty sequence).
QORUnicodeString SequenceToUnicode(const _SEQUENCE_octet& bytes);
