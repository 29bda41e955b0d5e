// A stored tessellation: it reads or is refused, and a tree that reads is written again into bytes that read
// back into a tree that writes the same bytes.

#include "Host/Visualization/QORTessellation.h"
#include "tests/Fuzz/Support/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Fuzz::Bytes bytes = Fuzz::BytesOf(data, size);
  Fuzz::Decode([&] {
    QORRep_var root;
    std::uint32_t settings = 0;
    if (QORReadPlq(bytes, root, &settings) != S_OK) {
      if (root) Fuzz::Fault("a refused tessellation left a tree");
      return;
    }
    if (!root) Fuzz::Fault("a tessellation that was read gave no tree");
    Fuzz::Bytes written;
    if (QORWritePlq(root.Get(), settings, written) != S_OK)
      Fuzz::Fault("a tessellation that was read cannot be written");
    QORRep_var again;
    std::uint32_t settingsAgain = 0;
    if (QORReadPlq(written, again, &settingsAgain) != S_OK || !again)
      Fuzz::Fault("a tessellation written from one read does not read");
    if (settingsAgain != settings) Fuzz::Fault("a tessellation reads back with other settings");
    Fuzz::Bytes rewritten;
    if (QORWritePlq(again.Get(), settingsAgain, rewritten) != S_OK || rewritten != written)
      Fuzz::Fault("a tessellation written from one read reads back as another");
  });
  return 0;
}
