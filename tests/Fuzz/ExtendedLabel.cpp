// Extended labels as a part stores them and as callers give them: the mechanical extended label is decoded,
// an edge's label split into the labels of its faces, and the label resolved in the live part as a face and
// as an edge. Each decodes, resolves or is refused with a host error.

#include <string_view>

#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "tests/Fuzz/Support/Fuzz.h"
#include "tests/Fuzz/Support/FuzzResolve.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QORUnicodeString label(std::string_view(reinterpret_cast<const char*>(data), size));
  Fuzz::Decode(
      [&] {
        QORUnicodeString rest, type;
        std::uint32_t mode = 0;
        int view = 0, level = 0;
        double version = 0;
        QOREtiquetteServices::DecodeMechanicalExtendedLabel(label, rest, type, mode, view, version, level);
      },
      {"QORError"});
  Fuzz::Decode(
      [&] {
        QORUnicodeString first, second;
        QOREtiquetteServices::ReadREdgeEtiquettes(label, first, second);
      },
      {"QORError"});
  Fuzz::ResolveLabel(label, 2);
  Fuzz::ResolveLabel(label, 1);
  return 0;
}
