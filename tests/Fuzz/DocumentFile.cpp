// A document file's body, framed with its length and checksum made good so that the damage reaches the
// document's reader and the sections' readers inside: it opens or is refused, and a part that opens is
// updated, its references resolved, and saved into a copy that opens again.

#include "tests/Fuzz/Support/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::OpenAndSaveAgain(QORTestSupport::Resealed(Fuzz::BytesOf(data, size)));
  return 0;
}
