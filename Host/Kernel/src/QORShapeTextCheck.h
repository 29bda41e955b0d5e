#pragma once
// The check of the kernel's text of shapes, made before the kernel's own reader sees it. Seen by the
// kernel's sources only.

#include <string_view>

/// Tells whether a text of shapes is one the kernel's reader reads through. That reader follows the counts and
/// indices of the text without checking them and runs on past what it cannot parse, so the text must be as
/// its writer writes it: every section and record in its place, every count within what the rest of the text
/// can hold, every index naming a location, curve, surface, polygon, triangulation or shape defined before it,
/// every sub-shape of a kind its holder may hold, every number whole and finite, every curve and surface one
/// the kernel makes, and every face on a surface and every edge on a curve.
class QORShapeTextCheck {
 public:
  static bool IsSound(std::string_view text);
};
