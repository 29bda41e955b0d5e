// The knowledge types.

#include "Host/Knowledge/QORParmDictionary.h"

#include <cstring>

namespace {
// Finds knowledge types by exact, case-sensitive name in one constant table and answers pointers
// into it, so a found type is never freed by the caller. FindType and FindMagnitude call each
// other, and IsAKindOf tests a type against a kind name.
constexpr QORKnqType kTypes[] = {
    {"Boolean", QORKnqKind::Boolean, ""},
    {"Integer", QORKnqKind::Integer, ""},
    {"Real", QORKnqKind::Real, ""},
    {"String", QORKnqKind::String, ""},
    {"LENGTH", QORKnqKind::Dimension, "m"},
    {"ANGLE", QORKnqKind::Dimension, "rad"},
    {"AREA", QORKnqKind::Dimension, "m2"},
    {"VOLUME", QORKnqKind::Dimension, "m3"},
    {"MASS", QORKnqKind::Dimension, "kg"},
    // Parameters that hold an object: a feature, a cell, a list.
    {"Object", QORKnqKind::Object, ""},
    {"List", QORKnqKind::Object, ""},
};
}  // namespace

const QORKnqType* QORParmDictionary::FindType(const char* name) {
  if (!name) return nullptr;
  for (const QORKnqType& type : kTypes)
    if (std::strcmp(type.name, name) == 0) return &type;
  // A length is also known by its type name.
  if (std::strcmp(name, "Length") == 0) return FindMagnitude("LENGTH");
  return nullptr;
}

const QORKnqType* QORParmDictionary::FindMagnitude(const char* name) {
  // The alias is refused here: "Length" gives null, though FindType accepts it.
  const QORKnqType* type = name && std::strcmp(name, "Length") != 0 ? FindType(name) : nullptr;
  return type && type->IsMagnitude() ? type : nullptr;
}

int QORParmDictionary::IsAKindOf(const QORKnqType* type, const char* kindName) {
  if (!type || !kindName) return 0;
  if (std::strcmp(type->name, kindName) == 0) return 1;
  if (type->IsMagnitude() && std::strcmp(kindName, "Dimension") == 0) return 1;
  if (type == Length() && std::strcmp(kindName, "Length") == 0) return 1;
  return 0;
}
