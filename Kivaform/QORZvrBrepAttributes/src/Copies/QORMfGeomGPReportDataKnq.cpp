// The parameter stream in which an applicative attribute is carried onto a naming node, and its reading back
// as a volatile parameter.

#include <cstdint>
#include <string>

#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORParmDictionary.h"
#include "Host/Naming/QORBrpStream.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"

namespace {

// Opens each stream and doubles as the byte-order mark: the two bytes of 1, read in the other
// order, give 256.
constexpr std::uint16_t kStreamVersion = 1;
/// The version as a reader of the other byte order sees it.
constexpr std::uint16_t kSwappedStreamVersion = 256;

// These numbers are written into the stream, so renumbering them would change the meaning of
// streams already encoded.
enum class KnqKind : std::uint16_t { Other = 0, Integer = 1, Real = 2, String = 3 };

KnqKind KnqKindOf(QORIKnqParm& parameter) {
  if (parameter.IsaKindOf("Integer")) return KnqKind::Integer;
  if (parameter.IsaKindOf("Real")) return KnqKind::Real;
  if (parameter.IsaKindOf("String")) return KnqKind::String;
  return KnqKind::Other;
}

/// The value as text. A real is written with every digit it has, so that it reads back equal.
QORUnicodeString ValueText(QORIKnqParm& parameter, KnqKind kind) {
  // 0.1 is written as 0.10000000000000001. An unset real has no number to format and falls through
  // to Show.
  if (kind == KnqKind::Real && parameter.IsSet())
    return QORUnicodeString::BuildFromNum(parameter.Value().AsReal(), "%.17g");
  return parameter.Show();
}

// Integers and reals start at zero and then take their value from the text, whereas a string takes
// the text directly. The result is null when the kind is Other or the text cannot be valuated.
QORIKnqParm_var MakeParameter(KnqKind kind, const QORUnicodeString& name, const QORUnicodeString& text) {
  const QORIKnqParmFactory_var factory = QORParmDictionary::GetVolatileFactory();
  if (!factory) return {};
  QORIKnqParm_var parameter;
  switch (kind) {
    case KnqKind::Integer:
      parameter = factory->CreateInteger(name, 0);
      break;
    case KnqKind::Real:
      parameter = factory->CreateReal(name, 0.0);
      break;
    case KnqKind::String:
      return factory->CreateString(name, text);
    case KnqKind::Other:
      return {};
  }
  // The kind is cast from a number in the stream. One that matches no case, such as 9, leaves the
  // parameter null and ends here.
  if (!parameter || FAILED(parameter->ValuateFromString(text))) return {};
  return parameter;
}

}  // namespace

// The key is the prefix and the name without a terminator: "Mass" gives the seven octets of
// KNQMass.
_SEQUENCE_octet QORMfGeomGPReportData::KnqKey(const QORUnicodeString& name) {
  const std::string text = "KNQ" + name.ConvertToChar();
  return _SEQUENCE_octet(text.begin(), text.end());
}

// The order is version, kind, name, value text, and DecodeKnqParm must read in that same order. A
// parameter of kind Other is written too, but decoding it gives E_FAIL.
HRESULT QORMfGeomGPReportData::EncodeKnqParm(const QORIKnqParm_var& parameter, _SEQUENCE_octet& data) {
  if (!parameter) return E_FAIL;
  const KnqKind kind = KnqKindOf(*parameter);
  QORBrpStream stream;
  stream.WriteUShort(kStreamVersion);
  stream.WriteUShort(static_cast<std::uint16_t>(kind));
  stream.WriteBytes(UnicodeToSequence(parameter->GetName()));
  stream.WriteBytes(UnicodeToSequence(ValueText(*parameter, kind)));
  data = stream.Bytes();
  return S_OK;
}

HRESULT QORMfGeomGPReportData::DecodeKnqParm(QORIKnqParm_var& parameter, const _SEQUENCE_octet& data) {
  // The parameter must arrive null; an existing one is refused rather than replaced.
  if (parameter) return E_FAIL;
  QORBrpStream stream(data);
  std::uint16_t version = 0;
  if (FAILED(stream.ReadUShort(version))) return E_FAIL;
  // The swap has to be switched on before the kind is read, since that field and those after it
  // are in the same byte order as the version.
  if (version == kSwappedStreamVersion)
    stream.SetByteSwap(true);
  else if (version != kStreamVersion)
    return E_FAIL;
  std::uint16_t kind = 0;
  _SEQUENCE_octet name, text;
  if (FAILED(stream.ReadUShort(kind)) || FAILED(stream.ReadBytes(name)) || FAILED(stream.ReadBytes(text)))
    return E_FAIL;
  parameter = MakeParameter(static_cast<KnqKind>(kind), SequenceToUnicode(name), SequenceToUnicode(text));
  return parameter ? S_OK : E_FAIL;
}
