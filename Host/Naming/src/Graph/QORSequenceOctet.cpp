// Conversion of octet sequences to Unicode text.

#include "Host/Naming/QORSequenceOctet.h"

// Turns text into octets closed by a zero and back; reading stops at the first zero or at the end,
// so a missing terminator is accepted.
_SEQUENCE_octet UnicodeToSequence(const QORUnicodeString& text) {
  const std::string utf8 = text.ConvertToChar();
  _SEQUENCE_octet bytes(utf8.begin(), utf8.end());
  bytes.push_back(0);
  return bytes;
}

QORUnicodeString SequenceToUnicode(const _SEQUENCE_octet& bytes) {
  std::string utf8;
  for (const std::uint8_t byte : bytes) {
    if (byte == 0) break;
    utf8.push_back(static_cast<char>(byte));
  }
  return QORUnicodeString(std::string_view(utf8));
}
