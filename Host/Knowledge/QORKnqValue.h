#pragma once
// The value of a knowledge parameter: a boolean, an integer, a real (plain or a dimension such as a length,
// in the base unit of its magnitude), a text or an object (a feature, a face, a list), or no value at all.

#include <cstdint>
#include <string>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

enum class QORKnqKind : std::int32_t {
  None = 0,
  Boolean = 1,
  Integer = 2,
  Real = 3,
  Dimension = 4,
  String = 5,
  Object = 6
};

class QORKnqValue {
 public:
  QORKnqValue() = default;
  static QORKnqValue Boolean(bool value);
  static QORKnqValue Integer(std::int64_t value);
  static QORKnqValue Real(double value);
  static QORKnqValue Dimension(double value);
  static QORKnqValue String(const QORUnicodeString& value);
  /// An object; unset for none.
  static QORKnqValue Object(const QORBaseUnknown_var& object);

  QORKnqKind Kind() const { return kind_; }
  bool IsSet() const { return kind_ != QORKnqKind::None; }
  bool AsBoolean() const { return integer_ != 0; }
  std::int64_t AsInteger() const { return integer_; }
  double AsReal() const { return real_; }
  const QORUnicodeString& AsString() const { return text_; }
  const QORBaseUnknown_var& AsObject() const { return object_; }
  bool operator==(const QORKnqValue&) const = default;

 private:
  QORKnqKind kind_ = QORKnqKind::None;
  std::int64_t integer_ = 0;
  double real_ = 0.0;
  QORUnicodeString text_;
  QORBaseUnknown_var object_;
};
