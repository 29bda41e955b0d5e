// A generic-naming label's text: it reads or is refused, and a label that reads is written back into a text
// that reads again as the same label.

#include <string>

#include "Host/Naming/QORGNLabel.h"
#include "tests/Fuzz/Support/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Fuzz::Decode([&] {
    QORGNLabel label;
    if (!QORGNLabel::Read(text, label)) return;
    const std::string written = label.Write();
    QORGNLabel again;
    std::string why;
    if (!QORGNLabel::Read(written, again, &why)) Fuzz::Fault("a label read and written again does not read: " + why);
    if (again.Write() != written) Fuzz::Fault("a label read and written again reads as another one");
  });
  return 0;
}
