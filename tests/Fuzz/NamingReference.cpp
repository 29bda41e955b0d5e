// A naming reference in its printable form: built into a reference, which prints back as a text that builds
// the same reference, decoded as a B-rep feature's reference, and made into that feature in the live part and
// resolved. Each builds, decodes, resolves or is refused with a host error.

#include <string_view>

#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "tests/Fuzz/Support/Fuzz.h"
#include "tests/Fuzz/Support/FuzzResolve.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QORNamingPrintable printable(QORUnicodeString(std::string_view(reinterpret_cast<const char*>(data), size)));
  QORNamingReference_var reference;
  Fuzz::Decode([&] { reference = printable.BuildReference(); });
  if (!reference) return 0;
  Fuzz::Decode([&] {
    const QORUnicodeString written = reference->PrintableName()->GetPrintable();
    const QORNamingReference_var again = QORNamingPrintable(written).BuildReference();
    if (!again) Fuzz::Fault("a naming reference printed again does not build: " + written.ConvertToChar());
    if (again->PrintableName()->GetPrintable() != written)
      Fuzz::Fault("a naming reference printed again builds another one: " + written.ConvertToChar());
  });
  Fuzz::Decode(
      [&] {
        QORNamingReference* gn = nullptr;
        QORUnicodeString label, extension;
        int isSubElement = 0;
        std::uint32_t bodyMode = 0, featurizeMode = 0;
        double version = 0;
        QORMfJNServices::DecodeMfNamingReference(reference.Get(), gn, label, isSubElement, extension, bodyMode,
                                                 featurizeMode, version);
      },
      {"QORError"});
  Fuzz::ResolveNamingReference(reference.Get());
  return 0;
}
