#pragma once
// A value of any of the kinds a feature property holds, known by its type code: the form in which dumps and
// other generic readers take a property.

#include <cstdint>
#include <vector>

#include "Host/Features/QORIProperty.h"

class CORBAAny {
 public:
  /// The type codes of the kinds a value may hold.
  enum TypeCode : int { Null = 0, Short = 2, Long = 3, UShort = 4, ULong = 5, Double = 6, Octets = 13, String = 14 };

  CORBAAny() = default;
  explicit CORBAAny(QORPropertyValue value) : value_(std::move(value)) {}

  /// Null for a mark, Long for an integer, Double, String or Octets.
  int GetTypeCode() const;
  /// Each gives the value and true when it is of that kind; false, leaving the output, otherwise.
  bool GetInteger(std::int64_t& value) const;
  bool GetDouble(double& value) const;
  bool GetText(QORUnicodeString& value) const;
  bool GetOctets(std::vector<std::uint8_t>& value) const;

 private:
  QORPropertyValue value_;
};
