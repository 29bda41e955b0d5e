#pragma once
// The knowledge types of parameters: the plain types (Boolean, Integer, Real, String) and the magnitudes of
// dimensions (LENGTH, ANGLE, AREA, VOLUME, MASS), each with its base unit.

#include <vector>

#include "Host/Knowledge/QORKnqValue.h"

/// One type of parameter. Magnitudes are kinds of dimension; a dimension is not a real.
struct QORKnqType {
  const char* name = "";
  QORKnqKind kind = QORKnqKind::None;
  /// The unit of values of a magnitude ("" for the plain types).
  const char* unit = "";
  bool IsMagnitude() const { return kind == QORKnqKind::Dimension; }
};

class QORParmDictionary {
 public:
  /// The magnitude of this name ("VOLUME", "AREA", "MASS", "LENGTH", "ANGLE"), or null.
  static const QORKnqType* FindMagnitude(const char* name);
  /// A plain type ("Boolean", "Integer", "Real", "String") or a magnitude, or null.
  static const QORKnqType* FindType(const char* name);
  static const QORKnqType* Boolean() { return FindType("Boolean"); }
  static const QORKnqType* Integer() { return FindType("Integer"); }
  static const QORKnqType* Real() { return FindType("Real"); }
  static const QORKnqType* String() { return FindType("String"); }
  static const QORKnqType* Length() { return FindMagnitude("LENGTH"); }
  /// 1 when a value of type `type` is a kind of the type of name `kindName`: a type is a kind of itself,
  /// a magnitude of "Dimension", and nothing is a kind of an unknown name.
  static int IsAKindOf(const QORKnqType* type, const char* kindName);
};
