// One section of a saved part's file, the features of the part container, with their attributes and links, put in place
// of the saved one with its length and the file's checksum made good: the part opens or is refused, and a part that
// opens is updated, its references resolved, and saved into a copy that opens again.

#include "tests/Fuzz/Support/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::OpenAndSaveAgain(Fuzz::SavedFileWithSection("QORPrtContContent", Fuzz::BytesOf(data, size)));
  return 0;
}
