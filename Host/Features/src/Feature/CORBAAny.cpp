// Values of any property kind: their type code and the reading of doubles, integers, texts and octets.

#include "Host/Features/CORBAAny.h"

namespace {

// Reads the held value by its exact type and converts nothing: a held integer makes GetDouble
// return false. On a miss the caller's variable keeps what it had, so the result must be tested
// before the variable is used.
template <class Held, class Out>
bool Take(const QORPropertyValue& value, Out& out) {
  const auto* held = std::get_if<Held>(&value);
  if (!held) return false;
  out = *held;
  return true;
}

}  // namespace

// An alternative that none of these tests names falls through to Null.
int CORBAAny::GetTypeCode() const {
  if (std::holds_alternative<std::int64_t>(value_)) return Long;
  if (std::holds_alternative<double>(value_)) return Double;
  if (std::holds_alternative<QORUnicodeString>(value_)) return String;
  if (std::holds_alternative<std::vector<std::uint8_t>>(value_)) return Octets;
  return Null;
}

bool CORBAAny::GetInteger(std::int64_t& value) const { return Take<std::int64_t>(value_, value); }
bool CORBAAny::GetDouble(double& value) const { return Take<double>(value_, value); }
bool CORBAAny::GetText(QORUnicodeString& value) const { return Take<QORUnicodeString>(value_, value); }
bool CORBAAny::GetOctets(std::vector<std::uint8_t>& value) const {
  return Take<std::vector<std::uint8_t>>(value_, value);
}
