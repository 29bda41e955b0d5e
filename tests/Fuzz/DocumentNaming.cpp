// One section of a saved part's file, the naming graph with its scopes, nodes and bodies, put in place of the saved one
// with its length and the file's checksum made good: the part opens or is refused, and a part that opens is updated,
// its references resolved, and saved into a copy that opens again.

#include "tests/Fuzz/Support/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::OpenAndSaveAgain(Fuzz::SavedFileWithSection("QORMFBRPPayload", Fuzz::BytesOf(data, size)));
  return 0;
}
