// A reference card file, compared with the cards of the live part's features: whatever the file holds, the
// comparison answers and nothing escapes.

#include <sstream>

#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "tests/Fuzz/Support/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = Fuzz::WorkDir() / "reference.cards";
  Fuzz::WriteBytes(path, Fuzz::BytesOf(data, size));
  const QORIContainer_var container = Fuzz::Live().pad.Spec()->GetFeatContainer();
  Fuzz::Decode([&] {
    std::ostringstream report;
    const unsigned char same =
        QORZvrBrepDump::CompareCardToReferenceFile(container, QORUnicodeString(path.c_str()), report);
    if (same > 1) Fuzz::Fault("the comparison answered neither same nor different");
  });
  return 0;
}
