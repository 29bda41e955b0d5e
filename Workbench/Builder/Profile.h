#pragma once
// A profile to sketch: elements in the sketch's 2D coordinates, written down before the sketch exists.

#include <vector>

#include "Workbench/Features/WbSketchElement.h"

namespace Workbench {

struct Profile {
  std::vector<WbSketchElement> elements;

  Profile& Line(double x0, double y0, double x1, double y1) {
    elements.push_back(WbSketchElement::Line(x0, y0, x1, y1));
    return *this;
  }
  Profile& Arc(double x0, double y0, double xm, double ym, double x1, double y1) {
    elements.push_back(WbSketchElement::Arc(x0, y0, xm, ym, x1, y1));
    return *this;
  }
  Profile& Circle(double cx, double cy, double radius) {
    elements.push_back(WbSketchElement::Circle(cx, cy, radius));
    return *this;
  }
};

/// A rectangle from (x0, y0) to (x1, y1), its lines bottom, right, top and left.
inline Profile Rectangle(double x0, double y0, double x1, double y1) {
  return Profile().Line(x0, y0, x1, y0).Line(x1, y0, x1, y1).Line(x1, y1, x0, y1).Line(x0, y1, x0, y0);
}
/// A rectangle of that width and height from the origin.
inline Profile Rectangle(double width, double height) { return Rectangle(0, 0, width, height); }
inline Profile Circle(double cx, double cy, double radius) { return Profile().Circle(cx, cy, radius); }

}  // namespace Workbench
