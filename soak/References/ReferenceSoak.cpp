#include "soak/References/ReferenceSoak.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORSurface.h"
#include "Host/Math/QORMathLine.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Runtime/QORError.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbSketchContents.h"

namespace Soak {

const char* NameOf(Situation situation) {
  static const char* names[] = {
      "twin elements",     "consumed elements", "overhang",  "split apart", "round that no longer fits",
      "consumed dressing", "split line",        "split arc", "split circle"};
  return names[static_cast<int>(situation)];
}

bool Settled(Situation situation) {
  switch (situation) {
    case Situation::Twins:
    case Situation::SplitApart:
    case Situation::Overhang:
    case Situation::Consumed:
    case Situation::SplitLine:
    case Situation::SplitArc:
    case Situation::SplitCircle:
    case Situation::FailedRound:
    case Situation::FailedDressing:
      return true;
  }
  return false;
}

/// Whether the judgements after a refusal count: each reference gives cells of the part's current result or
/// carries its error.
constexpr bool kRefusalsHeld = true;

std::optional<Situation> SituationOf(const std::string& kind) {
  for (const Situation situation : kSituations) {
    const std::string name = NameOf(situation);
    for (const std::string phase : {"", kAfterFailure, kAfterMend})
      if (kind == name + phase || (!phase.empty() && kind == name + kInputs + phase)) return situation;
  }
  return std::nullopt;
}

bool Counts(const std::string& kind) {
  if (const auto situation = SituationOf(kind)) return Settled(*situation);
  return (kind != kAfterRefusal && kind != kInputsAfterRefusal) || kRefusalsHeld;
}

void KindTally::Add(const KindTally& other) {
  references += other.references;
  wrong += other.wrong;
  lost += other.lost;
  ambiguous += other.ambiguous;
  outside += other.outside;
  gone += other.gone;
}

void Tally::Add(const Tally& other) {
  references += other.references;
  wrong += other.wrong;
  lost += other.lost;
  ambiguous += other.ambiguous;
  outside += other.outside;
  gone += other.gone;
  parts += other.parts;
  edits += other.edits;
  refused += other.refused;
  for (const auto& [why, count] : other.refusals) refusals[why] += count;
  for (const auto& [what, count] : other.unmade) unmade[what] += count;
  for (const auto& [kind, counts] : other.kinds) kinds[kind].Add(counts);
  for (const auto& [why, count] : other.losses) losses[why] += count;
  for (const auto& [what, count] : other.faults) faults[what] += count;
  failures.insert(failures.end(), other.failures.begin(), other.failures.end());
}

KindTally Tally::Of(Situation situation) const {
  KindTally sum;
  for (const auto& [kind, counts] : kinds)
    if (SituationOf(kind) == situation) sum.Add(counts);
  return sum;
}

bool Tally::Holds() const {
  return std::all_of(kinds.begin(), kinds.end(),
                     [](const auto& entry) { return !Counts(entry.first) || entry.second.Holds(); });
}

namespace {

using Workbench::Element;
using Workbench::Feature;
using Workbench::Part;
using Workbench::Reference;
using Workbench::Sketch;
using Workbench::WbSketchContents;
using Workbench::WbSketchElement;

// The block: x from 0 to its length, y from -kHalfWidth to kHalfWidth, z from 0 to its height. Its top
// is divided into slots of kPitch along x, one feature each, with kMargin at both ends.
constexpr double kHalfWidth = 20;
constexpr double kPitch = 20;
constexpr double kMargin = 10;
constexpr double kMinHeight = 12, kMaxHeight = 30;
/// The height a tool body reaches from the block's bottom: through the block at any height.
constexpr double kToolHeight = 45;
/// x of the points kept free on the block's faces: clear of corner dressings and of every slot.
constexpr double kFreeX = 8;
/// How far a cell may stray from its carrier: the kernel's intersections are exact to far better, and the
/// carriers of distinct elements lie a tenth apart at least, as dimensions are typed to a tenth.
constexpr double kOnCarrier = 1e-4;
/// A margin around extents, so that a cell's centre on the border of one is inside.
constexpr double kSlack = 1e-3;

/// The parts have at least this many features and, edits included, at most that many.
constexpr int kFewestFeatures = 5, kMostFeatures = 30;
/// The geometrical set, its point, line, plane, sketch, surface and translation, and the strip's sketch, the
/// strip and the user feature that extrudes it.
constexpr int kWireframeFeatures = 10;

enum class SlotKind {
  Boss,
  Ring,
  Pocket,
  Through,
  Hole,
  SketchHole,
  BodyCut,
  BodyBoss,
  Stadium,
  ClippedBoss,
  UserBoss,
  Extruded,
  /// Two equal bosses side by side along x: a bar padded along x, cut in two across its middle by a strip
  /// pocketed down into the block; or two equal pockets: a pocket along x divided in two by a ridge padded
  /// across its floor. The bosses' caps and walls, the pockets' floors, are congruent copies of each other,
  /// pieces of one face. Made only by the twins' situation.
  TwinBosses,
  TwinPockets
};
/// The kinds that ordinary edits add, the first ones.
constexpr int kSlotKinds = 12;
const char* NameOf(SlotKind kind) {
  static const char* names[] = {"boss",          "ring",         "pocket",      "through slot", "hole",
                                "sketched hole", "body cut",     "body boss",   "rounded boss", "clipped boss",
                                "user boss",     "extruded box", "twin bosses", "twin pockets"};
  return names[static_cast<int>(kind)];
}
/// The features a slot of the kind adds to the part: a body, a sketch, a shape and the boolean that joins it
/// count one each; a sketched hole is an element of the block's sketch.
int FeaturesOf(SlotKind kind) {
  static const int counts[] = {2, 2, 2, 2, 1, 0, 4, 4, 2, 8, 2, 4, 4, 4};
  return counts[static_cast<int>(kind)];
}
/// Bosses whose side is a cylinder about the slot's centre, and holes through the block.
bool IsRound(SlotKind kind) {
  return kind != SlotKind::Pocket && kind != SlotKind::Through && kind != SlotKind::Stadium &&
         kind != SlotKind::Extruded && kind != SlotKind::TwinBosses && kind != SlotKind::TwinPockets;
}
bool IsRaised(SlotKind kind) {
  return kind == SlotKind::Boss || kind == SlotKind::BodyBoss || kind == SlotKind::Ring || kind == SlotKind::Stadium ||
         kind == SlotKind::ClippedBoss || kind == SlotKind::UserBoss || kind == SlotKind::Extruded ||
         kind == SlotKind::TwinBosses;
}
/// Round bosses that a strip, a stacked pad or a dressing of the rim may be added to.
bool TakesAttachment(SlotKind kind) {
  return kind == SlotKind::Boss || kind == SlotKind::BodyBoss || kind == SlotKind::UserBoss;
}

/// What a situation's edit added to a round boss, one at most, or what divides a bar or a pocket into twin
/// copies.
enum class Attachment { None, Strip, Stacked, Rim, Divider };

enum class CornerKind { None, Fillet, Chamfer };
const char* NameOf(CornerKind kind) { return kind == CornerKind::Fillet ? "fillet" : "chamfer"; }

/// A piece of a split element of a slot's profile, placed from the slot's centre: a line from its start to
/// its end, or an arc about a centre from one angle to a greater one, counterclockwise.
struct Piece {
  std::string name;
  bool arc = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double ox = 0, oy = 0, radius = 0, from = 0, to = 0;
  bool removed = false;

  /// Its ends, from the slot's centre: an arc's at its first angle, then at its second.
  std::pair<std::array<double, 2>, std::array<double, 2>> Ends() const {
    if (!arc) return {{x0, y0}, {x1, y1}};
    return {{ox + radius * std::cos(from), oy + radius * std::sin(from)},
            {ox + radius * std::cos(to), oy + radius * std::sin(to)}};
  }
  void Shift(double dx, double dy) {
    x0 += dx, x1 += dx, ox += dx;
    y0 += dy, y1 += dy, oy += dy;
  }
};

/// The element of a slot's profile that a situation split in two: its pieces and the points where they meet,
/// from the slot's centre, and whether an edit has since moved a piece out or removed one.
struct SplitElement {
  Situation situation = Situation::SplitLine;
  std::vector<Piece> pieces;
  std::vector<std::array<double, 2>> seams;
  bool changed = false;
};

/// A feature in one slot of the top, as the generator made it and edited it since.
struct Slot {
  SlotKind kind = SlotKind::Boss;
  bool active = true;
  double cx = 0, cy = 0;
  /// Radius, half side of a pocket, half width of a through slot, inner radius of a ring, half width of the
  /// bar or the pocket that twin copies are made from.
  double r = 0;
  /// Outer radius of a ring.
  double r2 = 0;
  /// Height of a boss or a ring, depth of a pocket, a slot or a hole.
  double h = 0;
  /// Half the length of a rounded boss's straight sides, half the width of an extruded box along x, half the
  /// length of the bar or the pocket that twin copies are made from.
  double a = 0;
  /// Where an extruded box starts along y, and how far it runs.
  double y0 = 0, depth = 0;
  /// The pieces of a rounded boss's arc at +x: two once it is split.
  int arcPieces = 1;
  /// The shape feature that made it (the block's pad for a sketched hole, the last boolean of a boss made in
  /// a body of its own), its sketch and the sketch's elements.
  std::string feature, sketch;
  std::vector<std::string> elements;
  /// The pad of a boss's own body; the pad that a clipped boss's circle is intersected with; the surface
  /// and the line of an extruded box.
  std::string pad, box, surface, line;

  /// What a situation added to a round boss: a strip pocket across its cap (half width `stripHalf` along x,
  /// depth `stripDepth` from the cap, running along y), a pad stacked on its cap (a circle of radius
  /// `stackRadius` at `stackDx`, `stackDy` from the boss's axis, `stackHeight` high), or a dressing of its
  /// rim of size `rimSize`, with perhaps a second one inserted before it. A stacked pad is square when
  /// `stackSquare`, of half side `stackRadius`, its sides along x and y.
  Attachment attached = Attachment::None;
  std::string attachSketch, attachFeature, rimUnder;
  double stripHalf = 0, stripDepth = 0;
  /// The twin, by its side, whose line on the strip's wall at +x a fillet rounds; 0 for none.
  int twinRounded = 0;
  double stackDx = 0, stackDy = 0, stackRadius = 0, stackHeight = 0;
  bool stackSquare = false;
  CornerKind rimKind = CornerKind::None;
  double rimSize = 0;
  /// The element of its profile that a situation split: the pocket's line at +x, the rounded boss's arc at
  /// +x, the boss's circle.
  std::optional<SplitElement> split;
  bool Deep() const { return attached == Attachment::Strip && stripDepth > h; }
};

/// A dressing of one vertical edge of the block, and perhaps a second one inserted before it on the same
/// edge, which leaves it nothing to dress.
struct Corner {
  CornerKind kind = CornerKind::None;
  bool active = true;
  double r = 0;
  std::string feature, under;
  bool Dressed() const { return kind != CornerKind::None && active; }
};

/// A side line of the block's profile, in pieces since splits: each piece's name and where it starts along
/// the side.
struct Side {
  std::vector<std::pair<std::string, double>> pieces;
};

double RadialDistance(const QORMathPoint& point, double cx, double cy) {
  return std::hypot(point.GetX() - cx, point.GetY() - cy);
}

/// The geometry an element lies on, as the construction placed it.
struct Carrier {
  enum class Kind { Plane, Cylinder, Line, Circle, Point };
  Kind kind = Kind::Point;
  QORMathPoint origin;
  /// The plane's normal, the cylinder's, line's or circle's axis; a unit vector.
  QORMathVector axis{0, 0, 1};
  double radius = 0;

  static Carrier Plane(const QORMathPoint& origin, QORMathVector normal) {
    normal.Normalize();
    return {Kind::Plane, origin, normal, 0};
  }
  /// The plane where the coordinate of that rank (0 x, 1 y, 2 z) has the value.
  static Carrier Plane(int axis, double value) {
    double coordinates[3] = {0, 0, 0}, normal[3] = {0, 0, 0};
    coordinates[axis] = value;
    normal[axis] = 1;
    return Plane({coordinates[0], coordinates[1], coordinates[2]}, {normal[0], normal[1], normal[2]});
  }
  /// The vertical cylinder about (cx, cy).
  static Carrier Cylinder(double cx, double cy, double radius) {
    return {Kind::Cylinder, {cx, cy, 0}, {0, 0, 1}, radius};
  }
  static Carrier Line(const QORMathPoint& origin, QORMathVector direction) {
    direction.Normalize();
    return {Kind::Line, origin, direction, 0};
  }
  /// The line parallel to the axis of that rank through the two other coordinates, taken in turn after it.
  static Carrier Line(int axis, double first, double second) {
    double coordinates[3] = {0, 0, 0}, direction[3] = {0, 0, 0};
    coordinates[(axis + 1) % 3] = first;
    coordinates[(axis + 2) % 3] = second;
    direction[axis] = 1;
    return Line({coordinates[0], coordinates[1], coordinates[2]}, {direction[0], direction[1], direction[2]});
  }
  /// The horizontal circle about (cx, cy) at height z.
  static Carrier Circle(double cx, double cy, double radius, double z) {
    return {Kind::Circle, {cx, cy, z}, {0, 0, 1}, radius};
  }
  static Carrier Point(const QORMathPoint& point) { return {Kind::Point, point, {0, 0, 1}, 0}; }

  double Distance(const QORMathPoint& point) const {
    const QORMathVector offset = point - origin;
    const double along = offset * axis;
    const double across = (offset - along * axis).Norm();
    switch (kind) {
      case Kind::Plane:
        return std::abs(along);
      case Kind::Cylinder:
        return std::abs(across - radius);
      case Kind::Line:
        return across;
      case Kind::Circle:
        return std::hypot(along, across - radius);
      case Kind::Point:
        return offset.Norm();
    }
    return offset.Norm();
  }
};

/// Where a point may lie: the part of the carrier that is the element's.
using Extent = std::function<bool(const QORMathPoint&)>;
Extent Anywhere() {
  return [](const QORMathPoint&) { return true; };
}
Extent InBox(double x0, double x1, double y0, double y1, double z0, double z1) {
  return [=](const QORMathPoint& p) {
    return p.GetX() >= x0 - kSlack && p.GetX() <= x1 + kSlack && p.GetY() >= y0 - kSlack && p.GetY() <= y1 + kSlack &&
           p.GetZ() >= z0 - kSlack && p.GetZ() <= z1 + kSlack;
  };
}
/// Within a vertical cylinder about (cx, cy), between two heights.
Extent InCylinder(double cx, double cy, double radius, double z0, double z1) {
  return [=](const QORMathPoint& p) {
    return RadialDistance(p, cx, cy) <= radius + kSlack && p.GetZ() >= z0 - kSlack && p.GetZ() <= z1 + kSlack;
  };
}
Extent Both(Extent first, Extent second) {
  return
      [first = std::move(first), second = std::move(second)](const QORMathPoint& p) { return first(p) && second(p); };
}
/// On the side of `value` given by `sign` along the axis of that rank.
Extent Beyond(int axis, double value, int sign) {
  return [=](const QORMathPoint& p) {
    const double coordinates[] = {p.GetX(), p.GetY(), p.GetZ()};
    return sign * (coordinates[axis] - value) > kSlack;
  };
}
constexpr double kFar = 1e4;
/// Seen from the vertical axis through (cx, cy), between two angles counterclockwise, at any height.
Extent Around(double cx, double cy, double radius, double from, double to) {
  return [=](const QORMathPoint& p) {
    const double full = 2 * std::acos(-1.0), slack = kSlack / radius;
    const double turn = std::fmod(std::fmod(std::atan2(p.GetY() - cy, p.GetX() - cx) - from, full) + 2 * full, full);
    return turn <= to - from + slack || turn >= full - slack;
  };
}
/// Over the segment from one point to another, seen along it, at any distance from it.
Extent Along(const QORMathPoint& start, const QORMathPoint& end) {
  QORMathVector along = end - start;
  const double length = along.Norm();
  along.Normalize();
  return [=](const QORMathPoint& p) {
    const double at = (p - start) * along;
    return at >= -kSlack && at <= length + kSlack;
  };
}

/// Where the element a reference was made on lies now, by the construction; and the point it was picked by.
struct Locus {
  /// Whether the element exists on features of this kind at all; a reference is taken only where it does.
  bool possible = true;
  short dimension = 2;
  Carrier carrier;
  Extent extent = Anywhere();
  QORMathPoint at;
  /// Whether the construction keeps the element whatever the naming does: a result without it is wrong.
  bool kept = false;
  /// Whether the element may be gone though cells lie where it lay: where split pieces met before one moved
  /// out or went, another element meets the piece that stayed, and a reference may give that element or
  /// carry its error.
  bool mayGo = false;
};

enum class Target {
  Top,
  Bottom,
  Front,
  Back,
  Left,
  Right,
  FrontTop,
  BackTop,
  LeftTop,
  RightTop,
  FrontBottom,
  Vertical,
  TopCorner,
  BottomCorner,
  Lateral,
  Cap,
  Wall,
  CapEdge,
  SlotVertex,
  Dressing,
  Point,
  LineEdge,
  PlaneFace,
  SketchEnd,
  SketchCorner,
  SketchLine,
  SurfaceFace,
  SurfaceEdge,
  MovedFace,
  StripBase,
  StripCap,
  TwinArc,
  TwinLine,
  TwinFloorVertex,
  TwinTopVertex,
  TwinFootVertex,
  TwinCap,
  TwinSide,
  TwinBossCap,
  TwinBossWall,
  TwinPocketFloor,
  StackFoot,
  StackSide,
  StackCap,
  StackRim,
  StackFootCorner,
  StackFootLine,
  SplitFace,
  SplitLower,
  SplitUpper,
  SplitSeam,
  SplitSeamLower,
  SplitSeamUpper
};
const char* NameOf(Target target) {
  static const char* names[] = {"top face",
                                "bottom face",
                                "front face",
                                "back face",
                                "left face",
                                "right face",
                                "front top edge",
                                "back top edge",
                                "left top edge",
                                "right top edge",
                                "front bottom edge",
                                "vertical edge",
                                "top corner",
                                "bottom corner",
                                "lateral face",
                                "cap face",
                                "wall face",
                                "cap edge",
                                "slot vertex",
                                "dressing face",
                                "point",
                                "line",
                                "plane",
                                "sketch's end",
                                "sketch's corner",
                                "sketch's line",
                                "surface face",
                                "surface edge",
                                "translated face",
                                "extruded strip's base",
                                "extruded strip's cap",
                                "strip floor's arc",
                                "strip wall's line",
                                "strip floor's corner",
                                "strip wall's top corner",
                                "strip wall's foot corner",
                                "cap piece",
                                "side piece",
                                "twin boss's cap",
                                "twin boss's wall",
                                "twin pocket's floor",
                                "stacked pad's foot",
                                "stacked pad's side",
                                "stacked pad's cap",
                                "stacked pad's rim",
                                "square stacked pad's foot corner",
                                "square stacked pad's foot line",
                                "split piece's face",
                                "split piece's lower edge",
                                "split piece's upper edge",
                                "split pieces' edge",
                                "split pieces' lower vertex",
                                "split pieces' upper vertex"};
  return names[static_cast<int>(target)];
}
bool OfWireframe(Target target) { return target >= Target::Point && target <= Target::StripCap; }
bool OfSlot(Target target) {
  return (target >= Target::Lateral && target <= Target::SlotVertex) || target >= Target::TwinArc;
}
/// Targets that are one of two twins, told by the side they lie on.
bool IsTwin(Target target) { return target >= Target::TwinArc && target <= Target::TwinPocketFloor; }
/// Targets of a square stacked pad, one of four: its corners and sides are counted from the one at the least
/// x and y, and from the side at the least y, as a rectangle's lines run.
bool OfSquare(Target target) { return target == Target::StackFootCorner || target == Target::StackFootLine; }
/// Targets of a split element: a piece's face and edges, counted as the pieces are, or where the pieces meet,
/// counted as those points are.
bool OfSplit(Target target) { return target >= Target::SplitFace; }

/// The geometrical set beside the bodies: a point, a line, a plane, and a surface swept up from an open sketch
/// of two lines (along x, then along y) and moved by a translation; and a strip, swept along x from a line
/// along y, which a user feature extrudes along the line, outside the main body's chain of shapes.
struct Wireframe {
  bool made = false;
  QORMathPoint point, start, end, origin;
  QORMathVector normal, moved;
  /// Where the sketch's first line runs along x at y0, the second from its end up to y1; the surface's height.
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0, height = 0;
  /// The pieces of the first line: one more for each split.
  int pieces = 1;
  /// The strip, at height stripZ from y stripY0 to stripY1, stripWidth along x; how far it is extruded.
  double stripY0 = 0, stripY1 = 0, stripZ = 0, stripWidth = 0, reach = 0;
  std::string pointName, lineName, planeName, sketch, firstLine, surface, translation, strip, userExtrusion;
};

/// A reference and what it was made on: a target of the block, of a slot or of a corner, on one side of it
/// for a twin, one of four for a square stacked pad's corners and sides; the feature whose result it resolves in when
/// not the main body's; and the situation it was made in or brought into, whose tally its judgements go to.
struct Held {
  explicit Held(Target target, int index = 0, int side = 0, std::optional<Situation> situation = std::nullopt,
                std::string context = {})
      : target(target), index(index), side(side), context(std::move(context)), situation(situation) {}

  std::string name;
  Target target;
  int index = 0;
  int side = 0;
  std::string context;
  std::optional<Situation> situation;
};

/// The corner's position and the directions into the block from it.
struct CornerFrame {
  double x, y, sx, sy;
};

/// A cell of a result with what the judge asks of it: its dimension, its centre, and points spread over its
/// geometry within its parameter limits, all of which lie on its carrier when it lies on one.
struct Sampled {
  const QORCell* cell = nullptr;
  short dimension = 0;
  QORMathPoint centre;
  std::vector<QORMathPoint> samples;
};

/// A result as the judge sees it: the body, and its cells sampled.
struct Result {
  QORBody_var body;
  std::vector<Sampled> cells;
};

std::vector<Sampled> Sample(const QORBody_var& body) {
  std::vector<Sampled> sampled;
  if (!body) return sampled;
  static const double fractions[] = {0.1, 0.3, 0.5, 0.7, 0.9};
  for (QORCell* cell : body->GetAllCells()) {
    const short dimension = cell->GetDimension();
    if (dimension > 2) continue;
    Sampled entry{cell, dimension, cell->EstimateCenter(), {}};
    entry.samples.push_back(entry.centre);
    if (const auto* face = dynamic_cast<const QORFace*>(cell)) {
      const QORSurface_var surface = face->GetSurface();
      const QORSurLimits limits = face->GetParamLimits();
      for (const double u : {0.1, 0.5, 0.9})
        for (const double v : {0.1, 0.5, 0.9})
          entry.samples.push_back(surface->Eval(limits.uMin + u * (limits.uMax - limits.uMin),
                                                limits.vMin + v * (limits.vMax - limits.vMin)));
    } else if (const auto* edge = dynamic_cast<const QOREdge*>(cell)) {
      const QORCurve_var curve = edge->GetCurve();
      double start = 0, end = 0;
      edge->GetParams(start, end);
      for (const double along : fractions) entry.samples.push_back(curve->Eval(start + along * (end - start)));
    }
    sampled.push_back(std::move(entry));
  }
  return sampled;
}

/// The cells of the result that are the element now: those of its dimension lying on its carrier, their
/// centre within its extent.
std::set<const QORCell*> CellsOn(const std::vector<Sampled>& result, const Locus& locus) {
  std::set<const QORCell*> found;
  for (const Sampled& entry : result) {
    if (entry.dimension != locus.dimension || !locus.extent(entry.centre)) continue;
    if (std::all_of(entry.samples.begin(), entry.samples.end(),
                    [&](const QORMathPoint& point) { return locus.carrier.Distance(point) < kOnCarrier; }))
      found.insert(entry.cell);
  }
  return found;
}

/// Whether an error says that the reference cannot tell its element from another.
bool SaysAmbiguous(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text.find("ambigu") != std::string::npos || text.find("cannot be told") != std::string::npos ||
         text.find("cannot tell") != std::string::npos || text.find("no longer the only element") != std::string::npos;
}

/// Whether an error says that an element the feature used is gone, rather than a geometric reason.
bool SaysGone(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* words : {"no longer", "cannot be found", "gone", "consumed", "lost", "missing"})
    if (text.find(words) != std::string::npos) return true;
  return false;
}

/// An error's first sentence without the name of the feature that carries it, nor the element it names, nor
/// the number of a reference it names.
std::string Sentence(const std::string& text) {
  const std::string line = text.substr(0, text.find('\n'));
  const auto colon = line.find(": ");
  std::string sentence = colon == std::string::npos ? line : line.substr(colon + 2);
  constexpr std::string_view kReference = "Reference.";
  std::string unnumbered;
  for (std::size_t at = 0; at < sentence.size();) {
    const bool numbered = sentence.compare(at, kReference.size(), kReference) == 0 &&
                          at + kReference.size() < sentence.size() &&
                          std::isdigit(static_cast<unsigned char>(sentence[at + kReference.size()]));
    if (!numbered) {
      unnumbered += sentence[at++];
      continue;
    }
    unnumbered += "Reference.N";
    at += kReference.size();
    while (at < sentence.size() && std::isdigit(static_cast<unsigned char>(sentence[at]))) ++at;
  }
  return unnumbered;
}

class Generator {
 public:
  Generator(std::uint64_t seed, const Options& options) : seed_(seed), options_(options), random_(seed) {}

  Tally Run() {
    tally_.parts = 1;
    try {
      kind_ = "made";
      Build();
      if (!ended_) Judge("made");
      for (int edit = 0; edit < options_.edits && !ended_; ++edit) {
        kind_.clear();
        const std::string what = Edit();
        if (what.empty()) continue;
        if (kind_.empty()) kind_ = EditKind(what);
        ++tally_.edits;
        if (failing_) {
          if (!FailAndMend(what)) break;
        } else {
          if (!UpdateOrRefuse(what)) break;
          Judge(what);
        }
        TakeNewReferences();
      }
    } catch (const QORThrown& thrown) {
      Fail("the part threw \"" + std::string(thrown->GetMessageText().ConvertToChar()) + "\"");
      thrown.Flush();
    } catch (const std::exception& exception) {
      Fail(std::string("the part threw \"") + exception.what() + "\"");
    }
    return tally_;
  }

 private:
  // --- Randomness ---------------------------------------------------------------------------------------
  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool Chance(double probability) { return Uniform(0, 1) < probability; }
  /// A dimension rounded to a tenth, as a user types it.
  double Dimension(double low, double high) { return std::round(Uniform(low, high) * 10) / 10; }

  // --- The part -----------------------------------------------------------------------------------------
  double Length() const { return 2 * kMargin + kPitch * static_cast<double>(slots_.size()); }
  double SlotCentre(int slot) const { return kMargin + kPitch * (slot + 0.5); }
  Feature Find(const std::string& name) const {
    Feature found = part_.Find(name);
    if (!found) throw std::runtime_error("no feature " + name);
    return found;
  }
  Sketch FindSketch(const std::string& name) const { return Sketch(Find(name).Spec()); }
  Element TopOfBlock() const { return Find(pad_).FaceAt({kFreeX, 0, height_}); }

  /// The block, then slots, corners and perhaps a geometrical set until the part holds as many features as
  /// drawn for it.
  void Build() {
    const int target = kFewestFeatures + Below(kMostFeatures - kFewestFeatures + 1);
    // A third of the slots or so stays free for the edits to fill.
    slots_.assign(static_cast<size_t>(3 + target / 3 + Below(3)), std::nullopt);
    height_ = Dimension(kMinHeight, kMaxHeight);
    Sketch sketch = part_.NewSketch(Workbench::Rectangle(0, -kHalfWidth, Length(), kHalfWidth));
    baseSketch_ = sketch.Name();
    const auto names = sketch.Names();
    front_.pieces = {{names[0], 0}};
    right_.pieces = {{names[1], -kHalfWidth}};
    pad_ = part_.Pad(sketch, height_).Name();
    features_ = 2;
    part_.Update();
    Log("block " + std::to_string(Length()) + " x 40 x " + Text(height_));
    TakeBlockReferences();
    if (target - features_ >= kWireframeFeatures && Chance(0.4)) MakeWireframe();
    for (int corner = 0; corner < 4; ++corner)
      if (features_ < target && Chance(0.3)) AddCorner(corner, false);
    while (features_ < target && !AddSlot(false).empty()) continue;
    for (int corner = 0; corner < 4 && features_ < kFewestFeatures; ++corner) AddCorner(corner, false);
    if (!UpdateOrRefuse("build")) return;
    TakeNewReferences();
  }

  std::optional<int> FreeSlot() {
    std::vector<int> free;
    for (size_t slot = 0; slot < slots_.size(); ++slot)
      if (!slots_[slot]) free.push_back(static_cast<int>(slot));
    if (free.empty()) return std::nullopt;
    return free[static_cast<size_t>(Below(static_cast<int>(free.size())))];
  }

  /// A kind of slot whose features the part still has room for; bodies, and holes sketched in the block's
  /// profile, go where they go: only the others are inserted upstream.
  std::optional<SlotKind> SlotKindToAdd(bool upstream) {
    static const SlotKind upstreamKinds[] = {SlotKind::Boss, SlotKind::Pocket,  SlotKind::Through,  SlotKind::Hole,
                                             SlotKind::Ring, SlotKind::Stadium, SlotKind::UserBoss, SlotKind::Extruded};
    std::vector<SlotKind> kinds;
    if (upstream)
      kinds.assign(std::begin(upstreamKinds), std::end(upstreamKinds));
    else
      for (int kind = 0; kind < kSlotKinds; ++kind) kinds.push_back(static_cast<SlotKind>(kind));
    std::erase_if(kinds, [this](SlotKind kind) { return features_ + FeaturesOf(kind) > kMostFeatures; });
    if (kinds.empty()) return std::nullopt;
    return kinds[static_cast<size_t>(Below(static_cast<int>(kinds.size())))];
  }

  /// A new feature in a free slot, of the kind given or of one drawn; `upstream` puts it right after the
  /// block's pad. Answers what was done.
  std::string AddSlot(bool upstream, std::optional<SlotKind> given = std::nullopt) {
    const auto free = FreeSlot();
    auto kind = given ? given : SlotKindToAdd(upstream);
    if (kind && features_ + FeaturesOf(*kind) > kMostFeatures) kind.reset();
    if (!free || !kind) return {};
    const int index = *free;
    Slot slot;
    slot.kind = *kind;
    slot.cx = SlotCentre(index);
    if (upstream) part_.InsertAfter(Find(pad_));
    MakeSlot(slot, index);
    if (upstream) part_.InsertAfter({});
    features_ += FeaturesOf(slot.kind);
    slots_[static_cast<size_t>(index)] = slot;
    pendingSlots_.push_back(index);
    const std::string what = std::string(upstream ? "insert upstream " : "add ") + NameOf(slot.kind) + " in slot " +
                             std::to_string(index) + Describe(slot);
    Log(what);
    return what;
  }

  /// Draws the slot's dimensions and makes its features.
  void MakeSlot(Slot& slot, int index) {
    switch (slot.kind) {
      case SlotKind::Boss:
      case SlotKind::BodyBoss:
      case SlotKind::UserBoss:
        MakeBoss(slot);
        break;
      case SlotKind::Ring:
        MakeRing(slot);
        break;
      case SlotKind::Pocket:
      case SlotKind::Through:
        MakePocket(slot);
        break;
      case SlotKind::Hole:
        Offset(slot, 2, 5);
        slot.h = Dimension(2, 8);
        slot.feature = part_.Hole(TopOfBlock(), slot.cx, slot.cy, 2 * slot.r, slot.h).Name();
        break;
      case SlotKind::SketchHole:
        Offset(slot, 2, 5);
        slot.sketch = baseSketch_;
        slot.elements = {FindSketch(baseSketch_).AddCircle(slot.cx, slot.cy, slot.r)};
        slot.feature = pad_;
        break;
      case SlotKind::BodyCut: {
        Offset(slot, 2, 5);
        Feature body = part_.NewBody();
        Sketch sketch = part_.NewSketch(Workbench::Circle(slot.cx, slot.cy, slot.r));
        slot.sketch = sketch.Name();
        slot.elements = sketch.Names();
        part_.Pad(sketch, kToolHeight);
        part_.WorkIn(Feature(part_.MainBody()));
        slot.feature = part_.Boolean(body, Part::Operation::Difference).Name();
        break;
      }
      case SlotKind::Stadium:
        MakeStadium(slot);
        break;
      case SlotKind::ClippedBoss:
        MakeClippedBoss(slot, index);
        break;
      case SlotKind::Extruded:
        MakeExtrudedBox(slot);
        break;
      case SlotKind::TwinBosses:
      case SlotKind::TwinPockets:
        MakeTwinCopies(slot);
        break;
    }
  }

  /// A bar padded on the top, to be cut in two by a strip pocketed into the block, or a pocket to be divided
  /// in two by a ridge padded on its floor up to half a unit below the top: the divider is `stripHalf` wide
  /// on either side of the slot's centre, and the pieces reach `a` from it, each at most 10 from the slot's
  /// centre wherever a move puts it.
  void MakeTwinCopies(Slot& slot) {
    slot.cx += Dimension(-0.5, 0.5);
    slot.cy = Dimension(-2, 2);
    slot.a = Dimension(6, 8);
    slot.r = Dimension(1.5, 3);
    slot.stripHalf = Dimension(1, slot.a - 3);
    const bool bosses = slot.kind == SlotKind::TwinBosses;
    slot.h = Dimension(3, 8);
    slot.stripDepth = bosses ? slot.h + Dimension(0.5, 2) : slot.h - 0.5;
    Sketch sketch = part_.NewSketch(
        TopOfBlock(), Workbench::Rectangle(slot.cx - slot.a, slot.cy - slot.r, slot.cx + slot.a, slot.cy + slot.r));
    slot.sketch = sketch.Name();
    slot.elements = sketch.Names();
    slot.feature = (bosses ? part_.Pad(sketch, slot.h) : part_.Pocket(sketch, slot.h)).Name();
  }

  /// The strip or the ridge that divides a bar or a pocket, once built, into twin copies.
  void Divide(Slot& slot) {
    const bool bosses = slot.kind == SlotKind::TwinBosses;
    const Element face = Find(slot.feature).FaceAt({slot.cx, slot.cy, TopOf(slot)});
    // Past the bar's or the pocket's sides, so that the divider cuts or fills it whole across.
    Sketch divider = part_.NewSketch(face, Workbench::Rectangle(slot.cx - slot.stripHalf, slot.cy - slot.r - 1,
                                                                slot.cx + slot.stripHalf, slot.cy + slot.r + 1));
    slot.attachSketch = divider.Name();
    slot.attachFeature = (bosses ? part_.Pocket(divider, slot.stripDepth) : part_.Pad(divider, slot.stripDepth)).Name();
    slot.attached = Attachment::Divider;
  }

  /// A ring standing on the top, revolved about the slot's vertical axis.
  void MakeRing(Slot& slot) {
    slot.r = Dimension(2, 3.5);
    slot.r2 = Dimension(slot.r + 1.5, 6);
    slot.h = Dimension(3, 10);
    // In the zx plane: the sketch's first coordinate is z, its second x.
    Sketch sketch =
        part_.NewSketch(Workbench::Rectangle(height_, slot.cx + slot.r, height_ + slot.h, slot.cx + slot.r2), 3);
    slot.sketch = sketch.Name();
    slot.elements = sketch.Names();
    slot.feature = part_.Revolution(sketch, 360, QORMathLine({slot.cx, 0, 0}, QORMathDirection(0, 0, 1))).Name();
  }

  /// A square pocket in the top, or a slot across it from front to back.
  void MakePocket(Slot& slot) {
    slot.r = slot.kind == SlotKind::Pocket ? Dimension(3, 6) : Dimension(2, 4);
    slot.h = Dimension(2, 8);
    const double y0 = slot.kind == SlotKind::Pocket ? -slot.r : -kHalfWidth - 5;
    const double y1 = slot.kind == SlotKind::Pocket ? slot.r : kHalfWidth + 5;
    Sketch sketch = part_.NewSketch(TopOfBlock(), Workbench::Rectangle(slot.cx - slot.r, y0, slot.cx + slot.r, y1));
    slot.sketch = sketch.Name();
    slot.elements = sketch.Names();
    slot.feature = part_.Pocket(sketch, slot.h).Name();
  }

  /// Moves the slot's centre off the middle and draws its radius.
  void Offset(Slot& slot, double fewest, double most) {
    slot.cx += Dimension(-2, 2);
    slot.cy = Dimension(-2, 2);
    slot.r = Dimension(fewest, most);
  }

  /// A cylinder on the top: a pad of the main body, a pad of a body of its own joined to it, or the pad of a
  /// solid user feature.
  void MakeBoss(Slot& slot) {
    Offset(slot, 3, 6);
    slot.h = Dimension(3, 10);
    Workbench::Feature body;
    if (slot.kind == SlotKind::BodyBoss) body = part_.NewBody();
    Sketch sketch = part_.NewSketch(TopOfBlock(), Workbench::Circle(slot.cx, slot.cy, slot.r));
    slot.sketch = sketch.Name();
    slot.elements = sketch.Names();
    if (slot.kind == SlotKind::UserBoss) {
      slot.feature = part_.PadUserFeature(sketch, slot.h).Name();
      slot.pad = Feature(Workbench::WbFeatureServices::GetObject(Find(slot.feature).Spec(), MaResultOUT)).Name();
      return;
    }
    slot.feature = slot.pad = part_.Pad(sketch, slot.h).Name();
    if (slot.kind == SlotKind::BodyBoss) {
      part_.WorkIn(Feature(part_.MainBody()));
      slot.feature = part_.Boolean(body, Part::Operation::Union).Name();
    }
  }

  /// A boss of two straight sides along x and two half circles: the arc at +x is the one referred to.
  void MakeStadium(Slot& slot) {
    slot.cx += Dimension(-1, 1);
    slot.cy = Dimension(-2, 2);
    slot.a = Dimension(1, 3);
    slot.r = Dimension(2, 4);
    slot.h = Dimension(3, 10);
    const double left = slot.cx - slot.a, right = slot.cx + slot.a, low = slot.cy - slot.r, high = slot.cy + slot.r;
    const Workbench::Profile profile = Workbench::Profile()
                                           .Line(left, low, right, low)
                                           .Arc(right, low, right + slot.r, slot.cy, right, high)
                                           .Line(right, high, left, high)
                                           .Arc(left, high, left - slot.r, slot.cy, left, low);
    Sketch sketch = part_.NewSketch(TopOfBlock(), profile);
    slot.sketch = sketch.Name();
    slot.elements = sketch.Names();
    slot.feature = part_.Pad(sketch, slot.h).Name();
  }

  /// A boss made in two bodies of its own: a tall cylinder, intersected with a square pad up to the boss's
  /// height, and the intersection joined to the block.
  void MakeClippedBoss(Slot& slot, int index) {
    Offset(slot, 3, 6);
    slot.h = Dimension(3, 10);
    Feature tool = part_.NewBody();
    Sketch circle = part_.NewSketch(Workbench::Circle(slot.cx, slot.cy, slot.r));
    slot.sketch = circle.Name();
    slot.elements = circle.Names();
    slot.pad = part_.Pad(circle, kToolHeight).Name();
    Feature clip = part_.NewBody();
    // Wide enough for the circle wherever a move puts it within the slot.
    const double centre = SlotCentre(index), half = kPitch / 2 - 1;
    slot.box =
        part_.Pad(part_.NewSketch(Workbench::Rectangle(centre - half, -half, centre + half, half)), height_ + slot.h)
            .Name();
    part_.Boolean(tool, Part::Operation::Intersection);
    part_.WorkIn(Feature(part_.MainBody()));
    slot.feature = part_.Boolean(clip, Part::Operation::Union).Name();
  }

  /// A box on the top: a surface swept up from a line sketched on the top, extruded along a line in y.
  void MakeExtrudedBox(Slot& slot) {
    slot.cx += Dimension(-2, 2);
    slot.a = Dimension(2, 5);
    slot.depth = Dimension(3, 8);
    slot.y0 = Dimension(-2, 2) - slot.depth / 2;
    slot.cy = slot.y0 + slot.depth / 2;
    slot.h = Dimension(3, 10);
    Sketch sketch =
        part_.NewSketch(TopOfBlock(), Workbench::Profile().Line(slot.cx - slot.a, slot.y0, slot.cx + slot.a, slot.y0));
    slot.sketch = sketch.Name();
    slot.elements = sketch.Names();
    const Feature surface = part_.ExtrudedSurface(sketch, slot.h);
    const Feature line = part_.Line({0, 0, 0}, {0, 1, 0});
    slot.surface = surface.Name();
    slot.line = line.Name();
    slot.feature = part_.Extrusion(surface, line, slot.depth).Name();
  }

  std::string Describe(const Slot& slot) const {
    return " at (" + Text(slot.cx) + ", " + Text(slot.cy) + ") r " + Text(slot.r) +
           (slot.r2 > 0 ? " r2 " + Text(slot.r2) : std::string()) + " h " + Text(slot.h);
  }

  CornerFrame FrameOf(int corner) const {
    const double x = corner == 1 || corner == 2 ? Length() : 0;
    const double y = corner >= 2 ? kHalfWidth : -kHalfWidth;
    return {x, y, x > 0 ? -1.0 : 1.0, y > 0 ? -1.0 : 1.0};
  }

  std::string AddCorner(int corner, bool upstream) {
    if (corners_[corner].kind != CornerKind::None || features_ >= kMostFeatures) return {};
    ++features_;
    Corner& dressed = corners_[corner];
    dressed.kind = Chance(0.5) ? CornerKind::Fillet : CornerKind::Chamfer;
    dressed.r = Dimension(2, 6);
    const CornerFrame frame = FrameOf(corner);
    const Element edge = Find(pad_).EdgeAt({frame.x, frame.y, height_ / 2});
    if (upstream) part_.InsertAfter(Find(pad_));
    dressed.feature =
        (dressed.kind == CornerKind::Fillet ? part_.Fillet({edge}, dressed.r) : part_.Chamfer({edge}, dressed.r))
            .Name();
    if (upstream) part_.InsertAfter({});
    pendingCorners_.push_back(corner);
    Consume(corner);
    const std::string what = std::string(upstream ? "insert upstream " : "add ") + NameOf(dressed.kind) +
                             " on corner " + std::to_string(corner) + " size " + Text(dressed.r);
    Log(what);
    return what;
  }

  // --- References ---------------------------------------------------------------------------------------
  bool Enabled(Situation situation) const {
    return std::find(options_.situations.begin(), options_.situations.end(), situation) != options_.situations.end();
  }

  /// A reference to the element of the feature at the locus: resolved in the main body's result, or in its own
  /// feature's for the geometrical set's elements.
  void Hold(const Feature& feature, const Locus& locus, Held held) {
    Element element;
    try {
      element = Pick(feature, locus);
    } catch (const std::invalid_argument& refused) {
      Fail(std::string("no single element to pick for the ") + NameOf(held.target) + " " + std::to_string(held.index) +
               " \"" + refused.what() + "\"",
           held.situation);
      return;
    }
    const Reference reference = held.context.empty() ? part_.Reference(element) : part_.ReferenceOnItsFeature(element);
    held.name = reference.Name();
    held_.push_back(std::move(held));
  }
  static Element Pick(const Feature& feature, const Locus& locus) {
    return locus.dimension == 2   ? feature.FaceAt(locus.at)
           : locus.dimension == 1 ? feature.EdgeAt(locus.at)
                                  : feature.VertexAt(locus.at);
  }

  /// Brings the references that the test picks into a situation that an edit made: their judgements are the
  /// situation's from then on. Where the situation is not made, they are no longer judged.
  void Bring(const std::function<bool(const Held&)>& picks, Situation situation) {
    const bool enabled = Enabled(situation);
    std::erase_if(held_, [&](Held& held) {
      if (held.situation || !picks(held)) return false;
      if (enabled) held.situation = situation;
      return !enabled;
    });
  }
  /// The references to a corner's vertical edge and its ends, which a dressing of the edge consumes.
  void Consume(int corner) {
    Bring(
        [corner](const Held& held) {
          return held.index == corner && (held.target == Target::Vertical || held.target == Target::TopCorner ||
                                          held.target == Target::BottomCorner);
        },
        Situation::Consumed);
  }
  /// The references to a slot's own elements that the targets name.
  void BringSlot(int index, std::initializer_list<Target> targets, Situation situation) {
    const std::vector<Target> named(targets);
    Bring(
        [&](const Held& held) {
          return held.index == index && std::find(named.begin(), named.end(), held.target) != named.end();
        },
        situation);
  }

  void TakeBlockReferences() {
    for (const Target target :
         {Target::Top, Target::Bottom, Target::Front, Target::Back, Target::Left, Target::Right, Target::FrontTop,
          Target::BackTop, Target::LeftTop, Target::RightTop, Target::FrontBottom})
      Hold(Find(pad_), LocusOfBlock(target, 0), Held(target));
    for (int corner = 0; corner < 4; ++corner)
      for (const Target target : {Target::Vertical, Target::TopCorner, Target::BottomCorner})
        Hold(Find(pad_), LocusOfBlock(target, corner), Held(target, corner));
  }

  /// References to the elements of the slots and corners made since the last ones were taken.
  void TakeNewReferences() {
    for (const int index : pendingSlots_) {
      const Slot& slot = *slots_[static_cast<size_t>(index)];
      if (!slot.active) continue;
      const Feature feature = Find(slot.feature);
      for (const Target target : {Target::Lateral, Target::Cap, Target::Wall, Target::CapEdge, Target::SlotVertex}) {
        const Locus locus = LocusOfSlot(target, slot, 0);
        if (locus.possible) Hold(feature, locus, Held(target, index));
      }
    }
    pendingSlots_.clear();
    for (const int index : pendingTwins_) {
      const Slot& slot = *slots_[static_cast<size_t>(index)];
      const Feature strip = Find(slot.attachFeature);
      for (const Target target : {Target::TwinArc, Target::TwinLine, Target::TwinFloorVertex, Target::TwinTopVertex,
                                  Target::TwinFootVertex, Target::TwinCap, Target::TwinSide})
        for (const int side : {1, -1}) {
          const Locus locus = LocusOfSlot(target, slot, side);
          if (locus.possible) Hold(strip, locus, Held(target, index, side, Situation::Twins));
        }
    }
    pendingTwins_.clear();
    for (const int index : pendingStacks_) {
      const Slot& slot = *slots_[static_cast<size_t>(index)];
      const Feature stacked = Find(slot.attachFeature);
      for (const Target target : {Target::StackFoot, Target::StackSide, Target::StackCap, Target::StackRim,
                                  Target::StackFootCorner, Target::StackFootLine})
        for (int which = 0; which < (OfSquare(target) ? 4 : 1); ++which) {
          const Locus locus = LocusOfSlot(target, slot, which);
          if (locus.possible) Hold(stacked, locus, Held(target, index, which, Situation::Overhang));
        }
    }
    pendingStacks_.clear();
    for (const int index : pendingCopies_) {
      const Slot& slot = *slots_[static_cast<size_t>(index)];
      const auto targets = slot.kind == SlotKind::TwinBosses
                               ? std::vector<Target>{Target::TwinBossCap, Target::TwinBossWall}
                               : std::vector<Target>{Target::TwinPocketFloor};
      for (const Target target : targets)
        for (const int side : {1, -1, 2, -2})
          if (std::abs(side) == 1 || target == Target::TwinBossWall)
            Hold(Find(slot.attachFeature), LocusOfSlot(target, slot, side),
                 Held(target, index, side, Situation::Twins));
    }
    pendingCopies_.clear();
    for (const int index : pendingSplits_) {
      const Slot& slot = *slots_[static_cast<size_t>(index)];
      if (!slot.active || !slot.split) continue;
      const Feature feature = Find(slot.feature);
      const Situation situation = slot.split->situation;
      for (int piece = 0; piece < static_cast<int>(slot.split->pieces.size()); ++piece)
        for (const Target target : {Target::SplitFace, Target::SplitLower, Target::SplitUpper})
          Hold(feature, LocusOfSlot(target, slot, piece), Held(target, index, piece, situation));
      for (int seam = 0; seam < static_cast<int>(slot.split->seams.size()); ++seam)
        for (const Target target : {Target::SplitSeam, Target::SplitSeamLower, Target::SplitSeamUpper})
          Hold(feature, LocusOfSlot(target, slot, seam), Held(target, index, seam, situation));
    }
    pendingSplits_.clear();
    if (pendingWireframe_) TakeWireframeReferences();
    pendingWireframe_ = false;
    for (const int corner : pendingCorners_)
      if (corners_[corner].Dressed())
        Hold(Find(corners_[corner].feature), LocusOfCorner(corner), Held(Target::Dressing, corner));
    pendingCorners_.clear();
  }

  void TakeWireframeReferences() {
    const auto holdOn = [this](const std::string& feature, Target target) {
      Hold(Find(feature), LocusOfWireframe(target), Held(target, 0, 0, std::nullopt, feature));
    };
    const Wireframe& w = wireframe_;
    holdOn(w.pointName, Target::Point);
    // Not the line's ends: a vertex of a wire is named by the wire's edges around it, and both ends of a lone
    // line have the same one.
    holdOn(w.lineName, Target::LineEdge);
    holdOn(w.planeName, Target::PlaneFace);
    holdOn(w.sketch, Target::SketchEnd);
    holdOn(w.sketch, Target::SketchCorner);
    holdOn(w.sketch, Target::SketchLine);
    holdOn(w.surface, Target::SurfaceFace);
    holdOn(w.surface, Target::SurfaceEdge);
    holdOn(w.translation, Target::MovedFace);
    holdOn(w.userExtrusion, Target::StripBase);
    holdOn(w.userExtrusion, Target::StripCap);
  }

  // --- The geometrical set ------------------------------------------------------------------------------
  QORMathPoint PointFarFromTheBlock() { return {Dimension(-30, -10), Dimension(0, 30), Dimension(0, 30)}; }
  QORMathPoint LineStart() { return {Dimension(-30, -10), Dimension(-40, -30), Dimension(0, 10)}; }
  QORMathVector LineRun() { return {Dimension(5, 20), Dimension(-5, 5), Dimension(5, 20)}; }
  QORMathPoint PlaneOrigin() { return {Dimension(-60, -40), Dimension(-20, 20), Dimension(-10, 10)}; }
  QORMathVector PlaneNormal() {
    static const QORMathVector normals[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0},
                                            {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
    return normals[Below(7)];
  }
  QORMathVector Translation() { return {Dimension(-10, 10), Dimension(10, 30), Dimension(-10, 10)}; }

  /// The geometrical set, away from the block: none of its elements meets the bodies.
  void MakeWireframe() {
    Wireframe& w = wireframe_;
    w.made = true;
    part_.NewGeometricalSet();
    w.point = PointFarFromTheBlock();
    w.pointName = part_.Point(w.point).Name();
    w.start = LineStart();
    w.end = w.start + LineRun();
    w.lineName = part_.Line(w.start, w.end).Name();
    w.origin = PlaneOrigin();
    w.normal = PlaneNormal();
    w.planeName = part_.Plane(w.origin, QORMathDirection(w.normal)).Name();
    w.x0 = Dimension(0, 20);
    w.x1 = w.x0 + Dimension(20, 40);
    w.y0 = Dimension(40, 60);
    w.y1 = w.y0 + Dimension(5, 15);
    w.height = Dimension(5, 15);
    Sketch sketch = part_.NewSketch(Workbench::Profile().Line(w.x0, w.y0, w.x1, w.y0).Line(w.x1, w.y0, w.x1, w.y1));
    w.sketch = sketch.Name();
    w.firstLine = sketch.Names().front();
    w.surface = part_.ExtrudedSurface(sketch, w.height).Name();
    w.moved = Translation();
    w.translation = part_.Translate(Find(w.surface), w.moved).Name();
    w.stripY0 = Dimension(-80, -70);
    w.stripY1 = w.stripY0 + Dimension(5, 15);
    w.stripZ = Dimension(-10, 10);
    w.stripWidth = Dimension(3, 8);
    // On the yz plane: the sketch's first coordinate is y, its second z, and it sweeps along x.
    const Sketch strip = part_.NewSketch(Workbench::Profile().Line(w.stripY0, w.stripZ, w.stripY1, w.stripZ), 2);
    w.strip = part_.ExtrudedSurface(strip, w.stripWidth).Name();
    part_.WorkIn(Feature(part_.MainBody()));
    w.reach = Dimension(3, 10);
    w.userExtrusion = part_.ExtrusionUserFeature(Find(w.strip), Find(w.lineName), w.reach).Name();
    features_ += kWireframeFeatures;
    pendingWireframe_ = true;
    Log("geometrical set: point " + Text(w.point) + ", line " + Text(w.start) + " to " + Text(w.end) + ", plane " +
        Text(w.origin) + " normal " + Text(w.normal) + ", surface from x " + Text(w.x0) + " to " + Text(w.x1) +
        " at y " + Text(w.y0) + " to y " + Text(w.y1) + " h " + Text(w.height) + " moved by " + Text(w.moved) +
        ", strip at z " + Text(w.stripZ) + " from y " + Text(w.stripY0) + " to y " + Text(w.stripY1) + " width " +
        Text(w.stripWidth) + " extruded " + Text(w.reach));
  }

  /// One edit of the geometrical set: a datum moved, a dimension changed, its sketch moved or split.
  std::string EditWireframe() {
    Wireframe& w = wireframe_;
    if (!w.made) return {};
    switch (Below(8)) {
      case 6: {
        w.reach = Dimension(3, 10);
        Feature extrusion(Workbench::WbFeatureServices::GetObject(Find(w.userExtrusion).Spec(), MaResultOUT));
        extrusion.SetLength(w.reach);
        return Log("extrude the strip " + Text(w.reach));
      }
      case 0:
        w.point = PointFarFromTheBlock();
        Find(w.pointName).SetCoordinates({w.point.GetX(), w.point.GetY(), w.point.GetZ()});
        return Log("move the point to " + Text(w.point));
      case 1:
        w.start = LineStart();
        w.end = w.start + LineRun();
        Find(w.lineName)
            .SetCoordinates({w.start.GetX(), w.start.GetY(), w.start.GetZ(), w.end.GetX(), w.end.GetY(), w.end.GetZ()});
        return Log("move the line to " + Text(w.start) + " to " + Text(w.end));
      case 2:
        w.origin = PlaneOrigin();
        w.normal = PlaneNormal();
        Find(w.planeName)
            .SetCoordinates(
                {w.origin.GetX(), w.origin.GetY(), w.origin.GetZ(), w.normal.GetX(), w.normal.GetY(), w.normal.GetZ()});
        return Log("move the plane to " + Text(w.origin) + " normal " + Text(w.normal));
      case 3:
        w.height = Dimension(5, 15);
        Find(w.surface).SetLength(w.height);
        return Log("surface height " + Text(w.height));
      case 4:
        w.moved = Translation();
        Find(w.translation).SetCoordinates({w.moved.GetX(), w.moved.GetY(), w.moved.GetZ()});
        return Log("translate the surface by " + Text(w.moved));
      case 5:
        if (w.pieces < 3) {
          FindSketch(w.sketch).Split(w.firstLine, 0.5);
          ++w.pieces;
          return Log("split the surface's sketch line");
        }
        [[fallthrough]];
      default: {
        const double dx = Dimension(-10, 10), dy = Dimension(-10, 10);
        Sketch sketch = FindSketch(w.sketch);
        for (const std::string& element : sketch.Names()) sketch.Move(element, dx, dy);
        w.x0 += dx;
        w.x1 += dx;
        w.y0 += dy;
        w.y1 += dy;
        return Log("move the surface's sketch by (" + Text(dx) + ", " + Text(dy) + ")");
      }
    }
  }

  // --- Where the elements lie, by the construction ------------------------------------------------------
  bool CornerDressed(int corner) const { return corners_[corner].Dressed(); }

  static Locus On(short dimension, Carrier carrier, Extent extent, const QORMathPoint& at) {
    return {true, dimension, std::move(carrier), std::move(extent), at};
  }
  static Locus Impossible() {
    Locus locus;
    locus.possible = false;
    return locus;
  }

  Locus LocusOfBlock(Target target, int index) const {
    const double l = Length(), w = kHalfWidth, h = height_;
    const Extent footprint = InBox(0, l, -w, w, -kFar, kFar);
    switch (target) {
      case Target::Top:
        return On(2, Carrier::Plane(2, h), footprint, {kFreeX, 0, h});
      case Target::Bottom:
        return On(2, Carrier::Plane(2, 0), footprint, {kFreeX, 0, 0});
      case Target::Front:
        return On(2, Carrier::Plane(1, -w), InBox(0, l, -kFar, kFar, 0, h), {kFreeX, -w, h / 2});
      case Target::Back:
        return On(2, Carrier::Plane(1, w), InBox(0, l, -kFar, kFar, 0, h), {kFreeX, w, h / 2});
      case Target::Left:
        return On(2, Carrier::Plane(0, 0), InBox(-kFar, kFar, -w, w, 0, h), {0, 0, h / 2});
      case Target::Right:
        return On(2, Carrier::Plane(0, l), InBox(-kFar, kFar, -w, w, 0, h), {l, -kFreeX, h / 2});
      case Target::FrontTop:
        return On(1, Carrier::Line(0, -w, h), footprint, {kFreeX, -w, h});
      case Target::BackTop:
        return On(1, Carrier::Line(0, w, h), footprint, {kFreeX, w, h});
      case Target::LeftTop:
        return On(1, Carrier::Line(1, h, 0), footprint, {0, 0, h});
      case Target::RightTop:
        return On(1, Carrier::Line(1, h, l), footprint, {l, -kFreeX, h});
      case Target::FrontBottom:
        return On(1, Carrier::Line(0, -w, 0), footprint, {kFreeX, -w, 0});
      case Target::Vertical: {
        const CornerFrame frame = FrameOf(index);
        return On(1, Carrier::Line(2, frame.x, frame.y), InBox(-kFar, kFar, -kFar, kFar, 0, h),
                  {frame.x, frame.y, h / 2});
      }
      case Target::TopCorner:
      case Target::BottomCorner: {
        const CornerFrame frame = FrameOf(index);
        const QORMathPoint corner(frame.x, frame.y, target == Target::TopCorner ? h : 0);
        return On(0, Carrier::Point(corner), Anywhere(), corner);
      }
      default:
        return Impossible();
    }
  }

  /// The height a slot's feature rises to or sinks to.
  double TopOf(const Slot& slot) const { return IsRaised(slot.kind) ? height_ + slot.h : height_ - slot.h; }
  /// A height halfway up the slot's side: a hole through the block's is as high as the block.
  double MiddleOf(const Slot& slot) const {
    if (IsRaised(slot.kind)) return height_ + slot.h / 2;
    if (slot.kind == SlotKind::SketchHole || slot.kind == SlotKind::BodyCut) return height_ / 2;
    return height_ - slot.h / 2;
  }
  /// The heights the slot's side spans.
  std::pair<double, double> HeightsOf(const Slot& slot) const {
    if (IsRaised(slot.kind)) return {height_, TopOf(slot)};
    if (slot.kind == SlotKind::SketchHole || slot.kind == SlotKind::BodyCut) return {0, height_};
    return {TopOf(slot), height_};
  }
  /// A point of a rounded boss's arc at +x, an eighth of a turn from its middle, where a split cuts it.
  static QORMathPoint OnStadiumArc(const Slot& slot, double z) {
    const double eighth = slot.r / std::sqrt(2.0);
    return {slot.cx + slot.a + eighth, slot.cy + eighth, z};
  }
  /// The x of the flat side at +x of a pocket, a through slot or an extruded box, and the y its sides span.
  static double WallX(const Slot& slot) { return slot.cx + (slot.kind == SlotKind::Extruded ? slot.a : slot.r); }
  static std::pair<double, double> WallSpan(const Slot& slot) {
    if (slot.kind == SlotKind::Through) return {-kHalfWidth, kHalfWidth};
    if (slot.kind == SlotKind::Extruded) return {slot.y0, slot.y0 + slot.depth};
    return {slot.cy - slot.r, slot.cy + slot.r};
  }

  Locus LocusOfSlot(Target target, const Slot& slot, int side) const {
    const double top = TopOf(slot);
    const auto [low, high] = HeightsOf(slot);
    const double outer = slot.kind == SlotKind::Ring ? slot.r2 : slot.r;
    switch (target) {
      case Target::Lateral:
        if (slot.kind == SlotKind::Stadium)
          return On(2, Carrier::Cylinder(slot.cx + slot.a, slot.cy, slot.r),
                    InBox(slot.cx + slot.a, kFar, -kFar, kFar, low, high), OnStadiumArc(slot, MiddleOf(slot)));
        if (!IsRound(slot.kind)) return Impossible();
        // A quarter turn from the seam, which a cylinder's face and its circles share at angle 0.
        return On(2, Carrier::Cylinder(slot.cx, slot.cy, outer), InBox(-kFar, kFar, -kFar, kFar, low, high),
                  {slot.cx, slot.cy + outer, MiddleOf(slot)});
      case Target::Cap:
        // Holes through the block have no cap of their own.
        if (slot.kind == SlotKind::SketchHole || slot.kind == SlotKind::BodyCut) return Impossible();
        return On(2, Carrier::Plane(2, top), OffTheStackedFoot(slot, CapExtent(slot)),
                  {slot.cx, slot.kind == SlotKind::Ring ? slot.cy + (slot.r + slot.r2) / 2 : slot.cy, top});
      case Target::Wall:
        if (slot.kind == SlotKind::Stadium)
          return On(2, Carrier::Plane(1, slot.cy + slot.r),
                    InBox(slot.cx - slot.a, slot.cx + slot.a, -kFar, kFar, low, high),
                    {slot.cx, slot.cy + slot.r, MiddleOf(slot)});
        if (slot.kind == SlotKind::Pocket || slot.kind == SlotKind::Through || slot.kind == SlotKind::Extruded) {
          const auto [y0, y1] = WallSpan(slot);
          return On(2, Carrier::Plane(0, WallX(slot)), InBox(-kFar, kFar, y0, y1, low, high),
                    {WallX(slot), slot.cy, MiddleOf(slot)});
        }
        return Impossible();
      case Target::CapEdge: {
        if (IsRound(slot.kind)) {
          // A raised feature's top rim; the rim a hole leaves in the block's top.
          const double z = IsRaised(slot.kind) ? top : height_;
          return On(1, Carrier::Circle(slot.cx, slot.cy, outer, z), Anywhere(), {slot.cx, slot.cy + outer, z});
        }
        if (slot.kind == SlotKind::Stadium)
          return On(1, Carrier::Circle(slot.cx + slot.a, slot.cy, slot.r, top),
                    InBox(slot.cx + slot.a, kFar, -kFar, kFar, -kFar, kFar), OnStadiumArc(slot, top));
        const auto [y0, y1] = WallSpan(slot);
        return On(1, Carrier::Line(1, top, WallX(slot)), InBox(-kFar, kFar, y0, y1, -kFar, kFar),
                  {WallX(slot), slot.cy, top});
      }
      case Target::SlotVertex: {
        QORMathPoint corner;
        switch (slot.kind) {
          case SlotKind::Pocket:
            corner = {slot.cx + slot.r, slot.cy + slot.r, height_};
            break;
          case SlotKind::Through:
            corner = {slot.cx + slot.r, -kHalfWidth, height_};
            break;
          case SlotKind::Extruded:
            corner = {slot.cx + slot.a, slot.y0 + slot.depth, top};
            break;
          case SlotKind::Stadium:
            corner = {slot.cx + slot.a, slot.cy + slot.r, top};
            break;
          default:
            return Impossible();
        }
        return On(0, Carrier::Point(corner), Anywhere(), corner);
      }
      case Target::TwinBossCap:
      case Target::TwinBossWall:
      case Target::TwinPocketFloor: {
        if (slot.attached != Attachment::Divider) return Impossible();
        // The piece at +x or -x by the side's sign, between the divider and the piece's end; a wall at +y for
        // a side of 2 or -2, at -y for 1 or -1.
        const int along = side > 0 ? 1 : -1;
        const double inner = slot.cx + along * slot.stripHalf, outer = slot.cx + along * slot.a;
        const double x0 = std::min(inner, outer), x1 = std::max(inner, outer), middle = (x0 + x1) / 2;
        if (target == Target::TwinBossWall) {
          const double y = slot.cy + (std::abs(side) == 2 ? slot.r : -slot.r);
          return On(2, Carrier::Plane(1, y), InBox(x0, x1, -kFar, kFar, height_, top),
                    {middle, y, (height_ + top) / 2});
        }
        return On(2, Carrier::Plane(2, top), InBox(x0, x1, slot.cy - slot.r, slot.cy + slot.r, -kFar, kFar),
                  {middle, slot.cy, top});
      }
      case Target::SplitFace:
      case Target::SplitLower:
      case Target::SplitUpper:
      case Target::SplitSeam:
      case Target::SplitSeamLower:
      case Target::SplitSeamUpper:
        return LocusOfSplit(target, slot, side);
      default:
        return LocusOfAttachment(target, slot, side);
    }
  }

  /// A piece of a split element: its face across the heights the slot's side spans, the edges where that
  /// face meets the block's top and the boss's cap, or the pocket's floor and the block's top; or where the
  /// pieces meet: the edge between their faces and its ends.
  Locus LocusOfSplit(Target target, const Slot& slot, int side) const {
    if (!slot.split) return Impossible();
    const SplitElement& split = *slot.split;
    const auto [low, high] = HeightsOf(slot);
    const double middle = (low + high) / 2;
    if (target >= Target::SplitSeam) {
      const auto& seam = split.seams[static_cast<size_t>(side)];
      const double x = slot.cx + seam[0], y = slot.cy + seam[1];
      const double z = target == Target::SplitSeamLower ? low : high;
      Locus locus = target == Target::SplitSeam
                        ? On(1, Carrier::Line(2, x, y), InBox(-kFar, kFar, -kFar, kFar, low, high), {x, y, middle})
                        : On(0, Carrier::Point({x, y, z}), Anywhere(), {x, y, z});
      locus.mayGo = split.changed;
      return locus;
    }
    const Piece& piece = split.pieces[static_cast<size_t>(side)];
    if (piece.removed) return Impossible();
    const double z = target == Target::SplitLower ? low : target == Target::SplitUpper ? high : middle;
    const Extent heights = target == Target::SplitFace ? InBox(-kFar, kFar, -kFar, kFar, low, high) : Anywhere();
    if (piece.arc) {
      const double x = slot.cx + piece.ox, y = slot.cy + piece.oy, half = (piece.from + piece.to) / 2;
      const QORMathPoint at(x + piece.radius * std::cos(half), y + piece.radius * std::sin(half), z);
      const Extent extent = Both(heights, Around(x, y, piece.radius, piece.from, piece.to));
      if (target == Target::SplitFace) return On(2, Carrier::Cylinder(x, y, piece.radius), extent, at);
      return On(1, Carrier::Circle(x, y, piece.radius, z), extent, at);
    }
    const QORMathPoint start(slot.cx + piece.x0, slot.cy + piece.y0, z), end(slot.cx + piece.x1, slot.cy + piece.y1, z);
    const QORMathVector along = end - start;
    const Extent extent = Both(heights, Along(start, end));
    const QORMathPoint at = start + 0.5 * along;
    if (target == Target::SplitFace) return On(2, Carrier::Plane(start, {along.GetY(), -along.GetX(), 0}), extent, at);
    return On(1, Carrier::Line(start, along), extent, at);
  }

  Extent CapExtent(const Slot& slot) const {
    switch (slot.kind) {
      case SlotKind::Stadium:
        return InBox(slot.cx - slot.a - slot.r, slot.cx + slot.a + slot.r, slot.cy - slot.r, slot.cy + slot.r, -kFar,
                     kFar);
      case SlotKind::Pocket:
      case SlotKind::Through:
      case SlotKind::Extruded: {
        const double half = slot.kind == SlotKind::Extruded ? slot.a : slot.r;
        const auto [y0, y1] = WallSpan(slot);
        return InBox(slot.cx - half, slot.cx + half, y0, y1, -kFar, kFar);
      }
      default:
        return InCylinder(slot.cx, slot.cy, slot.kind == SlotKind::Ring ? slot.r2 : slot.r, -kFar, kFar);
    }
  }

  /// The extent less the foot of a pad stacked on the boss. Where the pad overhangs the rim, its foot's exposed
  /// part is a face of the pad on the cap's plane just beyond the rim, whose middle may lie within the slack of
  /// the rim; no point of the cap lies within the foot.
  static Extent OffTheStackedFoot(const Slot& slot, Extent extent) {
    if (slot.attached != Attachment::Stacked) return extent;
    const double x = slot.cx + slot.stackDx, y = slot.cy + slot.stackDy, within = slot.stackRadius - kSlack;
    const bool square = slot.stackSquare;
    return [=, extent = std::move(extent)](const QORMathPoint& p) {
      const bool onFoot = square ? std::abs(p.GetX() - x) < within && std::abs(p.GetY() - y) < within
                                 : RadialDistance(p, x, y) < within;
      return !onFoot && extent(p);
    };
  }

  /// The elements of a strip across a round boss, on the side given, and of a pad stacked on it. The strip
  /// runs along y, its walls at x = cx ± stripHalf; each wall meets the boss's side in two lines at
  /// y = cy ± reach, and a shallow strip's floor meets it in two arcs, at +y and -y. A deep one cuts the side,
  /// the cap and the rim each in two, at +x and -x.
  Locus LocusOfAttachment(Target target, const Slot& slot, int side) const {
    const double top = TopOf(slot);
    if (target >= Target::StackFoot) {
      if (slot.attached != Attachment::Stacked) return Impossible();
      if (slot.stackSquare) return LocusOfSquare(target, slot, side);
      if (OfSquare(target)) return Impossible();
      const double x = slot.cx + slot.stackDx, y = slot.cy + slot.stackDy, radius = slot.stackRadius;
      const double cap = top + slot.stackHeight;
      switch (target) {
        case Target::StackFoot:
          return On(1, Carrier::Circle(x, y, radius, top), Anywhere(), {x - radius, y, top});
        case Target::StackSide:
          return On(2, Carrier::Cylinder(x, y, radius), InBox(-kFar, kFar, -kFar, kFar, top, cap),
                    {x - radius, y, (top + cap) / 2});
        case Target::StackCap:
          return On(2, Carrier::Plane(2, cap), InCylinder(x, y, radius, -kFar, kFar), {x, y, cap});
        default:
          return On(1, Carrier::Circle(x, y, radius, cap), Anywhere(), {x - radius, y, cap});
      }
    }
    if (slot.attached != Attachment::Strip) return Impossible();
    const bool deep = slot.Deep();
    const double floor = top - slot.stripDepth, wall = slot.cx + slot.stripHalf;
    const double reach = std::sqrt(slot.r * slot.r - slot.stripHalf * slot.stripHalf);
    const double foot = std::max(floor, height_);
    const double y = slot.cy + side * reach;
    Locus locus = LocusOfStrip(target, slot, side, deep, floor, wall, foot, y);
    // A fillet on one twin's line leaves the other twin's line and corners where they were.
    if (slot.twinRounded == -side && target != Target::TwinArc && target != Target::TwinCap &&
        target != Target::TwinSide)
      locus.kept = true;
    return locus;
  }

  /// The corners and sides of a square pad's foot, and its cap: the foot lies on the boss's cap, however far
  /// over the boss's rim the pad was moved.
  Locus LocusOfSquare(Target target, const Slot& slot, int which) const {
    const double top = TopOf(slot), half = slot.stackRadius;
    const double x0 = slot.cx + slot.stackDx - half, x1 = x0 + 2 * half;
    const double y0 = slot.cy + slot.stackDy - half, y1 = y0 + 2 * half;
    switch (target) {
      case Target::StackFootCorner: {
        const QORMathPoint corner(which == 0 || which == 3 ? x0 : x1, which < 2 ? y0 : y1, top);
        return On(0, Carrier::Point(corner), Anywhere(), corner);
      }
      case Target::StackFootLine: {
        // Sides 0 and 2 run along x at y0 and y1, sides 1 and 3 along y at x1 and x0.
        if (which % 2 == 0) {
          const double y = which == 0 ? y0 : y1;
          return On(1, Carrier::Line(0, y, top), InBox(x0, x1, -kFar, kFar, -kFar, kFar), {(x0 + x1) / 2, y, top});
        }
        const double x = which == 1 ? x1 : x0;
        return On(1, Carrier::Line(1, top, x), InBox(-kFar, kFar, y0, y1, -kFar, kFar), {x, (y0 + y1) / 2, top});
      }
      case Target::StackCap: {
        const double cap = top + slot.stackHeight;
        return On(2, Carrier::Plane(2, cap), InBox(x0, x1, y0, y1, -kFar, kFar), {(x0 + x1) / 2, (y0 + y1) / 2, cap});
      }
      default:
        return Impossible();
    }
  }

  Locus LocusOfStrip(Target target, const Slot& slot, int side, bool deep, double floor, double wall, double foot,
                     double y) const {
    const double top = TopOf(slot);
    switch (target) {
      case Target::TwinArc:
        if (deep) return Impossible();
        return On(1, Carrier::Circle(slot.cx, slot.cy, slot.r, floor), Beyond(1, slot.cy, side),
                  {slot.cx, slot.cy + side * slot.r, floor});
      case Target::TwinLine:
        return On(1, Carrier::Line(2, wall, y), InBox(-kFar, kFar, -kFar, kFar, foot, top),
                  {wall, y, (foot + top) / 2});
      case Target::TwinFloorVertex:
        if (deep) return Impossible();
        return On(0, Carrier::Point({wall, y, floor}), Anywhere(), {wall, y, floor});
      case Target::TwinTopVertex:
        return On(0, Carrier::Point({wall, y, top}), Anywhere(), {wall, y, top});
      case Target::TwinFootVertex:
        if (!deep) return Impossible();
        return On(0, Carrier::Point({wall, y, height_}), Anywhere(), {wall, y, height_});
      case Target::TwinCap:
        return On(
            2, Carrier::Plane(2, top),
            Both(InCylinder(slot.cx, slot.cy, slot.r, -kFar, kFar), Beyond(0, slot.cx + side * slot.stripHalf, side)),
            {slot.cx + side * (slot.stripHalf + slot.r) / 2, slot.cy, top});
      case Target::TwinSide: {
        if (!deep) return Impossible();
        const double turn = 20 * std::acos(-1.0) / 180;
        return On(2, Carrier::Cylinder(slot.cx, slot.cy, slot.r),
                  Both(InBox(-kFar, kFar, -kFar, kFar, height_, top), Beyond(0, slot.cx + side * slot.stripHalf, side)),
                  {slot.cx + side * slot.r * std::cos(turn), slot.cy + slot.r * std::sin(turn), (height_ + top) / 2});
      }
      default:
        return Impossible();
    }
  }

  Locus LocusOfWireframe(Target target) const {
    const Wireframe& w = wireframe_;
    // Past the middle of the sketch's first line, on the last of its pieces however often it was split.
    const double along = w.x0 + 0.7 * (w.x1 - w.x0);
    switch (target) {
      case Target::Point:
        return On(0, Carrier::Point(w.point), Anywhere(), w.point);
      case Target::SketchEnd:
      case Target::SketchCorner: {
        const QORMathPoint end(target == Target::SketchEnd ? w.x0 : w.x1, w.y0, 0);
        return On(0, Carrier::Point(end), Anywhere(), end);
      }
      case Target::SketchLine:
        return On(1, Carrier::Line(1, 0, w.x1), InBox(-kFar, kFar, w.y0, w.y1, -kFar, kFar),
                  {w.x1, (w.y0 + w.y1) / 2, 0});
      case Target::LineEdge:
        return On(1, Carrier::Line(w.start, w.end - w.start),
                  InBox(std::min(w.start.GetX(), w.end.GetX()), std::max(w.start.GetX(), w.end.GetX()),
                        std::min(w.start.GetY(), w.end.GetY()), std::max(w.start.GetY(), w.end.GetY()),
                        std::min(w.start.GetZ(), w.end.GetZ()), std::max(w.start.GetZ(), w.end.GetZ())),
                  w.start + 0.5 * (w.end - w.start));
      case Target::PlaneFace:
        return On(2, Carrier::Plane(w.origin, w.normal), Anywhere(), w.origin);
      case Target::SurfaceFace:
        return On(2, Carrier::Plane(1, w.y0), InBox(w.x0, w.x1, -kFar, kFar, 0, w.height), {along, w.y0, w.height / 2});
      case Target::SurfaceEdge:
        return On(1, Carrier::Line(0, w.y0, w.height), InBox(w.x0, w.x1, -kFar, kFar, -kFar, kFar),
                  {along, w.y0, w.height});
      case Target::MovedFace: {
        const QORMathVector& m = w.moved;
        return On(2, Carrier::Plane(1, w.y0 + m.GetY()),
                  InBox(w.x0 + m.GetX(), w.x1 + m.GetX(), -kFar, kFar, m.GetZ(), w.height + m.GetZ()),
                  QORMathPoint(along, w.y0, w.height / 2) + m);
      }
      case Target::StripBase:
      case Target::StripCap: {
        // The cap is the base moved along the line, from its first end to the other, by the reach.
        QORMathVector direction = w.end - w.start;
        direction.Normalize();
        const QORMathVector shift = target == Target::StripCap ? w.reach * direction : QORMathVector();
        const QORMathPoint at = QORMathPoint(w.stripWidth / 2, (w.stripY0 + w.stripY1) / 2, w.stripZ) + shift;
        return On(2, Carrier::Plane(2, at.GetZ()),
                  InBox(shift.GetX(), w.stripWidth + shift.GetX(), w.stripY0 + shift.GetY(), w.stripY1 + shift.GetY(),
                        -kFar, kFar),
                  at);
      }
      default:
        return Impossible();
    }
  }

  /// The face a corner's dressing made: a quarter of a cylinder for a fillet, a plane across the corner for
  /// a chamfer.
  Locus LocusOfCorner(int corner) const {
    const Corner& dressed = corners_[corner];
    const CornerFrame frame = FrameOf(corner);
    const double r = dressed.r, h = height_;
    const double x0 = std::min(frame.x, frame.x + frame.sx * r), x1 = std::max(frame.x, frame.x + frame.sx * r);
    const double y0 = std::min(frame.y, frame.y + frame.sy * r), y1 = std::max(frame.y, frame.y + frame.sy * r);
    const Extent extent = InBox(x0, x1, y0, y1, 0, h);
    if (dressed.kind == CornerKind::Fillet) {
      const double cx = frame.x + frame.sx * r, cy = frame.y + frame.sy * r;
      return On(2, Carrier::Cylinder(cx, cy, r), extent,
                {cx - frame.sx * r / std::sqrt(2.0), cy - frame.sy * r / std::sqrt(2.0), h / 2});
    }
    return On(2, Carrier::Plane({frame.x + frame.sx * r, frame.y, 0}, {frame.sx, frame.sy, 0}), extent,
              {frame.x + frame.sx * r / 2, frame.y + frame.sy * r / 2, h / 2});
  }

  Locus LocusOf(const Held& held) const {
    if (OfSlot(held.target)) return LocusOfSlot(held.target, *slots_[static_cast<size_t>(held.index)], held.side);
    if (held.target == Target::Dressing) return LocusOfCorner(held.index);
    if (OfWireframe(held.target)) return LocusOfWireframe(held.target);
    return LocusOfBlock(held.target, held.index);
  }

  // --- Judging ------------------------------------------------------------------------------------------
  template <typename Cells>
  static std::string Show(const Cells& cells) {
    std::ostringstream text;
    text << cells.size() << " cell(s)";
    for (const auto* cell : cells) {
      if (!cell) {
        text << " [not a cell]";
        continue;
      }
      const QORMathPoint centre = cell->EstimateCenter();
      text << " [dim " << cell->GetDimension() << " about (" << centre.GetX() << ", " << centre.GetY() << ", "
           << centre.GetZ() << ")]";
    }
    return text.str();
  }

  std::string Owner(const Held& held) const {
    std::string owner;
    if (OfSlot(held.target))
      owner = std::string(NameOf(slots_[static_cast<size_t>(held.index)]->kind)) + " " + NameOf(held.target);
    else if (held.target == Target::Dressing)
      owner = std::string(NameOf(corners_[held.index].kind)) + " face";
    else
      owner = std::string(OfWireframe(held.target) ? "geometrical set's " : "block ") + NameOf(held.target);
    if (IsTwin(held.target)) owner += held.side > 0 ? " (first twin)" : " (second twin)";
    if (OfSquare(held.target) || OfSplit(held.target)) owner += " " + std::to_string(held.side);
    return owner;
  }

  /// The part's current result, as the part gives it: its main body's last solid without update error.
  QORBody_var PartResult() const { return part_.Result(); }

  /// The result a reference resolves in, sampled once an update: the part's current result for the main
  /// body's references, its feature's for the others.
  const Result& ResultOf(const std::string& context) {
    const auto found = results_.find(context);
    if (found != results_.end()) return found->second;
    QORBody_var body;
    if (context.empty())
      body = PartResult();
    else if (const Feature owner = Find(context))
      body = owner.Result();
    return results_[context] = Result{body, Sample(body)};
  }

  /// Whether a cell a reference gives is not one of the result's: a cell of another body, however it lies.
  static bool Outside(const Result& result, const QORCell* cell) {
    return cell && (!result.body || !result.body->ContainsCell(cell));
  }

  /// The tally a reference's judgements go to: its situation's, or the edit's; while an update made to fail
  /// and its mend are judged, theirs, but for references in a situation the library does not hold under yet,
  /// whose faults would hide whether it holds under the failure.
  KindTally& CountsOf(const Held& held) {
    if (held.situation && (judgedAs_.empty() || !Settled(*held.situation)))
      return tally_.kinds[NameOf(*held.situation)];
    return tally_.kinds[judgedAs_.empty() ? kind_ : judgedAs_];
  }

  void Judge(const std::string& edit) {
    results_.clear();
    for (const Held& held : held_) {
      const Reference reference = part_.FindReference(held.name);
      if (!reference) {
        Fail("the reference " + held.name + " is not found", held.situation);
        continue;
      }
      const Locus locus = LocusOf(held);
      const Result& result = ResultOf(held.context);
      const std::set<const QORCell*> element = CellsOn(result.cells, locus);
      if (locus.kept && element.empty()) {
        ++tally_.references;
        ++CountsOf(held).references;
        ++CountsOf(held).wrong;
        ++tally_.wrong;
        Record(held, reference, "wrong", edit, "the result lacks its element, which no edit took away", 0);
        continue;
      }
      KindTally& counts = CountsOf(held);
      ++tally_.references;
      ++counts.references;
      const QORMfErrUpdate_var error = reference.Error();
      std::vector<const QORCell*> cells;
      std::string failure;
      QORListValQORBaseUnknown_var objects;
      if (!error) {
        try {
          objects = reference.Cells();
          for (const auto& object : objects) cells.push_back(dynamic_cast<const QORCell*>(object.Get()));
        } catch (const QORThrown& thrown) {
          failure = "it gives no cell and carries no error: " + std::string(thrown->GetMessageText().ConvertToChar());
          thrown.Flush();
        }
      }
      std::string verdict;
      if (error || !failure.empty()) {
        if (element.empty() || locus.mayGo) {
          ++tally_.gone;
          ++counts.gone;
          continue;
        }
        std::string message = failure;
        if (failure.empty()) {
          const std::string diagnostic = error->GetDiagnostic().ConvertToChar();
          message = error->GetMessageText().ConvertToChar();
          failure = diagnostic.empty() ? message : diagnostic;
        }
        ++tally_.losses[Sentence(failure)];
        if (SaysAmbiguous(failure + " " + message)) {
          verdict = "ambiguous";
          ++tally_.ambiguous;
          ++counts.ambiguous;
        } else {
          verdict = "lost";
          ++tally_.lost;
          ++counts.lost;
        }
      } else {
        const std::set<const QORCell*> given(cells.begin(), cells.end());
        if (!element.empty() && given == element) {
          if (options_.verbose && element.size() > 1)
            std::printf("  %s gives its %zu pieces\n", Owner(held).c_str(), element.size());
          continue;
        }
        if (std::any_of(cells.begin(), cells.end(), [&](const QORCell* cell) { return Outside(result, cell); })) {
          verdict = "outside";
          ++tally_.outside;
          ++counts.outside;
        } else {
          verdict = "wrong";
          ++tally_.wrong;
          ++counts.wrong;
        }
        failure = (element.empty() ? "its element is gone, and it gives " : "it gives ") + Show(cells) +
                  (element.empty() ? std::string() : ", where its element is " + Show(element));
      }
      Record(held, reference, verdict, edit, failure, element.size());
    }
  }

  void Record(const Held& held, const Reference& reference, const std::string& verdict, const std::string& edit,
              const std::string& failure, size_t pieces) {
    const std::string fault = verdict +
                              (held.situation ? std::string(" (") + NameOf(*held.situation) + ")" : std::string()) +
                              ": " + Owner(held);
    ++tally_.faults[fault];
    if (!reported_.insert(held.name).second) return;
    const Locus locus = LocusOf(held);
    std::ostringstream text;
    text << "seed " << seed_ << ": " << verdict << " " << held.name << " (" << Owner(held) << ", "
         << (pieces ? std::to_string(pieces) + " piece(s)" : std::string("gone")) << ", picked at (" << locus.at.GetX()
         << ", " << locus.at.GetY() << ", " << locus.at.GetZ() << ")) after \"" << edit << "\": " << failure
         << "\n  label " << reference.Label() << "\n  edits:";
    for (const std::string& line : log_) text << "\n    " << line;
    tally_.failures.push_back({fault, text.str()});
  }

  static std::string EditKind(const std::string& edit) {
    const auto space = edit.find(' ');
    std::string kind = edit.substr(0, space);
    if (kind == "insert" || kind == "add") {
      const auto second = edit.find(' ', space + 1);
      kind = edit.substr(0, second);
    }
    return kind;
  }

  // --- Edits --------------------------------------------------------------------------------------------
  std::vector<int> Slots(bool active) const {
    std::vector<int> found;
    for (size_t slot = 0; slot < slots_.size(); ++slot)
      if (slots_[slot] && slots_[slot]->active == active) found.push_back(static_cast<int>(slot));
    return found;
  }
  int PickOf(const std::vector<int>& list) { return list[static_cast<size_t>(Below(static_cast<int>(list.size())))]; }

  /// One random edit, done; answers what it was, or nothing when the part offered nothing to do it on.
  std::string Edit() {
    if (!options_.situations.empty() && Chance(0.45)) {
      const std::string what =
          SituationEdit(options_.situations[static_cast<size_t>(Below(static_cast<int>(options_.situations.size())))]);
      if (!what.empty()) return what;
    }
    switch (Below(12)) {
      case 0:
        return ChangeHeight();
      case 11:
        return EditWireframe();
      case 1:
        return ChangeSlotDimension();
      case 2:
        return MoveElement();
      case 3:
        return AddSlot(false);
      case 4:
        return Chance(0.7) ? AddSlot(true) : AddCorner(Below(4), true);
      case 5:
        return Deactivate();
      case 6:
        return Reactivate();
      case 7:
        return Split();
      case 8:
        return SaveAndOpen();
      case 9:
        return Reorder();
      default:
        return ChangeCorner();
    }
  }

  std::string ChangeHeight() {
    const double height = Dimension(kMinHeight, kMaxHeight);
    const double delta = height - height_;
    Find(pad_).SetLength(height);
    // Rings stand on the top: their profiles are moved with it, as a constraint would move them.
    for (const auto& slot : slots_)
      if (slot && slot->kind == SlotKind::Ring) {
        Sketch sketch = FindSketch(slot->sketch);
        for (const std::string& element : slot->elements) sketch.Move(element, delta, 0);
      } else if (slot && slot->kind == SlotKind::ClippedBoss) {
        // The clipping pad reaches the boss's top from the bottom of the block.
        Find(slot->box).SetLength(height + slot->h);
      }
    height_ = height;
    return Log("block height " + Text(height));
  }

  /// Changes a dimension of the slot given, or of an active slot drawn.
  std::string ChangeSlotDimension(std::optional<int> given = std::nullopt) {
    const auto active = Slots(true);
    if (active.empty() && !given) return {};
    const int index = given ? *given : PickOf(active);
    Slot& slot = *slots_[static_cast<size_t>(index)];
    switch (slot.kind) {
      case SlotKind::Boss:
      case SlotKind::BodyBoss:
      case SlotKind::UserBoss:
      case SlotKind::Stadium:
        if (slot.attached == Attachment::Strip) {
          // The strip's floor stays on its side of the block's top, clear of it.
          const bool deep = slot.Deep();
          const double low = deep ? 3 : std::max(3.0, slot.stripDepth + 0.5);
          const double high = deep ? slot.stripDepth - 0.5 : 10;
          slot.h = Dimension(low, high);
        } else {
          slot.h = Dimension(3, 10);
        }
        Find(slot.pad.empty() ? slot.feature : slot.pad).SetLength(slot.h);
        return Log("slot " + std::to_string(index) + " height " + Text(slot.h));
      case SlotKind::ClippedBoss:
        slot.h = Dimension(3, 10);
        Find(slot.box).SetLength(height_ + slot.h);
        return Log("slot " + std::to_string(index) + " clipped at height " + Text(slot.h));
      case SlotKind::Extruded:
        if (Chance(0.5)) {
          slot.h = Dimension(3, 10);
          Find(slot.surface).SetLength(slot.h);
          return Log("slot " + std::to_string(index) + " surface height " + Text(slot.h));
        }
        slot.depth = Dimension(3, 8);
        slot.cy = slot.y0 + slot.depth / 2;
        Find(slot.feature).SetLength(slot.depth);
        return Log("slot " + std::to_string(index) + " extrusion length " + Text(slot.depth));
      case SlotKind::Pocket:
      case SlotKind::Through:
        slot.h = Dimension(2, 8);
        Find(slot.feature).SetLength(slot.h);
        return Log("slot " + std::to_string(index) + " depth " + Text(slot.h));
      case SlotKind::Hole:
        if (Chance(0.5)) {
          slot.h = Dimension(2, 8);
          Find(slot.feature).SetLength(slot.h);
          return Log("slot " + std::to_string(index) + " hole depth " + Text(slot.h));
        }
        slot.r = Dimension(2, 5);
        Find(slot.feature).SetSize(2 * slot.r);
        return Log("slot " + std::to_string(index) + " hole diameter " + Text(2 * slot.r));
      case SlotKind::SketchHole:
      case SlotKind::BodyCut: {
        const double radius = Dimension(2, 5);
        FindSketch(slot.sketch).Resize(slot.elements.front(), radius / slot.r);
        slot.r = radius;
        return Log("slot " + std::to_string(index) + " radius " + Text(radius));
      }
      case SlotKind::TwinBosses:
      case SlotKind::TwinPockets:
        // The strip still cuts into the block; the ridge still stops below the top.
        slot.h = slot.kind == SlotKind::TwinBosses ? Dimension(3, slot.stripDepth - 0.5)
                                                   : Dimension(slot.stripDepth + 0.5, 8.5);
        Find(slot.feature).SetLength(slot.h);
        return Log("slot " + std::to_string(index) + " twins' " +
                   (slot.kind == SlotKind::TwinBosses ? "height " : "depth ") + Text(slot.h));
      case SlotKind::Ring:
        return {};
    }
    return {};
  }

  std::string MoveElement() {
    std::vector<int> movable;
    for (const int index : Slots(true)) {
      const SlotKind kind = slots_[static_cast<size_t>(index)]->kind;
      if (kind != SlotKind::Ring && kind != SlotKind::Pocket && kind != SlotKind::Through) movable.push_back(index);
    }
    if (movable.empty()) return {};
    const int index = PickOf(movable);
    Slot& slot = *slots_[static_cast<size_t>(index)];
    const double cx = SlotCentre(index) + Dimension(-2, 2), cy = Dimension(-2, 2);
    if (slot.kind == SlotKind::Hole) {
      Find(slot.feature).MoveTo(cx, cy);
    } else {
      // A rounded boss moves whole, its arcs' pieces with it, and what is sketched on its cap.
      Sketch sketch = FindSketch(slot.sketch);
      for (const std::string& element : slot.elements) sketch.Move(element, cx - slot.cx, cy - slot.cy);
      if (!slot.attachSketch.empty()) {
        Sketch attached = FindSketch(slot.attachSketch);
        for (const std::string& element : attached.Names()) attached.Move(element, cx - slot.cx, cy - slot.cy);
      }
    }
    slot.y0 += cy - slot.cy;
    slot.cx = cx;
    slot.cy = cy;
    return Log("move slot " + std::to_string(index) + " to (" + Text(cx) + ", " + Text(cy) + ")");
  }

  /// The feature that switching a slot off or on switches: a sketched hole has none of its own, and a boss
  /// that carries a feature sketched on it or dressing its rim keeps it.
  static bool Switchable(const Slot& slot) {
    return slot.kind != SlotKind::SketchHole && slot.attached == Attachment::None;
  }

  std::string SwitchSlot(int index, bool active) {
    Slot& slot = *slots_[static_cast<size_t>(index)];
    Feature feature = Find(slot.feature);
    active ? part_.Activate(feature) : part_.Deactivate(feature);
    slot.active = active;
    return Log(std::string(active ? "reactivate" : "deactivate") + " slot " + std::to_string(index));
  }

  std::string Deactivate() {
    std::vector<int> candidates;
    for (const int index : Slots(true))
      if (Switchable(*slots_[static_cast<size_t>(index)])) candidates.push_back(index);
    std::vector<int> corners;
    for (int corner = 0; corner < 4; ++corner)
      if (CornerDressed(corner)) corners.push_back(corner);
    if (!corners.empty() && (candidates.empty() || Chance(0.3))) {
      const int corner = PickOf(corners);
      part_.Deactivate(Find(corners_[corner].feature));
      corners_[corner].active = false;
      return Log("deactivate corner " + std::to_string(corner));
    }
    if (candidates.empty()) return {};
    return SwitchSlot(PickOf(candidates), false);
  }

  std::string Reactivate() {
    std::vector<int> corners;
    for (int corner = 0; corner < 4; ++corner)
      if (corners_[corner].kind != CornerKind::None && !corners_[corner].active) corners.push_back(corner);
    const auto inactive = Slots(false);
    if (!corners.empty() && (inactive.empty() || Chance(0.5))) {
      const int corner = PickOf(corners);
      part_.Activate(Find(corners_[corner].feature));
      corners_[corner].active = true;
      return Log("reactivate corner " + std::to_string(corner));
    }
    if (inactive.empty()) return {};
    return SwitchSlot(PickOf(inactive), true);
  }

  /// Moves an active feature of a slot or a corner after a later one: none of them meets another, so the
  /// part's shape stays as it was.
  std::string Reorder() {
    std::vector<std::pair<int, std::string>> movable;
    const auto children = As<QORIDescendants>(part_.MainBody());
    const auto add = [&](const std::string& name) {
      const Feature feature = Find(name);
      if (feature.Spec()->GetFather() == part_.MainBody())
        movable.push_back({children->GetPosition(feature.Spec()), name});
    };
    for (const auto& slot : slots_)
      if (slot && slot->active && slot->kind != SlotKind::SketchHole && slot->attached == Attachment::None)
        add(slot->feature);
    for (const Corner& corner : corners_)
      if (corner.Dressed()) add(corner.feature);
    std::sort(movable.begin(), movable.end());
    if (movable.size() < 2) return {};
    const int moved = Below(static_cast<int>(movable.size()) - 1);
    const int after = moved + 1 + Below(static_cast<int>(movable.size()) - 1 - moved);
    part_.Reorder(Find(movable[static_cast<size_t>(moved)].second), Find(movable[static_cast<size_t>(after)].second));
    return Log("reorder " + movable[static_cast<size_t>(moved)].second + " after " +
               movable[static_cast<size_t>(after)].second);
  }

  std::string ChangeCorner() {
    std::vector<int> corners;
    for (int corner = 0; corner < 4; ++corner)
      if (CornerDressed(corner)) corners.push_back(corner);
    if (corners.empty()) return AddCorner(Below(4), false);
    const int corner = PickOf(corners);
    corners_[corner].r = Dimension(2, 6);
    Find(corners_[corner].feature).SetSize(corners_[corner].r);
    return Log("corner " + std::to_string(corner) + " size " + Text(corners_[corner].r));
  }

  /// Splits a side of the block's profile (the front at a slot's border, the right side once), or cuts a
  /// slot across the top.
  std::string Split() {
    if (Chance(0.3)) {
      const auto free = FreeSlot();
      if (!free || features_ + FeaturesOf(SlotKind::Through) > kMostFeatures) return {};
      return SplitByThroughSlot(*free);
    }
    if (Chance(0.25)) {
      std::vector<int> rounded;
      for (const int index : Slots(true))
        if (slots_[static_cast<size_t>(index)]->kind == SlotKind::Stadium &&
            slots_[static_cast<size_t>(index)]->arcPieces == 1)
          rounded.push_back(index);
      if (!rounded.empty()) return SplitArc(PickOf(rounded));
    }
    if (Chance(0.3) && right_.pieces.size() == 1) {
      const std::string second = FindSketch(baseSketch_).Split(right_.pieces[0].first, 25.0 / 40.0);
      right_.pieces.push_back({second, 5});
      return Log("split the right side at y 5");
    }
    std::vector<int> borders;
    for (size_t border = 1; border < slots_.size(); ++border) {
      const double x = kMargin + kPitch * static_cast<double>(border);
      if (std::none_of(front_.pieces.begin(), front_.pieces.end(),
                       [x](const auto& piece) { return piece.second == x; }))
        borders.push_back(static_cast<int>(border));
    }
    if (borders.empty()) return {};
    const double x = kMargin + kPitch * PickOf(borders);
    auto piece = std::prev(std::upper_bound(front_.pieces.begin(), front_.pieces.end(), x,
                                            [](double value, const auto& entry) { return value < entry.second; }));
    const double start = piece->second;
    const double end = std::next(piece) == front_.pieces.end() ? Length() : std::next(piece)->second;
    const std::string second = FindSketch(baseSketch_).Split(piece->first, (x - start) / (end - start));
    front_.pieces.insert(std::next(piece), {second, x});
    return Log("split the front side at x " + Text(x));
  }

  /// Splits a rounded boss's arc at +x at its middle: its side face and its top rim come in two pieces.
  std::string SplitArc(int index) {
    Slot& slot = *slots_[static_cast<size_t>(index)];
    slot.elements.push_back(FindSketch(slot.sketch).Split(slot.elements[1]));
    slot.arcPieces = 2;
    return Log("split the arc of slot " + std::to_string(index));
  }

  std::string SplitByThroughSlot(int index) {
    Slot slot;
    slot.kind = SlotKind::Through;
    slot.cx = SlotCentre(index);
    MakePocket(slot);
    features_ += FeaturesOf(slot.kind);
    slots_[static_cast<size_t>(index)] = slot;
    pendingSlots_.push_back(index);
    return Log("split the top by a through slot in slot " + std::to_string(index) + Describe(slot));
  }

  std::string SaveAndOpen() {
    const auto file = std::filesystem::path(options_.folder) / ("soak-" + std::to_string(seed_) + ".part");
    part_.Reopen(file.string());
    return Log("save and open");
  }

  /// Updates the part after an edit; an update that the kernel refuses ends the part, counted apart. After a
  /// dressing was inserted before another on the same edge, the later one has nothing left to dress and the
  /// update must fail: that is judged as the later dressing's reference to its edge.
  bool UpdateOrRefuse(const std::string& what) {
    const std::string starved = std::exchange(starved_, {});
    const ShapeResults before = ResultsOfShapes();
    try {
      part_.Update();
      if (!starved.empty()) Starved(starved, what, "built, though the dressing before it consumed its edge");
      return true;
    } catch (const QORThrown& thrown) {
      ++tally_.refused;
      const std::string why = ReasonOf(thrown);
      Log("refused: " + why);
      // By what was refused, without the feature's name: the kernel's sentence.
      if (starved.empty()) {
        ++tally_.refusals[Sentence(why)];
      } else {
        ++tally_.refusals["a dressing whose edge was consumed: " + Sentence(why)];
        if (SaysGone(why)) {
          ++tally_.kinds[NameOf(Situation::Consumed)].references;
          ++tally_.references;
        } else {
          Starved(starved, what, "failed, but not with the loss of its edge: \"" + why + "\"");
        }
      }
      thrown.Flush();
    }
    JudgeAfterRefusal(what);
    JudgeInputs(kInputsAfterRefusal, what, before, false);
    ended_ = true;
    return false;
  }

  /// An update error's diagnostic, or the message of another error.
  static std::string ReasonOf(const QORThrown& thrown) {
    const auto* update = dynamic_cast<const QORMfErrUpdate*>(thrown.Get());
    const QORUnicodeString diagnostic = update ? update->GetDiagnostic() : QORUnicodeString();
    return (diagnostic.IsEmpty() ? thrown->GetMessageText() : diagnostic).ConvertToChar();
  }

  /// Updates the part after an edit made to fail, which must fail at the feature it names; judges every
  /// reference against the part's current result; mends the cause, updates again, and judges every
  /// reference by geometry, with no error left on the feature that failed. Answers whether the part goes on.
  bool FailAndMend(const std::string& what) {
    const Failing failing = *std::exchange(failing_, std::nullopt);
    const std::string name = NameOf(failing.situation);
    const auto cleared = [this](bool goesOn) {
      judgedAs_.clear();
      return goesOn;
    };
    std::string why;
    const ShapeResults before = ResultsOfShapes();
    try {
      part_.Update();
    } catch (const QORThrown& thrown) {
      why = ReasonOf(thrown);
      thrown.Flush();
    }
    if (why.empty()) {
      Fail("the update built after \"" + what + "\", which leaves " + failing.feature + " nothing it can build",
           failing.situation);
      return false;
    }
    Log("failed: " + why);
    ++tally_.refusals[name + ": " + Sentence(why)];
    judgedAs_ = name + kAfterFailure;
    JudgeAfterRefusal(what);
    JudgeInputs(name + kInputs + kAfterFailure, what, before, false);
    if (!Find(failing.feature).Error()) {
      Fail("the update failed elsewhere than at " + failing.feature + ": \"" + why + "\"", failing.situation);
      return cleared(false);
    }
    if (failing.loss && !SaysGone(why)) {
      Fail(failing.feature + " failed, but not with the loss of its edge: \"" + why + "\"", failing.situation);
      return cleared(false);
    }
    const std::string mend = failing.mend();
    ++tally_.edits;
    const ShapeResults beforeMend = ResultsOfShapes();
    try {
      part_.Update();
    } catch (const QORThrown& thrown) {
      Fail("the mended part fails after \"" + mend + "\": \"" + ReasonOf(thrown) + "\"", failing.situation);
      thrown.Flush();
      return cleared(false);
    }
    if (Find(failing.feature).Error()) {
      Fail(failing.feature + " keeps its error after \"" + mend + "\"", failing.situation);
      return cleared(false);
    }
    judgedAs_ = name + kAfterMend;
    Judge(mend);
    JudgeInputs(name + kInputs + kAfterMend, mend, beforeMend, true);
    return cleared(true);
  }

  /// After an update that failed, each reference carries its error or gives cells of the result it resolves
  /// in, as that result now stands: the part's current result for the main body's references. Tallied under
  /// the failed update's kind while a situation made it fail, else as after a refusal.
  void JudgeAfterRefusal(const std::string& edit) {
    results_.clear();
    for (const Held& held : held_) {
      const Reference reference = part_.FindReference(held.name);
      if (!reference) continue;
      KindTally& counts = judgedAs_.empty() ? tally_.kinds[kAfterRefusal] : CountsOf(held);
      ++counts.references;
      ++tally_.references;
      if (reference.Error()) continue;
      std::string failure;
      bool outside = false;
      try {
        const Result& result = ResultOf(held.context);
        std::vector<const QORCell*> cells;
        for (const auto& object : reference.Cells()) cells.push_back(dynamic_cast<const QORCell*>(object.Get()));
        outside = std::any_of(cells.begin(), cells.end(), [&](const QORCell* cell) { return Outside(result, cell); });
        if (outside)
          failure = "it carries no error and gives cells outside the part's current result: " + Show(cells);
        else if (std::find(cells.begin(), cells.end(), nullptr) != cells.end())
          failure = "it carries no error and gives what is not a cell: " + Show(cells);
      } catch (const QORThrown& thrown) {
        failure = "it carries no error and gives no cell: " + std::string(thrown->GetMessageText().ConvertToChar());
        thrown.Flush();
      }
      if (failure.empty()) continue;
      ++(outside ? counts.outside : counts.wrong);
      ++(outside ? tally_.outside : tally_.wrong);
      Record(held, reference, outside ? "outside" : "wrong", edit, failure, 0);
    }
  }

  // --- Feature inputs -----------------------------------------------------------------------------------
  /// The result of every shape of every body, by the shape's name, as it stands before an update: one that
  /// the update leaves alone keeps the same body.
  using ShapeResults = std::map<std::string, QORBody_var>;
  ShapeResults ResultsOfShapes() const {
    ShapeResults results;
    for (const QORISpecObject_var& body : Bodies())
      for (const QORISpecObject_var& shape : ShapesOf(body))
        results[shape->GetName().ConvertToChar()] = Feature(shape).Result();
    return results;
  }

  QORListValQORISpecObject_var Bodies() const {
    const auto children = As<QORIDescendants>(part_.PartFeature());
    return children ? children->GetAllChildren(QORIMechanicalTool::InterfaceName()) : QORListValQORISpecObject_var();
  }

  static std::vector<QORISpecObject_var> ShapesOf(const QORISpecObject_var& body) {
    std::vector<QORISpecObject_var> shapes;
    const auto tool = As<QORIMechanicalTool>(body);
    for (auto shape = tool ? As<QORIShapeFeatureBody>(tool->GetFirstShapeFeature()) : nullptr; shape;
         shape = shape->GetNextShape())
      shapes.push_back(As<QORISpecObject>(shape));
    return shapes;
  }

  /// The results the part holds as it now stands, the story its current result tells: in each body, the
  /// result of each active shape without error up to the body's last updated solid, unless the last update
  /// built that shape again while a shape after it kept the result of its last build, which rests on the one
  /// from before; and the result of every feature outside the bodies' chains of shapes.
  std::vector<QORBody_var> HeldResults(const ShapeResults& before) const {
    std::vector<QORBody_var> held;
    std::set<std::string> chained;
    for (const QORISpecObject_var& body : Bodies()) {
      const QORISpecObject_var last = As<QORIMechanicalTool>(body)->GetLastUpdatedSolid();
      std::vector<QORISpecObject_var> shapes = ShapesOf(body);
      for (const auto& shape : shapes) chained.insert(shape->GetName().ConvertToChar());
      const auto end = std::find(shapes.begin(), shapes.end(), last);
      if (end == shapes.end()) continue;
      bool laterKept = false;
      for (auto shape = std::make_reverse_iterator(end + 1); shape != shapes.rend(); ++shape) {
        const Feature feature(*shape);
        if (!feature.IsActive()) continue;
        const QORBody_var result = feature.Result();
        const auto found = before.find(feature.Name());
        const bool rebuilt = found == before.end() || found->second.Get() != result.Get();
        if (result && !feature.Error() && !(rebuilt && laterKept)) held.push_back(result);
        if (!rebuilt) laterKept = true;
      }
    }
    const auto children = As<QORIDescendants>(part_.PartFeature());
    for (const QORISpecObject_var& other : children->GetAllChildren(QORISpecObject::InterfaceName())) {
      if (chained.contains(other->GetName().ConvertToChar())) continue;
      const Feature feature(other);
      if (const QORBody_var result = feature.Result(); result && !feature.Error()) held.push_back(result);
    }
    return held;
  }

  /// After a failed update, and after its mend, judges each reference that an active feature of the part
  /// takes in, its own references aside. After the failure it carries its error or gives cells of a result the
  /// part holds, for a feature that the update passed over too, between the shape it stopped at and the later
  /// solid whose kept result its body holds: that solid's last build took in results that the update left as
  /// they were, which the part holds with it, as a sketch on the block's top still lies on the pad's face.
  /// After the mend it carries no error left and gives cells of a result the part holds.
  void JudgeInputs(const std::string& kind, const std::string& edit, const ShapeResults& before, bool mended) {
    const std::vector<QORBody_var> held = HeldResults(before);
    std::set<std::string> own;
    for (const Held& reference : held_) own.insert(reference.name);
    KindTally& counts = tally_.kinds[kind];
    for (const QORISpecObject_var& input : part_.PartFeature()->ListComponentsTree("QORIMfBRep")) {
      const QORISpecObject_var holder = input->GetFather();
      const Reference reference(input);
      // A body or a set holds the part's own references, among them those the soak let go of.
      if (!holder || own.contains(reference.Name()) || As<QORIMfBRep>(holder) || As<QORIBasicTool>(holder)) continue;
      if (!Feature(holder).IsActive()) continue;
      ++counts.references;
      ++tally_.references;
      std::string verdict, failure;
      if (const QORMfErrUpdate_var error = reference.Error()) {
        if (!mended) continue;
        const std::string diagnostic = error->GetDiagnostic().ConvertToChar();
        const std::string message =
            diagnostic.empty() ? std::string(error->GetMessageText().ConvertToChar()) : diagnostic;
        failure = "it carries an error after the mend: " + message;
        ++tally_.losses[Sentence(message)];
        const bool ambiguous = SaysAmbiguous(message);
        verdict = ambiguous ? "ambiguous" : "lost";
        ++(ambiguous ? counts.ambiguous : counts.lost);
        ++(ambiguous ? tally_.ambiguous : tally_.lost);
      } else {
        std::vector<const QORCell*> cells;
        try {
          for (const auto& object : reference.Cells()) cells.push_back(dynamic_cast<const QORCell*>(object.Get()));
        } catch (const QORThrown& thrown) {
          failure = "it carries no error and gives no cell: " + std::string(thrown->GetMessageText().ConvertToChar());
          thrown.Flush();
        } catch (const std::exception& exception) {
          failure = std::string("it carries no error and gives no cell: ") + exception.what();
        }
        const auto inHeld = [&](const QORCell* cell) {
          return cell && std::any_of(held.begin(), held.end(),
                                     [&](const QORBody_var& body) { return body && body->ContainsCell(cell); });
        };
        if (failure.empty() && (cells.empty() || !std::all_of(cells.begin(), cells.end(), inHeld)))
          failure = "it carries no error and gives " + Show(cells) + ", not all in a result the part holds";
        if (failure.empty()) continue;
        verdict = cells.empty() ? "wrong" : "outside";
        ++(cells.empty() ? counts.wrong : counts.outside);
        ++(cells.empty() ? tally_.wrong : tally_.outside);
      }
      RecordInput(verdict, holder, reference, edit, failure);
    }
  }

  void RecordInput(const std::string& verdict, const QORISpecObject_var& holder, const Reference& reference,
                   const std::string& edit, const std::string& failure) {
    const std::string fault = verdict + " (feature inputs): what a " + holder->GetType().c_str() + " takes in";
    ++tally_.faults[fault];
    if (!reported_.insert(reference.Name()).second) return;
    std::ostringstream text;
    text << "seed " << seed_ << ": " << verdict << " " << reference.Name() << ", which "
         << holder->GetName().ConvertToChar() << " takes in, after \"" << edit << "\": " << failure << "\n  label "
         << reference.Label() << "\n  edits:";
    for (const std::string& line : log_) text << "\n    " << line;
    tally_.failures.push_back({fault, text.str()});
  }

  // --- Situations ---------------------------------------------------------------------------------------
  std::string SituationEdit(Situation situation) {
    std::string what;
    switch (situation) {
      case Situation::Twins:
      case Situation::SplitApart: {
        const bool deep = situation == Situation::SplitApart;
        what = Chance(0.4) ? ReshapeStrip(deep) : std::string();
        if (what.empty() && !deep && Chance(0.3)) what = RoundTwin();
        if (what.empty() && !deep && Chance(0.2)) what = SpreadCopies();
        if (what.empty() && !deep && Chance(0.25)) what = MakeCopies();
        if (what.empty()) what = CutByStrip(deep);
        break;
      }
      case Situation::Overhang:
        what = Chance(0.7) ? MoveStacked() : std::string();
        if (what.empty()) what = Stack();
        break;
      case Situation::Consumed:
        what = ConsumeEdge();
        break;
      case Situation::FailedRound:
        what = FailRound();
        break;
      case Situation::FailedDressing:
        what = FailDressing();
        break;
      case Situation::SplitLine:
      case Situation::SplitArc:
      case Situation::SplitCircle:
        what = SplitEdit(situation);
        break;
    }
    if (!what.empty()) kind_ = NameOf(situation);
    return what;
  }

  /// The active round bosses that carry nothing yet.
  std::vector<int> Bare() const {
    std::vector<int> found;
    for (const int index : Slots(true)) {
      const Slot& slot = *slots_[static_cast<size_t>(index)];
      if (TakesAttachment(slot.kind) && slot.attached == Attachment::None && !slot.split) found.push_back(index);
    }
    return found;
  }
  std::vector<int> Carrying(Attachment attachment) const {
    std::vector<int> found;
    for (const int index : Slots(true))
      if (slots_[static_cast<size_t>(index)]->attached == attachment) found.push_back(index);
    return found;
  }
  Element CapOf(const Slot& slot) const { return Find(slot.feature).FaceAt({slot.cx, slot.cy, TopOf(slot)}); }

  /// A strip pocketed across a round boss's cap along y: shallow, its floor meets the boss's side in two arcs;
  /// deep, it goes on into the block and cuts the boss's side, cap and rim in two.
  std::string CutByStrip(bool deep) {
    const auto bare = Bare();
    if (bare.empty() || features_ + 2 > kMostFeatures) return {};
    const int index = PickOf(bare);
    Slot& slot = *slots_[static_cast<size_t>(index)];
    slot.stripHalf = Dimension(1, 0.6 * slot.r);
    slot.stripDepth = deep ? slot.h + Dimension(0.5, 2) : Dimension(1, slot.h - 0.5);
    const double run = slot.r + 3;
    Sketch sketch = part_.NewSketch(CapOf(slot), Workbench::Rectangle(slot.cx - slot.stripHalf, slot.cy - run,
                                                                      slot.cx + slot.stripHalf, slot.cy + run));
    slot.attachSketch = sketch.Name();
    slot.attachFeature = part_.Pocket(sketch, slot.stripDepth).Name();
    slot.attached = Attachment::Strip;
    features_ += 2;
    if (deep) {
      BringSlot(index, {Target::Lateral, Target::Cap, Target::CapEdge}, Situation::SplitApart);
    } else {
      BringSlot(index, {Target::Cap, Target::CapEdge}, Situation::SplitApart);
      BringSlot(index, {Target::Lateral}, Situation::Twins);
    }
    if (Enabled(Situation::Twins)) pendingTwins_.push_back(index);
    return Log(std::string("cut slot ") + std::to_string(index) + " by a " + (deep ? "deep" : "shallow") +
               " strip, half width " + Text(slot.stripHalf) + " depth " + Text(slot.stripDepth));
  }

  /// Widens or narrows a strip, or changes its depth, keeping its floor on the same side of the block's top.
  std::string ReshapeStrip(bool deep) {
    std::vector<int> strips;
    for (const int index : Carrying(Attachment::Strip))
      if (slots_[static_cast<size_t>(index)]->Deep() == deep) strips.push_back(index);
    if (strips.empty()) return {};
    const int index = PickOf(strips);
    Slot& slot = *slots_[static_cast<size_t>(index)];
    if (Chance(0.5)) {
      slot.stripDepth = deep ? slot.h + Dimension(0.5, 2) : Dimension(1, slot.h - 0.5);
      Find(slot.attachFeature).SetLength(slot.stripDepth);
      return Log("strip of slot " + std::to_string(index) + " depth " + Text(slot.stripDepth));
    }
    const double half = Dimension(1, 0.6 * slot.r);
    Widen(slot, half);
    return Log("strip of slot " + std::to_string(index) + " half width " + Text(half));
  }

  /// Gives the rectangle sketched across a slot along y, a strip or a divider, the half width along x: the
  /// rectangle's lines run bottom, right, top and left, so the long sides move and the short ones stretch.
  void Widen(Slot& slot, double half) {
    const double grow = half - slot.stripHalf;
    Sketch sketch = FindSketch(slot.attachSketch);
    const auto lines = sketch.Names();
    sketch.Move(lines[1], grow, 0);
    sketch.Move(lines[3], -grow, 0);
    sketch.Resize(lines[0], half / slot.stripHalf);
    sketch.Resize(lines[2], half / slot.stripHalf);
    slot.stripHalf = half;
  }

  /// Twin bosses or twin pockets in a free slot.
  std::string MakeCopies() {
    const auto free = FreeSlot();
    if (!free || features_ + FeaturesOf(SlotKind::TwinBosses) > kMostFeatures) return {};
    const int index = *free;
    Slot slot;
    slot.kind = Chance(0.5) ? SlotKind::TwinBosses : SlotKind::TwinPockets;
    slot.cx = SlotCentre(index);
    MakeSlot(slot, index);
    features_ += FeaturesOf(slot.kind);
    const std::string what = "add " + std::string(NameOf(slot.kind)) + " in slot " + std::to_string(index) +
                             Describe(slot) + " length " + Text(2 * slot.a);
    // The divider's sketch lies on a face of the bar or the pocket, which must be built first.
    if (!UpdateOrRefuse(Log(what))) return {};
    Divide(slot);
    slots_[static_cast<size_t>(index)] = slot;
    if (Enabled(Situation::Twins)) pendingCopies_.push_back(index);
    return Log("divide slot " + std::to_string(index) + " by " + Text(2 * slot.stripHalf) + " wide, " +
               Text(slot.stripDepth) + (slot.kind == SlotKind::TwinBosses ? " deep" : " high"));
  }

  /// Widens or narrows what divides twin copies: its long sides move, its short ones stretch, and the copies
  /// stay equal.
  std::string SpreadCopies() {
    const auto divided = Carrying(Attachment::Divider);
    if (divided.empty()) return {};
    const int index = PickOf(divided);
    Slot& slot = *slots_[static_cast<size_t>(index)];
    const double half = Dimension(1, slot.a - 3);
    Widen(slot, half);
    return Log("slot " + std::to_string(index) + " twins divided " + Text(2 * half) + " wide");
  }

  /// A fillet on one twin's line, where the strip's wall at +x meets the boss's side: the other twin stays.
  std::string RoundTwin() {
    std::vector<int> strips;
    for (const int index : Carrying(Attachment::Strip))
      if (slots_[static_cast<size_t>(index)]->twinRounded == 0) strips.push_back(index);
    if (strips.empty() || features_ >= kMostFeatures) return {};
    const int index = PickOf(strips);
    Slot& slot = *slots_[static_cast<size_t>(index)];
    const int side = Chance(0.5) ? 1 : -1;
    const Locus line = LocusOfSlot(Target::TwinLine, slot, side);
    const double radius = Dimension(0.3, 0.6);
    slot.twinRounded = side;
    ++features_;
    part_.Fillet({Find(slot.attachFeature).EdgeAt(line.at)}, radius);
    return Log("round the line of the " + std::string(side > 0 ? "first" : "second") + " twin of slot " +
               std::to_string(index) + " radius " + Text(radius));
  }

  /// A pad stacked on a round boss's cap, inside its rim: round, or square with its sides along x and y.
  std::string Stack() {
    const auto bare = Bare();
    if (bare.empty() || features_ + 2 > kMostFeatures) return {};
    const int index = PickOf(bare);
    Slot& slot = *slots_[static_cast<size_t>(index)];
    slot.stackSquare = Chance(0.5);
    if (slot.stackSquare) {
      slot.stackDx = Dimension(-0.3, 0.3);
      // Its corners half a unit inside the rim at least, wherever along y it lies within the range below.
      const double most = std::floor(10 * (slot.r - 1 - std::abs(slot.stackDx)) / std::sqrt(2.0)) / 10;
      slot.stackRadius = Dimension(0.8, std::clamp(most, 0.8, 2.5));
      slot.stackDy = Dimension(-SquareInside(slot), SquareInside(slot));
    } else {
      slot.stackRadius = Dimension(1.5, std::min(2.5, slot.r - 1.5));
      slot.stackDx = Dimension(-0.5, 0.5);
      const double inside = slot.r - 0.5 - slot.stackRadius - std::abs(slot.stackDx);
      slot.stackDy = Dimension(-inside, inside);
    }
    slot.stackHeight = Dimension(2, 6);
    const double x = slot.cx + slot.stackDx, y = slot.cy + slot.stackDy, size = slot.stackRadius;
    Sketch sketch =
        part_.NewSketch(CapOf(slot), slot.stackSquare ? Workbench::Rectangle(x - size, y - size, x + size, y + size)
                                                      : Workbench::Circle(x, y, size));
    slot.attachSketch = sketch.Name();
    slot.attachFeature = part_.Pad(sketch, slot.stackHeight).Name();
    slot.attached = Attachment::Stacked;
    features_ += 2;
    BringSlot(index, {Target::Cap, Target::CapEdge}, Situation::Overhang);
    pendingStacks_.push_back(index);
    return Log("stack on slot " + std::to_string(index) + " a " +
               (slot.stackSquare ? "square pad of half side " : "pad of radius ") + Text(slot.stackRadius) + " at (" +
               Text(slot.stackDx) + ", " + Text(slot.stackDy) + ") from its axis, h " + Text(slot.stackHeight));
  }

  static bool SquareOverhangs(const Slot& slot) {
    return std::hypot(std::abs(slot.stackDx) + slot.stackRadius, std::abs(slot.stackDy) + slot.stackRadius) > slot.r;
  }

  /// How far along y from the boss's axis a square stacked pad may lie with its corners half a unit inside
  /// the rim.
  static double SquareInside(const Slot& slot) {
    const double across = std::abs(slot.stackDx) + slot.stackRadius, rim = slot.r - 0.5;
    return std::max(0.0,
                    std::floor(10 * (std::sqrt(std::max(0.0, rim * rim - across * across)) - slot.stackRadius)) / 10);
  }

  /// Where along y a square stacked pad lies with a corner past the boss's rim by half a unit at least, and
  /// its centre half a unit inside it: its foot's corners and sides a fifth at least from the rim, so that the
  /// rim crosses each side cleanly or not at all. None when the pad is too large for the boss.
  std::optional<double> SquareOverhang(const Slot& slot) {
    const double half = slot.stackRadius, r = slot.r;
    const double across = std::abs(slot.stackDx) + half;
    const double low = std::sqrt(std::max(0.0, (r + 0.5) * (r + 0.5) - across * across)) - half, high = r - 0.5;
    if (low > high) return std::nullopt;
    for (int attempt = 0; attempt < 20; ++attempt) {
      const double dy = Dimension(low, high);
      bool clean = std::abs(dy + half - r) >= 0.2 && std::abs(dy - half - r) >= 0.2;
      for (const double x : {slot.stackDx - half, slot.stackDx + half})
        for (const double y : {dy - half, dy + half}) clean = clean && std::abs(std::hypot(x, y) - r) >= 0.2;
      if (clean) return Chance(0.5) ? dy : -dy;
    }
    return std::nullopt;
  }

  /// Moves a stacked pad's sketch along y until it overhangs the boss below, or back within its rim.
  std::string MoveStacked() {
    const auto stacked = Carrying(Attachment::Stacked);
    if (stacked.empty()) return {};
    // Square pads within their rim first, most of the time: their corners come to overhang before their sides.
    std::vector<int> square;
    for (const int index : stacked)
      if (const Slot& slot = *slots_[static_cast<size_t>(index)]; slot.stackSquare && !SquareOverhangs(slot))
        square.push_back(index);
    const int index = !square.empty() && Chance(0.7) ? PickOf(square) : PickOf(stacked);
    Slot& slot = *slots_[static_cast<size_t>(index)];
    const double radius = slot.stackRadius, dx = std::abs(slot.stackDx);
    double dy = 0;
    if (slot.stackSquare) {
      if (SquareOverhangs(slot) && Chance(0.3)) {
        dy = Dimension(-SquareInside(slot), SquareInside(slot));
      } else {
        const auto out = SquareOverhang(slot);
        if (!out) return {};
        dy = *out;
      }
    } else if (std::hypot(slot.stackDx, slot.stackDy) + radius > slot.r && Chance(0.3)) {
      const double inside = slot.r - 0.5 - radius - dx;
      dy = Dimension(-inside, inside);
    } else {
      // Out past the rim by half a unit at least, and still on the boss by as much.
      dy = Dimension(slot.r - radius + 0.5, slot.r + radius - 0.5 - dx) * (Chance(0.5) ? 1 : -1);
    }
    Sketch sketch = FindSketch(slot.attachSketch);
    for (const std::string& element : sketch.Names()) sketch.Move(element, 0, dy - slot.stackDy);
    slot.stackDy = dy;
    return Log("move the pad stacked on slot " + std::to_string(index) + " to (" + Text(slot.stackDx) + ", " +
               Text(dy) + ") from the boss's axis");
  }

  /// A fillet or a chamfer inserted upstream on a referenced edge: a corner of the block right after its pad,
  /// or a boss's rim right after the boss. Now and then on an edge already dressed, whose dressing then has
  /// nothing left to dress.
  std::string ConsumeEdge() {
    std::vector<int> corners, dressed;
    for (int corner = 0; corner < 4; ++corner) {
      if (corners_[corner].kind == CornerKind::None) corners.push_back(corner);
      if (CornerDressed(corner) && corners_[corner].under.empty()) dressed.push_back(corner);
    }
    const auto bare = Bare();
    // A rim whose boss a failed round's mend left too narrow for a second dressing keeps the one it has.
    std::vector<int> rims;
    for (const int index : Carrying(Attachment::Rim))
      if (const Slot& slot = *slots_[static_cast<size_t>(index)]; std::min(slot.r, slot.h) - 1 >= 0.5)
        rims.push_back(index);
    if (features_ >= kMostFeatures) return {};
    if (Chance(0.1)) {
      if (!dressed.empty() && (rims.empty() || Chance(0.5))) return DressUnder(PickOf(dressed));
      if (!rims.empty()) return DressRim(PickOf(rims), true);
    }
    if (!bare.empty() && (corners.empty() || Chance(0.6))) return DressRim(PickOf(bare), false);
    if (!corners.empty()) return AddCorner(PickOf(corners), true);
    return {};
  }

  static Feature Dress(Part& part, CornerKind kind, const Element& edge, double size) {
    return kind == CornerKind::Fillet ? part.Fillet({edge}, size) : part.Chamfer({edge}, size);
  }

  /// A second dressing on a dressed corner's edge, inserted right after the block's pad.
  std::string DressUnder(int corner) {
    Corner& dressed = corners_[corner];
    const CornerFrame frame = FrameOf(corner);
    const Element edge = Find(pad_).EdgeAt({frame.x, frame.y, height_ / 2});
    const CornerKind kind = Chance(0.5) ? CornerKind::Fillet : CornerKind::Chamfer;
    const double size = Dimension(1, 3);
    part_.InsertAfter(Find(pad_));
    dressed.under = Dress(part_, kind, edge, size).Name();
    part_.InsertAfter({});
    ++features_;
    starved_ = dressed.feature;
    return Log(std::string("insert upstream ") + NameOf(kind) + " on dressed corner " + std::to_string(corner) +
               " size " + Text(size));
  }

  /// A dressing of a boss's rim inserted right after the boss; on a rim already dressed, before that dressing.
  /// Its kind and its least size are drawn unless given.
  std::string DressRim(int index, bool under, std::optional<CornerKind> given = std::nullopt, double least = 0.5) {
    Slot& slot = *slots_[static_cast<size_t>(index)];
    const double top = TopOf(slot);
    const Element rim = Find(slot.feature).EdgeAt({slot.cx, slot.cy + slot.r, top});
    const CornerKind kind = given ? *given : Chance(0.5) ? CornerKind::Fillet : CornerKind::Chamfer;
    const double size = Dimension(least, std::min({2.0, slot.r - 1, slot.h - 1}));
    part_.InsertAfter(Find(slot.feature));
    const std::string made = Dress(part_, kind, rim, size).Name();
    part_.InsertAfter({});
    ++features_;
    if (under) {
      slot.rimUnder = made;
      starved_ = slot.attachFeature;
    } else {
      slot.attached = Attachment::Rim;
      slot.attachFeature = made;
      slot.rimKind = kind;
      slot.rimSize = size;
      BringSlot(index, {Target::CapEdge}, Situation::Consumed);
    }
    return Log(std::string("insert upstream ") + NameOf(kind) + " on the " + (under ? "dressed " : "") +
               "rim of slot " + std::to_string(index) + " size " + Text(size));
  }

  /// A round on a bare boss's rim, of a radius of 1.2 at least; or, on a rim so rounded, the boss's circle
  /// shrunk below the round's radius, which the update must fail at. The round's radius is then made smaller
  /// than the circle's.
  std::string FailRound() {
    std::vector<int> rounded, bare;
    for (const int index : Carrying(Attachment::Rim))
      if (const Slot& slot = *slots_[static_cast<size_t>(index)];
          slot.rimKind == CornerKind::Fillet && slot.rimUnder.empty() && slot.rimSize >= 1.2)
        rounded.push_back(index);
    for (const int index : Bare())
      if (const Slot& slot = *slots_[static_cast<size_t>(index)]; slot.r >= 2.2 && slot.h >= 2.2) bare.push_back(index);
    if (rounded.empty()) {
      if (bare.empty() || features_ >= kMostFeatures) return {};
      return DressRim(PickOf(bare), false, CornerKind::Fillet, 1.2);
    }
    const int index = PickOf(rounded);
    Slot& slot = *slots_[static_cast<size_t>(index)];
    const double radius = Dimension(0.8, slot.rimSize - 0.4);
    FindSketch(slot.sketch).Resize(slot.elements.front(), radius / slot.r);
    slot.r = radius;
    failing_ = Failing{Situation::FailedRound, slot.attachFeature, false, [this, index] {
                         Slot& mended = *slots_[static_cast<size_t>(index)];
                         mended.rimSize = Dimension(0.3, std::max(0.3, mended.r / 2 - 0.1));
                         Find(mended.attachFeature).SetSize(mended.rimSize);
                         return Log("round of slot " + std::to_string(index) + " radius " + Text(mended.rimSize));
                       }};
    return Log("slot " + std::to_string(index) + " radius " + Text(radius) + ", below its round's " +
               Text(slot.rimSize));
  }

  /// A chamfer inserted right after the block's pad on a dressed corner's edge, which leaves the corner's
  /// dressing nothing to dress: the update must fail at that dressing with the loss. The chamfer is then
  /// removed or deactivated. A corner is dressed first where none is.
  std::string FailDressing() {
    std::vector<int> dressed, bare;
    for (int corner = 0; corner < 4; ++corner) {
      if (CornerDressed(corner) && corners_[corner].under.empty()) dressed.push_back(corner);
      if (corners_[corner].kind == CornerKind::None) bare.push_back(corner);
    }
    if (features_ >= kMostFeatures) return {};
    if (dressed.empty()) return bare.empty() ? std::string() : AddCorner(PickOf(bare), false);
    const int corner = PickOf(dressed);
    const CornerFrame frame = FrameOf(corner);
    const Element edge = Find(pad_).EdgeAt({frame.x, frame.y, height_ / 2});
    const double size = Dimension(1, 3);
    part_.InsertAfter(Find(pad_));
    const std::string chamfer = part_.Chamfer({edge}, size).Name();
    part_.InsertAfter({});
    ++features_;
    failing_ = Failing{Situation::FailedDressing, corners_[corner].feature, true, [this, chamfer] {
                         if (Chance(0.5)) {
                           part_.Deactivate(Find(chamfer));
                           return Log("deactivate " + chamfer);
                         }
                         part_.Remove(Find(chamfer));
                         --features_;
                         return Log("remove " + chamfer);
                       }};
    return Log("insert upstream chamfer " + chamfer + " on dressed corner " + std::to_string(corner) + " size " +
               Text(size));
  }

  // --- Split elements ---------------------------------------------------------------------------------------
  static SlotKind KindSplitBy(Situation situation) {
    return situation == Situation::SplitLine  ? SlotKind::Pocket
           : situation == Situation::SplitArc ? SlotKind::Stadium
                                              : SlotKind::Boss;
  }
  static bool Splittable(const Slot& slot, Situation situation) {
    return !slot.split && slot.kind == KindSplitBy(situation) && slot.attached == Attachment::None &&
           slot.arcPieces == 1;
  }
  /// The name of the element the situation splits in the slot's profile.
  static const std::string& ElementSplitBy(const Slot& slot, Situation situation) {
    return situation == Situation::SplitCircle ? slot.elements.front() : slot.elements[1];
  }

  /// An element split in a slot, or an edit of one split: one that keeps its pieces, one that moves a piece
  /// out, one that removes one. A slot to split is added where none is.
  std::string SplitEdit(Situation situation) {
    std::vector<int> split, whole;
    for (const int index : Slots(true)) {
      const Slot& slot = *slots_[static_cast<size_t>(index)];
      if (slot.split && slot.split->situation == situation) split.push_back(index);
      if (Splittable(slot, situation)) whole.push_back(index);
    }
    if (!split.empty() && (whole.empty() || Chance(0.7))) {
      const int index = PickOf(split);
      const bool changed = slots_[static_cast<size_t>(index)]->split->changed;
      const double draw = Uniform(0, 1);
      if (!changed && draw < 0.3) return MovePieceOut(index);
      if (!changed && draw < 0.5) return RemovePiece(index);
      if (draw < 0.85) return ChangeSlotDimension(index);
      return SaveAndOpen();
    }
    if (!whole.empty()) return SplitElementOf(PickOf(whole), situation);
    return AddSlot(false, KindSplitBy(situation));
  }

  /// A piece of a sketch element, as the sketch now holds it, from the slot's centre; none for a circle.
  static std::optional<Piece> PieceOf(const std::string& name, const WbSketchElement& element, const Slot& slot) {
    const auto& p = element.values;
    Piece piece;
    piece.name = name;
    if (element.kind == WbSketchElement::Kind::Line) {
      piece.x0 = p[0] - slot.cx, piece.y0 = p[1] - slot.cy, piece.x1 = p[2] - slot.cx, piece.y1 = p[3] - slot.cy;
      return piece;
    }
    if (element.kind != WbSketchElement::Kind::Arc) return std::nullopt;
    // The centre of the circle through its start, the point it passes through and its end.
    const double ax = p[0], ay = p[1], bx = p[2], by = p[3], cx = p[4], cy = p[5];
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const double ux = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
    const double uy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
    const auto angle = [&](double x, double y) { return std::atan2(y - uy, x - ux); };
    const double start = angle(ax, ay), through = angle(bx, by), end = angle(cx, cy);
    piece.arc = true;
    piece.ox = ux - slot.cx, piece.oy = uy - slot.cy, piece.radius = std::hypot(ax - ux, ay - uy);
    if (Turn(start, through) < Turn(start, end)) {
      piece.from = start, piece.to = start + Turn(start, end);
    } else {
      piece.from = end, piece.to = end + Turn(end, start);
    }
    return piece;
  }
  /// The turn counterclockwise from one angle to another, in [0, 2π).
  static double Turn(double from, double to) {
    const double full = 2 * std::acos(-1.0);
    return std::fmod(std::fmod(to - from, full) + 2 * full, full);
  }

  /// Splits the slot's element: a line at a tenth chosen along it, an arc at its middle, a circle at a fraction
  /// of its turn. References on the pieces are taken once the part is updated.
  std::string SplitElementOf(int index, Situation situation) {
    Slot& slot = *slots_[static_cast<size_t>(index)];
    Sketch sketch = FindSketch(slot.sketch);
    const std::string name = ElementSplitBy(slot, situation);
    double fraction = 0.5;
    if (situation == Situation::SplitLine) {
      const double y = Dimension(slot.cy - slot.r + 1, slot.cy + slot.r - 1);
      fraction = (y - (slot.cy - slot.r)) / (2 * slot.r);
    } else if (situation == Situation::SplitCircle) {
      fraction = Dimension(0.2, 0.8);
    }
    const std::string second = sketch.Split(name, fraction);
    WbSketchContents contents = WbSketchContents::Read(Workbench::WbFeatureServices::Access(sketch.Spec()));
    const WbSketchElement* first = contents.Find(name);
    const WbSketchElement* rest = second.empty() ? nullptr : contents.Find(second);
    const auto pieces = first && rest ? std::array{PieceOf(name, *first, slot), PieceOf(second, *rest, slot)}
                                      : std::array<std::optional<Piece>, 2>{};
    if (!pieces[0] || !pieces[1]) {
      ++tally_.unmade[std::string(NameOf(situation)) + ": the sketch gives no two pieces of lines or arcs"];
      return {};
    }
    SplitElement split{situation, {*pieces[0], *pieces[1]}, {}, false};
    const auto [start, end] = pieces[0]->Ends();
    const auto [restStart, restEnd] = pieces[1]->Ends();
    for (const std::array<double, 2>& point : {start, end})
      for (const std::array<double, 2>& other : {restStart, restEnd})
        if (std::hypot(point[0] - other[0], point[1] - other[1]) < 1e-6) split.seams.push_back(point);
    slot.elements.push_back(second);
    slot.split = std::move(split);
    if (situation == Situation::SplitArc) slot.arcPieces = 2;
    BringSlot(index, {Target::Lateral, Target::Cap, Target::Wall, Target::CapEdge, Target::SlotVertex}, situation);
    pendingSplits_.push_back(index);
    return Log("split the " +
               std::string(situation == Situation::SplitLine  ? "line at +x"
                           : situation == Situation::SplitArc ? "arc at +x"
                                                              : "circle") +
               " of slot " + std::to_string(index) + " at " + Text(fraction) + " of it");
  }

  /// The horizontal unit normal of a line piece that points away from the slot's centre, and its direction.
  static std::pair<std::array<double, 2>, std::array<double, 2>> FrameOfLine(const Piece& piece) {
    const double length = std::hypot(piece.x1 - piece.x0, piece.y1 - piece.y0);
    const std::array<double, 2> along{(piece.x1 - piece.x0) / length, (piece.y1 - piece.y0) / length};
    std::array<double, 2> out{along[1], -along[0]};
    if (out[0] * (piece.x0 + piece.x1) + out[1] * (piece.y0 + piece.y1) < 0) out = {-out[0], -out[1]};
    return {out, along};
  }

  /// The references on what the split element was whole, and on the slot's corner at its end, no longer
  /// judged: once a piece moved out or went, which pieces they should give is a matter of choice.
  void ForgetWhole(int index) {
    std::erase_if(held_, [index](const Held& held) {
      return held.index == index && (held.target == Target::Lateral || held.target == Target::Wall ||
                                     held.target == Target::CapEdge || held.target == Target::SlotVertex);
    });
  }

  /// Moves a piece out of the profile, a line's out and back along itself by half as much, an arc's along
  /// its middle radius, and joins its ends to where they were by lines. An arc of more than half a turn stays.
  std::string MovePieceOut(int index) {
    Slot& slot = *slots_[static_cast<size_t>(index)];
    SplitElement& split = *slot.split;
    std::vector<int> movable;
    for (int which = 0; which < 2; ++which)
      if (const Piece& piece = split.pieces[static_cast<size_t>(which)];
          !piece.arc || piece.to - piece.from <= std::acos(-1.0) + 1e-9)
        movable.push_back(which);
    if (movable.empty()) return {};
    const int which = PickOf(movable);
    Piece& piece = split.pieces[static_cast<size_t>(which)];
    const double distance = Dimension(0.5, 1.5);
    std::array<double, 2> move{};
    if (piece.arc) {
      const double middle = (piece.from + piece.to) / 2;
      move = {distance * std::cos(middle), distance * std::sin(middle)};
    } else {
      const auto [out, along] = FrameOfLine(piece);
      move = {distance * out[0] - distance / 2 * along[0], distance * out[1] - distance / 2 * along[1]};
    }
    Sketch sketch = FindSketch(slot.sketch);
    sketch.Move(piece.name, move[0], move[1]);
    const auto [start, end] = piece.Ends();
    for (const std::array<double, 2>& point : {start, end}) {
      const double x = slot.cx + point[0], y = slot.cy + point[1];
      slot.elements.push_back(sketch.AddLine(x, y, x + move[0], y + move[1]));
    }
    piece.Shift(move[0], move[1]);
    split.changed = true;
    ForgetWhole(index);
    return Log("move piece " + std::to_string(which) + " of slot " + std::to_string(index) +
               "'s split element out by (" + Text(move[0]) + ", " + Text(move[1]) + ")");
  }

  /// Removes a piece: a line's gap is closed by two lines through a point inside the profile, an arc's by its
  /// chord.
  std::string RemovePiece(int index) {
    Slot& slot = *slots_[static_cast<size_t>(index)];
    SplitElement& split = *slot.split;
    const int which = Below(2);
    Piece& piece = split.pieces[static_cast<size_t>(which)];
    Sketch sketch = FindSketch(slot.sketch);
    sketch.Remove(piece.name);
    std::erase(slot.elements, piece.name);
    const auto [start, end] = piece.Ends();
    const double x0 = slot.cx + start[0], y0 = slot.cy + start[1], x1 = slot.cx + end[0], y1 = slot.cy + end[1];
    std::string how = "its chord";
    if (piece.arc) {
      slot.elements.push_back(sketch.AddLine(x0, y0, x1, y1));
    } else {
      const double depth = Dimension(0.5, 1.5);
      const auto [out, along] = FrameOfLine(piece);
      const double xm = (x0 + x1) / 2 - depth * out[0], ym = (y0 + y1) / 2 - depth * out[1];
      slot.elements.push_back(sketch.AddLine(x0, y0, xm, ym));
      slot.elements.push_back(sketch.AddLine(xm, ym, x1, y1));
      how = "two lines through a point " + Text(depth) + " inside";
    }
    piece.removed = true;
    split.changed = true;
    ForgetWhole(index);
    return Log("remove piece " + std::to_string(which) + " of slot " + std::to_string(index) +
               "'s split element, closed by " + how);
  }

  /// A dressing whose edge an upstream dressing consumed, which did other than fail with the loss: judged as
  /// its reference to its edge, wrong.
  void Starved(const std::string& dressing, const std::string& edit, const std::string& outcome) {
    KindTally& counts = tally_.kinds[NameOf(Situation::Consumed)];
    ++counts.references;
    ++tally_.references;
    ++counts.wrong;
    ++tally_.wrong;
    const std::string fault = "wrong: a dressing whose edge was consumed";
    ++tally_.faults[fault];
    std::ostringstream text;
    text << "seed " << seed_ << ": wrong: the dressing " << dressing << " " << outcome << " after \"" << edit
         << "\"\n  edits:";
    for (const std::string& line : log_) text << "\n    " << line;
    tally_.failures.push_back({fault, text.str()});
  }

  // --- Reporting ----------------------------------------------------------------------------------------
  static std::string Text(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
  }
  static std::string Text(const QORMathTriple& value) {
    return "(" + Text(value.GetX()) + ", " + Text(value.GetY()) + ", " + Text(value.GetZ()) + ")";
  }
  std::string Log(const std::string& line) {
    log_.push_back(line);
    if (options_.verbose) std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed_), line.c_str());
    return line;
  }
  /// A failure of the part itself, wrong under the situation given or the edit's kind.
  void Fail(const std::string& why, std::optional<Situation> situation = std::nullopt) {
    ++tally_.wrong;
    ++tally_.kinds[situation ? NameOf(*situation) : kind_].wrong;
    const std::string fault = "wrong: " + why.substr(0, why.find(" \""));
    ++tally_.faults[fault];
    std::ostringstream text;
    text << "seed " << seed_ << ": " << why << "\n  edits:";
    for (const std::string& line : log_) text << "\n    " << line;
    tally_.failures.push_back({fault, text.str()});
    ended_ = true;
  }

  std::uint64_t seed_;
  const Options& options_;
  std::mt19937_64 random_;
  Tally tally_;
  Part part_;
  std::string baseSketch_, pad_;
  double height_ = 20;
  std::vector<std::optional<Slot>> slots_;
  Corner corners_[4];
  Side front_, right_;
  std::vector<Held> held_;
  Wireframe wireframe_;
  /// Features made so far, the block's sketch and pad included.
  int features_ = 0;
  std::vector<int> pendingSlots_, pendingCorners_, pendingTwins_, pendingStacks_, pendingCopies_, pendingSplits_;
  /// The kind of the edit being judged, which the tallies of references in no situation go to.
  std::string kind_;
  /// The dressing that the last edit left nothing to dress, whose update must fail.
  std::string starved_;
  /// What the last edit made to fail, and how to mend it.
  struct Failing {
    Situation situation = Situation::FailedRound;
    /// The feature whose update must fail.
    std::string feature;
    /// Whether its error must say that an element it used is gone.
    bool loss = false;
    /// Mends the cause; answers what it did.
    std::function<std::string()> mend;
  };
  std::optional<Failing> failing_;
  /// The kind that every judgement goes to while an update made to fail and its mend are judged.
  std::string judgedAs_;
  /// The results judged against since the last update, by the feature they are the result of (the main
  /// body's under an empty name).
  std::map<std::string, Result> results_;
  /// The references whose failure was told already.
  std::set<std::string> reported_;
  bool pendingWireframe_ = false;
  std::vector<std::string> log_;
  bool ended_ = false;
};

}  // namespace

Tally Run(const Options& options) {
  Tally total;
  for (int part = 0; part < options.parts; ++part) {
    Generator generator(options.seed + static_cast<std::uint64_t>(part), options);
    total.Add(generator.Run());
  }
  return total;
}

}  // namespace Soak
