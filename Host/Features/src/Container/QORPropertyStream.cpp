// Reading and writing the stored form of a property value.

#include "Host/Features/QORPropertyStream.h"

namespace {

enum class PropertyTag : std::uint8_t { Mark = 0, Integer = 1, Double = 2, Text = 3, Octets = 4 };

}  // namespace

void QORPropertyStream::Write(QORStreamWriter& out, const QORPropertyValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    out.WriteU8(static_cast<std::uint8_t>(PropertyTag::Integer));
    out.WriteI64(*integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    out.WriteU8(static_cast<std::uint8_t>(PropertyTag::Double));
    out.WriteDouble(*real);
  } else if (const auto* text = std::get_if<QORUnicodeString>(&value)) {
    out.WriteU8(static_cast<std::uint8_t>(PropertyTag::Text));
    out.WriteText(*text);
  } else if (const auto* octets = std::get_if<std::vector<std::uint8_t>>(&value)) {
    out.WriteU8(static_cast<std::uint8_t>(PropertyTag::Octets));
    out.WriteBlock(*octets);
  } else {
    out.WriteU8(static_cast<std::uint8_t>(PropertyTag::Mark));
  }
}

QORPropertyValue QORPropertyStream::Read(QORStreamReader& in, const char* unknownKind) {
  switch (static_cast<PropertyTag>(in.ReadU8())) {
    case PropertyTag::Mark:
      return {};
    case PropertyTag::Integer:
      return in.ReadI64();
    case PropertyTag::Double:
      return in.ReadDouble();
    case PropertyTag::Text:
      return in.ReadUnicode();
    case PropertyTag::Octets:
      return in.ReadBlock();
  }
  QORThrowError<QORStreamError>(__FILE__, __LINE__, unknownKind);
}
