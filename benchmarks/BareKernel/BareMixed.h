#pragma once
// The mixed part: a base plate of lines and arcs, a turned ring, square bosses each rounded on one vertical
// edge, chamfered on another and drilled from its top, slotted pockets, a window cut by a second body,
// through holes, and a geometrical set. Its layout is written down here once, for the modeler's part and for
// the same shape made by calls straight into the geometric kernel, step by step, with the options the host's
// operators pass. Nothing of the kernel shows through this header.

#include <cstddef>
#include <memory>
#include <vector>

#include "benchmarks/BareKernel/BarePlate.h"

namespace BareKernel {

constexpr double kMixedThickness = 20, kMixedThicker = 21;
constexpr double kBossSide = 20, kBossHeight = 15, kFilletRadius = 3, kChamferDistance = 2;
constexpr double kBossHoleDiameter = 6, kBossHoleDepth = 25;
constexpr double kPocketDepth = 8;
constexpr double kThroughDiameter = 5, kThroughDepth = 30;
constexpr double kWindowHeight = 40;
constexpr double kRevolutionDegrees = 360;
constexpr int kBosses = 10, kPockets = 10, kThroughHoles = 30;

/// A line, or an arc through a middle point, in a sketch's coordinates.
struct Segment {
  bool arc = false;
  double x0 = 0, y0 = 0, xm = 0, ym = 0, x1 = 0, y1 = 0;
};
using Outline = std::vector<Segment>;

/// The base plate on the xy plane: a long side, a half disc at its right end, the other long side and the
/// left end.
Outline BaseOutline();
/// The ring's section on the yz plane (y, z), turned about the z axis: a rectangle whose top is an arc.
Outline RingOutline();
/// A slot centred at (x, y), along x: two lines joined by two half circles.
Outline SlotOutline(double x, double y);
/// A rectangle from (x0, y0) to (x1, y1), its lines bottom, right, top and left.
Outline RectangleOutline(double x0, double y0, double x1, double y1);
/// The window the second body cuts through the plate's round end.
Outline WindowOutline();

/// The lower-left corners of the bosses, in world x and y.
struct Corner {
  double x = 0, y = 0;
};
std::vector<Corner> BossCorners();
/// The centres of the slotted pockets.
std::vector<Corner> PocketCentres();
/// The through holes in the base's top face, in world x and y.
std::vector<Hole> ThroughHoles();
/// The geometrical set's points; its two lines join the first to the second and the third to the fourth,
/// and its plane goes through the fifth, normal to z.
std::vector<Corner> DatumPoints();
constexpr double kDatumHeight = 60;

/// The mixed part made by the kernel's own calls.
class MixedPart {
 public:
  MixedPart();
  ~MixedPart();
  MixedPart(const MixedPart&) = delete;
  MixedPart& operator=(const MixedPart&) = delete;

  /// Builds every step of the part at that base thickness. The second body's block and the geometrical set
  /// do not depend on it: they are made by the first build only and kept, as a part keeps the results of the
  /// features an edit leaves alone. With `keepEveryShape` every step's solid is kept until the same step of
  /// the next build replaces it, otherwise only the last. Answers the number of faces of the part.
  std::size_t Build(double thickness, bool keepEveryShape);
  /// The part's volume after the last build.
  double Volume() const;
  /// The shapes kept: the steps', the second body's block and the geometrical set's.
  std::size_t Kept() const;
  /// The steps of a build whose solid is kept.
  static std::size_t Steps();

 private:
  struct Shapes;
  std::unique_ptr<Shapes> shapes_;
};

}  // namespace BareKernel
