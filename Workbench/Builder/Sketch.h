#pragma once
// A sketch of a workbench part as a test or an example edits it: elements added under lasting names,
// moved, resized, removed, split and merged back by name. No constraint holds them together; each edit puts
// the sketch out of date, and the next update of the part rebuilds it and all that follows.

#include <string>

#include "Workbench/Builder/Feature.h"
#include "Workbench/Builder/Profile.h"

namespace Workbench {

class Sketch : public Feature {
 public:
  Sketch() = default;
  explicit Sketch(QORISpecObject_var feature) : Feature(std::move(feature)) {}

  std::string AddLine(double x0, double y0, double x1, double y1);
  std::string AddArc(double x0, double y0, double xm, double ym, double x1, double y1);
  std::string AddCircle(double cx, double cy, double radius);
  /// Adds every element of the profile; answers the name of the first.
  std::string Add(const Profile& profile);

  /// Each answers false when the sketch has no element of that name.
  bool Move(const std::string& name, double dx, double dy);
  bool Resize(const std::string& name, double factor);
  bool Remove(const std::string& name);
  /// Splits a line at a fraction of its length, an arc at its middle point, or a circle into two arcs, the
  /// first from its point on the sketch's x direction through the fraction of its turn; the named element
  /// keeps the first piece, and the second gets a new name, which is answered. Empty for an unknown name.
  /// What a reference named on the whole element before finds both pieces.
  std::string Split(const std::string& name, double fraction = 0.5);
  /// Joins a piece of a split element back into another piece of it that it goes on from: `into` keeps its
  /// name and takes the whole line, arc or circle, and `piece` goes. False when they are not such pieces.
  bool Merge(const std::string& piece, const std::string& into);
  /// The names of the elements, in the order they were added.
  std::vector<std::string> Names() const;
};

}  // namespace Workbench
