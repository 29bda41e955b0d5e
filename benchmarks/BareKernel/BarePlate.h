#pragma once
// The drilled plate made by calls straight into the geometric kernel, with the options the host's
// operators pass: what the modeler's rebuild of the same plate is measured against. Nothing of the kernel
// shows through this header.

#include <cstddef>
#include <memory>
#include <vector>

namespace BareKernel {

/// A through hole: its centre on the top face and its diameter, drilled down by `depth`.
struct Hole {
  double x = 0, y = 0;
  double diameter = 0;
  double depth = 0;
};

/// A rectangular plate from the origin, padded up from z = 0, then drilled once for each hole.
class Plate {
 public:
  Plate();
  ~Plate();
  Plate(const Plate&) = delete;
  Plate& operator=(const Plate&) = delete;

  /// Builds the plate and its holes; with `keepEveryShape` every intermediate solid is kept until the same
  /// step of the next build replaces it, as a modeler keeps each feature's result, otherwise only the last.
  /// Answers the number of faces of the drilled plate.
  std::size_t Build(double width, double height, double thickness, const std::vector<Hole>& holes, bool keepEveryShape);
  std::size_t Kept() const;

 private:
  struct Shapes;
  std::unique_ptr<Shapes> shapes_;
};

}  // namespace BareKernel
