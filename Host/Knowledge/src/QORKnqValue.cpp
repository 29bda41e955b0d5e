// Knowledge values.

#include "Host/Knowledge/QORKnqValue.h"

QORKnqValue QORKnqValue::Boolean(bool value) {
  QORKnqValue result;
  result.kind_ = QORKnqKind::Boolean;
  result.integer_ = value ? 1 : 0;
  return result;
}
QORKnqValue QORKnqValue::Integer(std::int64_t value) {
  QORKnqValue result;
  result.kind_ = QORKnqKind::Integer;
  result.integer_ = value;
  return result;
}
QORKnqValue QORKnqValue::Real(double value) {
  QORKnqValue result;
  result.kind_ = QORKnqKind::Real;
  result.real_ = value;
  return result;
}
QORKnqValue QORKnqValue::Dimension(double value) {
  QORKnqValue result = Real(value);
  result.kind_ = QORKnqKind::Dimension;
  return result;
}
QORKnqValue QORKnqValue::String(const QORUnicodeString& value) {
  QORKnqValue result;
  result.kind_ = QORKnqKind::String;
  result.text_ = value;
  return result;
}
QORKnqValue QORKnqValue::Object(const QORBaseUnknown_var& object) {
  QORKnqValue result;
  if (!object) return result;
  result.kind_ = QORKnqKind::Object;
  result.object_ = object;
  return result;
}
