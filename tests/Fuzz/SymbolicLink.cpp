// A symbolic link's stored identifier: decoded into its number and label, split into its two parts, and
// resolved in the live part from its pad. Each decodes, resolves or is refused with a host error.

#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "tests/Fuzz/Support/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const _SEQUENCE_octet octets = Fuzz::BytesOf(data, size);
  Fuzz::Decode(
      [&] {
        unsigned int number = 0;
        QORUnicodeString label;
        QORMfSymbolicLinkServices::DecodeIdentifier(octets, number, label);
      },
      {"QORError"});
  Fuzz::Decode(
      [&] {
        _SEQUENCE_octet first, second;
        QORMfSymbolicLinkServices::DecodeAllIdentifier(octets, first, second);
      },
      {"QORError"});
  Fuzz::Decode(
      [&] {
        QORIBRepAccess_var access;
        QORMfSymbolicLinkServices::ResolveIdentifier(octets, nullptr, Fuzz::Live().PadContext(), access);
      },
      {"QORError"});
  return 0;
}
