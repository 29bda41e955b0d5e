// The stored identifier of a part's configuration kind, and the stream of a software configuration: each
// decodes or is refused, an identifier that decodes can be written, and one of a kind that parts store is
// written back in a form that decodes to the same kind. (An identifier of no known kind may be written in
// a form that an older release gave to a known one: it then reads back as that kind.)

#include <algorithm>
#include <cstring>

#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Runtime/QORGuid.h"
#include "Kivaform/MF0ROOT/QORConfigOnPart.h"
#include "tests/Fuzz/Support/Fuzz.h"

namespace {

bool Same(const GUID& first, const GUID& second) { return std::memcmp(&first, &second, sizeof first) == 0; }

bool IsKnownKind(const GUID& id) {
  const GUID known[] = {IID_VISU_3D_SOFT_CONFIGURATION, IID_COLOR_SOFT_CONFIGURATION,
                        IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION, IID_PXNLIVE_SOFT_CONFIGURATION};
  return std::any_of(std::begin(known), std::end(known), [&](const GUID& kind) { return Same(kind, id); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Fuzz::Bytes bytes = Fuzz::BytesOf(data, size);
  Fuzz::Decode([&] {
    QORConfigOnPart decoded;
    if (decoded.unstreamIID(bytes) != 0) return;
    QORRawBytes written;
    if (decoded.streamIID(written) != 0) Fuzz::Fault("an identifier that was read cannot be written");
    QORConfigOnPart again;
    if (again.unstreamIID(written) != 0) Fuzz::Fault("an identifier written from one read does not read");
    if (IsKnownKind(decoded.getIID()) && !Same(decoded.getIID(), again.getIID()))
      Fuzz::Fault("an identifier of a known kind reads back as another one");
  });
  Fuzz::Decode([&] { QORMake<QORSoftwareConfiguration>(bytes.data(), static_cast<long>(bytes.size()), 0); },
               {"QORError"});
  return 0;
}
