#pragma once
// The kinds and qualities of feature attributes, as stored and as the modeler's callers pass them.

#include <cstdint>

namespace QORAttr {

/// The kind of an attribute (for a list, the kind of its items is given apart).
enum Kind : std::int32_t {
  Unknown = 0,
  Double = 7,
  Boolean = 8,
  Octets = 10,
  Link = 11,  // a link to an object, the second link kind: read like Specobject
  String = 18,
  Specobject = 23,  // a link to a feature, or to an attribute of one
  External = 24,    // a link to any linkable object, even in another document
  List = 25,
  Component = 26,  // holds a child: the child's father is the holder
  Error = 27,
  Integer = 28,
  Techno = 29  // a technological value, kept as an integer
};

/// Quality: an input is read by the feature's build, an output written by it.
enum Quality : std::int32_t { Neutral = 0, In = 1, Out = 2 };

/// True for the kinds whose values designate objects.
constexpr bool IsLinkKind(int kind) {
  return kind == Link || kind == Specobject || kind == External || kind == Component;
}

}  // namespace QORAttr
