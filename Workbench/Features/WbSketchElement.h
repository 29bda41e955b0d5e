#pragma once
// One element of a sketch: a line, an arc through three points or a whole circle, in the sketch's 2D
// coordinates. A sketch stores each as a row of numbers; the element turns its row into a profile segment
// and a point that lies on it, and is moved, resized and split.

#include <array>
#include <optional>

#include "Host/Kernel/QORTopProfile.h"
#include "Workbench/Features/WbPlacement.h"

namespace Workbench {

struct WbSketchElement {
  enum class Kind : int { Line = 1, Arc = 2, Circle = 3 };
  /// The numbers of a stored row: the kind, then six coordinates.
  static constexpr int kRowSize = 7;

  Kind kind = Kind::Line;
  /// Line: start x, y and end x, y. Arc: start, a point it passes through, end. Circle: centre x, y, radius.
  std::array<double, 6> values{};

  static WbSketchElement Line(double x0, double y0, double x1, double y1) { return {Kind::Line, {x0, y0, x1, y1}}; }
  static WbSketchElement Arc(double x0, double y0, double xm, double ym, double x1, double y1) {
    return {Kind::Arc, {x0, y0, xm, ym, x1, y1}};
  }
  static WbSketchElement Circle(double cx, double cy, double radius) { return {Kind::Circle, {cx, cy, radius}}; }
  /// The element of a stored row; none for a row of an unknown kind.
  static std::optional<WbSketchElement> FromRow(const double* row);
  void AppendRow(QORRawColldouble& rows) const;

  /// The prefix of the element's lasting names ("Line").
  const char* NamePrefix() const;
  void AddTo(QORTopProfile& profile, const WbPlacement& placement) const;
  /// A point of the element, in space, away from its ends.
  QORMathPoint PointOn(const WbPlacement& placement) const;

  void Move(double dx, double dy);
  /// Scales the element about its centre (a line's middle, an arc's or a circle's centre).
  void Resize(double factor);
  /// Cuts a line at a fraction of its length, an arc at the point it passes through, or a circle at its
  /// point on the x direction and at the fraction of its turn from there, counter-clockwise, into two arcs; the
  /// element keeps the first piece and the second is answered. None for a fraction outside (0, 1) where one is
  /// read.
  std::optional<WbSketchElement> Split(double fraction);
  /// The element that this one and `next` make up where `next` goes on from one of its ends along its line
  /// or circle (two arcs that close up make the circle); none when it does not.
  std::optional<WbSketchElement> JoinedWith(const WbSketchElement& next) const;

 private:
  std::array<double, 2> Centre() const;
};

}  // namespace Workbench
