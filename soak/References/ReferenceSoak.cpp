#include "soak/References/ReferenceSoak.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>

#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Math/QORMathLine.h"
#include "Host/Modeler/QORIShapeFeatureBody.h"
#include "Host/Modeler/QORMfAttributeNames.h"
#include "Host/Runtime/QORError.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace Soak {

void Tally::Add(const Tally& other) {
  references += other.references;
  wrong += other.wrong;
  lost += other.lost;
  gone += other.gone;
  parts += other.parts;
  edits += other.edits;
  refused += other.refused;
  for (const auto& [why, count] : other.refusals) refusals[why] += count;
  for (const auto& [what, count] : other.faults) faults[what] += count;
  failures.insert(failures.end(), other.failures.begin(), other.failures.end());
}

namespace {

using Workbench::Element;
using Workbench::Feature;
using Workbench::Part;
using Workbench::Reference;
using Workbench::Sketch;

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
constexpr double kTolerance = 1e-5;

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
  Extruded
};
constexpr int kSlotKinds = 12;
const char* NameOf(SlotKind kind) {
  static const char* names[] = {"boss",     "ring",      "pocket",       "through slot", "hole",      "sketched hole",
                                "body cut", "body boss", "rounded boss", "clipped boss", "user boss", "extruded box"};
  return names[static_cast<int>(kind)];
}
/// The features a slot of the kind adds to the part: a body, a sketch, a shape and the boolean that joins it
/// count one each; a sketched hole is an element of the block's sketch.
int FeaturesOf(SlotKind kind) {
  static const int counts[] = {2, 2, 2, 2, 1, 0, 4, 4, 2, 8, 2, 4};
  return counts[static_cast<int>(kind)];
}
/// Bosses whose side is a cylinder about the slot's centre, and holes through the block.
bool IsRound(SlotKind kind) {
  return kind != SlotKind::Pocket && kind != SlotKind::Through && kind != SlotKind::Stadium &&
         kind != SlotKind::Extruded;
}
bool IsRaised(SlotKind kind) {
  return kind == SlotKind::Boss || kind == SlotKind::BodyBoss || kind == SlotKind::Ring || kind == SlotKind::Stadium ||
         kind == SlotKind::ClippedBoss || kind == SlotKind::UserBoss || kind == SlotKind::Extruded;
}

/// A feature in one slot of the top, as the generator made it and edited it since.
struct Slot {
  SlotKind kind = SlotKind::Boss;
  bool active = true;
  double cx = 0, cy = 0;
  /// Radius, half side of a pocket, half width of a through slot, inner radius of a ring.
  double r = 0;
  /// Outer radius of a ring.
  double r2 = 0;
  /// Height of a boss or a ring, depth of a pocket, a slot or a hole.
  double h = 0;
  /// Half the length of a rounded boss's straight sides, half the width of an extruded box along x.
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
};

enum class CornerKind { None, Fillet, Chamfer };
/// A dressing of one vertical edge of the block.
struct Corner {
  CornerKind kind = CornerKind::None;
  bool active = true;
  double r = 0;
  std::string feature;
  bool Dressed() const { return kind != CornerKind::None && active; }
};

/// A side line of the block's profile, in pieces since splits: each piece's name and where it starts along
/// the side.
struct Side {
  std::vector<std::pair<std::string, double>> pieces;
};

/// What the element a reference was made on has become, by the construction.
struct Expectation {
  bool present = true;
  short dimension = 2;
  /// Whether a cell lies on the element's geometry.
  std::function<bool(const QORCell&)> lies;
  /// A point of the element, on one of its pieces.
  QORMathPoint inside;
  int pieces = 1;
  /// What a consumed element may resolve to instead, as the naming follows what replaced it (an edge under a
  /// fillet, the fillet's borders): the cells lie on these, one each.
  std::vector<std::function<bool(const QORCell&)>> successors;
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
  StripCap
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
                                "extruded strip's cap"};
  return names[static_cast<int>(target)];
}
bool OfWireframe(Target target) { return target >= Target::Point; }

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

/// A reference and what it was made on: a target of the block, of a slot or of a corner.
struct Held {
  std::string name;
  Target target;
  int index = 0;
};

bool Near(double a, double b) { return std::abs(a - b) < kTolerance; }

double RadialDistance(const QORMathPoint& point, double cx, double cy) {
  return std::hypot(point.GetX() - cx, point.GetY() - cy);
}

/// The corner's position and the directions into the block from it.
struct CornerFrame {
  double x, y, sx, sy;
};

class Generator {
 public:
  Generator(std::uint64_t seed, const Options& options) : seed_(seed), options_(options), random_(seed) {}

  Tally Run() {
    tally_.parts = 1;
    try {
      Build();
      if (!ended_) Judge("made");
      for (int edit = 0; edit < options_.edits && !ended_; ++edit) {
        const std::string what = Edit();
        if (what.empty()) continue;
        ++tally_.edits;
        if (!UpdateOrRefuse(what)) break;
        Judge(what);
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

  /// A new feature in a free slot; `upstream` puts it right after the block's pad. Answers what was done.
  std::string AddSlot(bool upstream) {
    const auto free = FreeSlot();
    const auto kind = SlotKindToAdd(upstream);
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
    }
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
    const std::string what = std::string(upstream ? "insert upstream " : "add ") +
                             (dressed.kind == CornerKind::Fillet ? "fillet" : "chamfer") + " on corner " +
                             std::to_string(corner) + " size " + Text(dressed.r);
    Log(what);
    return what;
  }

  // --- References ---------------------------------------------------------------------------------------
  /// A reference to the element: resolved in the main body's result, or in its own feature's for the
  /// geometrical set's elements.
  void Hold(const Element& element, Target target, int index) {
    if (!element) {
      Fail(std::string("no single element to pick for the ") + NameOf(target) + " " + std::to_string(index));
      return;
    }
    const Reference reference = OfWireframe(target) ? part_.ReferenceOnItsFeature(element) : part_.Reference(element);
    held_.push_back({reference.Name(), target, index});
  }

  void TakeBlockReferences() {
    const Feature pad = Find(pad_);
    const double l = Length(), w = kHalfWidth, h = height_;
    Hold(pad.FaceAt({kFreeX, 0, h}), Target::Top, 0);
    Hold(pad.FaceAt({kFreeX, 0, 0}), Target::Bottom, 0);
    Hold(pad.FaceAt({kFreeX, -w, h / 2}), Target::Front, 0);
    Hold(pad.FaceAt({kFreeX, w, h / 2}), Target::Back, 0);
    Hold(pad.FaceAt({0, 0, h / 2}), Target::Left, 0);
    Hold(pad.FaceAt({l, -kFreeX, h / 2}), Target::Right, 0);
    Hold(pad.EdgeAt({kFreeX, -w, h}), Target::FrontTop, 0);
    Hold(pad.EdgeAt({kFreeX, w, h}), Target::BackTop, 0);
    Hold(pad.EdgeAt({0, 0, h}), Target::LeftTop, 0);
    Hold(pad.EdgeAt({l, -kFreeX, h}), Target::RightTop, 0);
    Hold(pad.EdgeAt({kFreeX, -w, 0}), Target::FrontBottom, 0);
    for (int corner = 0; corner < 4; ++corner) {
      const CornerFrame frame = FrameOf(corner);
      Hold(pad.EdgeAt({frame.x, frame.y, h / 2}), Target::Vertical, corner);
      Hold(pad.VertexAt({frame.x, frame.y, h}), Target::TopCorner, corner);
      Hold(pad.VertexAt({frame.x, frame.y, 0}), Target::BottomCorner, corner);
    }
  }

  /// References to the elements of the slots and corners made since the last ones were taken.
  void TakeNewReferences() {
    for (const int index : pendingSlots_) {
      const Slot& slot = *slots_[static_cast<size_t>(index)];
      if (!slot.active) continue;
      const Feature feature = Find(slot.feature);
      for (const Target target : {Target::Lateral, Target::Cap, Target::Wall, Target::CapEdge, Target::SlotVertex}) {
        const Expectation expected = ExpectSlot(target, slot);
        if (!expected.present) continue;
        const Element element = expected.dimension == 2   ? feature.FaceAt(expected.inside)
                                : expected.dimension == 1 ? feature.EdgeAt(expected.inside)
                                                          : feature.VertexAt(expected.inside);
        Hold(element, target, index);
      }
    }
    pendingSlots_.clear();
    if (pendingWireframe_) TakeWireframeReferences();
    pendingWireframe_ = false;
    for (const int corner : pendingCorners_) {
      const Expectation expected = ExpectCorner(corner);
      if (expected.present) Hold(Find(corners_[corner].feature).FaceAt(expected.inside), Target::Dressing, corner);
    }
    pendingCorners_.clear();
  }

  void TakeWireframeReferences() {
    const auto holdOn = [this](const std::string& feature, Target target) {
      const Expectation expected = ExpectWireframe(target);
      const Feature made = Find(feature);
      Hold(expected.dimension == 2   ? made.FaceAt(expected.inside)
           : expected.dimension == 1 ? made.EdgeAt(expected.inside)
                                     : made.VertexAt(expected.inside),
           target, 0);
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

  // --- What the construction says -----------------------------------------------------------------------
  int ActiveOf(SlotKind kind) const {
    int count = 0;
    for (const auto& slot : slots_)
      if (slot && slot->active && slot->kind == kind) ++count;
    return count;
  }
  bool CornerDressed(int corner) const { return corners_[corner].Dressed(); }

  static std::function<bool(const QORCell&)> OnPlane(int axis, double value) {
    return [axis, value](const QORCell& cell) {
      const QORMathPoint centre = cell.EstimateCenter();
      const double coordinates[] = {centre.GetX(), centre.GetY(), centre.GetZ()};
      return Near(coordinates[axis], value);
    };
  }
  /// On the line parallel to `axis` through the two other coordinates.
  static std::function<bool(const QORCell&)> OnLine(int axis, double first, double second) {
    return [axis, first, second](const QORCell& cell) {
      const QORMathPoint centre = cell.EstimateCenter();
      const double coordinates[] = {centre.GetX(), centre.GetY(), centre.GetZ()};
      const double a = coordinates[(axis + 1) % 3], b = coordinates[(axis + 2) % 3];
      return Near(a, first) && Near(b, second);
    };
  }
  static std::function<bool(const QORCell&)> OnCylinder(double cx, double cy, double radius) {
    return [=](const QORCell& cell) { return Near(RadialDistance(cell.EstimateCenter(), cx, cy), radius); };
  }
  static std::function<bool(const QORCell&)> OnCircle(double cx, double cy, double radius, double z) {
    return [=](const QORCell& cell) {
      const QORMathPoint centre = cell.EstimateCenter();
      return Near(RadialDistance(centre, cx, cy), radius) && Near(centre.GetZ(), z);
    };
  }
  static std::function<bool(const QORCell&)> AtPoint(const QORMathPoint& point) {
    return [point](const QORCell& cell) { return cell.EstimateCenter().DistanceTo(point) < kTolerance; };
  }

  /// The pieces of the front side's line, and of its edges: one more for each split.
  int FrontPieces() const { return static_cast<int>(front_.pieces.size()); }
  int RightPieces() const { return static_cast<int>(right_.pieces.size()); }

  Expectation ExpectBlock(Target target, int index) const {
    const double l = Length(), w = kHalfWidth, h = height_;
    const int slotsThrough = ActiveOf(SlotKind::Through);
    Expectation e;
    switch (target) {
      case Target::Top:
        e.lies = OnPlane(2, h);
        e.inside = {kFreeX, 0, h};
        e.pieces = 1 + slotsThrough + ActiveOf(SlotKind::Ring);
        break;
      case Target::Bottom:
        e.lies = OnPlane(2, 0);
        e.inside = {kFreeX, 0, 0};
        // A clipped boss's cylinder rises from the block's bottom: the union leaves its disc as a piece of it.
        e.pieces = 1 + ActiveOf(SlotKind::ClippedBoss);
        break;
      case Target::Front:
        e.lies = OnPlane(1, -w);
        e.inside = {kFreeX, -w, h / 2};
        e.pieces = FrontPieces();
        break;
      case Target::Back:
        e.lies = OnPlane(1, w);
        e.inside = {kFreeX, w, h / 2};
        break;
      case Target::Left:
        e.lies = OnPlane(0, 0);
        e.inside = {0, 0, h / 2};
        break;
      case Target::Right:
        e.lies = OnPlane(0, l);
        e.inside = {l, -kFreeX, h / 2};
        e.pieces = RightPieces();
        break;
      case Target::FrontTop:
        e.dimension = 1;
        e.lies = OnLine(0, -w, h);
        e.inside = {kFreeX, -w, h};
        e.pieces = FrontPieces() + slotsThrough;
        break;
      case Target::BackTop:
        e.dimension = 1;
        e.lies = OnLine(0, w, h);
        e.inside = {kFreeX, w, h};
        e.pieces = 1 + slotsThrough;
        break;
      case Target::LeftTop:
        e.dimension = 1;
        e.lies = OnLine(1, h, 0);
        e.inside = {0, 0, h};
        break;
      case Target::RightTop:
        e.dimension = 1;
        e.lies = OnLine(1, h, l);
        e.inside = {l, -kFreeX, h};
        e.pieces = RightPieces();
        break;
      case Target::FrontBottom:
        e.dimension = 1;
        e.lies = OnLine(0, -w, 0);
        e.inside = {kFreeX, -w, 0};
        e.pieces = FrontPieces();
        break;
      case Target::Vertical:
      case Target::TopCorner:
      case Target::BottomCorner: {
        const CornerFrame frame = FrameOf(index);
        const double z = target == Target::TopCorner ? h : 0;
        e.present = !CornerDressed(index);
        e.dimension = target == Target::Vertical ? 1 : 0;
        e.lies = target == Target::Vertical ? OnLine(2, frame.x, frame.y) : AtPoint({frame.x, frame.y, z});
        e.inside =
            target == Target::Vertical ? QORMathPoint(frame.x, frame.y, h / 2) : QORMathPoint(frame.x, frame.y, z);
        if (!e.present) {
          // The dressing's two borders replace the edge, and their ends the corners.
          const double r = corners_[index].r;
          const double x = frame.x + frame.sx * r, y = frame.y + frame.sy * r;
          if (target == Target::Vertical)
            e.successors = {OnLine(2, x, frame.y), OnLine(2, frame.x, y)};
          else
            e.successors = {AtPoint({x, frame.y, z}), AtPoint({frame.x, y, z})};
        }
        break;
      }
      default:
        break;
    }
    return e;
  }

  /// The height a slot's feature rises to or sinks to.
  double TopOf(const Slot& slot) const { return IsRaised(slot.kind) ? height_ + slot.h : height_ - slot.h; }
  /// A height halfway up the slot's side: a hole through the block's is as high as the block.
  double MiddleOf(const Slot& slot) const {
    if (IsRaised(slot.kind)) return height_ + slot.h / 2;
    if (slot.kind == SlotKind::SketchHole || slot.kind == SlotKind::BodyCut) return height_ / 2;
    return height_ - slot.h / 2;
  }
  /// A point of a rounded boss's arc at +x, an eighth of a turn from its middle, where a split cuts it.
  static QORMathPoint OnStadiumArc(const Slot& slot, double z) {
    const double eighth = slot.r / std::sqrt(2.0);
    return {slot.cx + slot.a + eighth, slot.cy + eighth, z};
  }

  Expectation ExpectSlot(Target target, const Slot& slot) const {
    Expectation e;
    switch (target) {
      case Target::Lateral:
        ExpectLateral(slot, e);
        break;
      case Target::Cap:
        // Holes through the block have no cap of their own.
        e.present = slot.kind != SlotKind::SketchHole && slot.kind != SlotKind::BodyCut;
        e.lies = OnPlane(2, TopOf(slot));
        e.inside = {slot.cx, slot.kind == SlotKind::Ring ? slot.cy + (slot.r + slot.r2) / 2 : slot.cy, TopOf(slot)};
        break;
      case Target::Wall:
        ExpectWall(slot, e);
        break;
      case Target::CapEdge:
        ExpectCapEdge(slot, e);
        break;
      case Target::SlotVertex:
        ExpectSlotVertex(slot, e);
        break;
      default:
        e.present = false;
        break;
    }
    e.present = e.present && slot.active;
    return e;
  }

  void ExpectLateral(const Slot& slot, Expectation& e) const {
    if (slot.kind == SlotKind::Stadium) {
      e.lies = OnCylinder(slot.cx + slot.a, slot.cy, slot.r);
      e.inside = OnStadiumArc(slot, MiddleOf(slot));
      e.pieces = slot.arcPieces;
      return;
    }
    e.present = IsRound(slot.kind);
    const double outer = slot.kind == SlotKind::Ring ? slot.r2 : slot.r;
    e.lies = OnCylinder(slot.cx, slot.cy, outer);
    // A quarter turn from the seam, which a cylinder's face and its circles share at angle 0.
    e.inside = {slot.cx, slot.cy + outer, MiddleOf(slot)};
  }

  /// A flat side: at +x for a pocket, a through slot or an extruded box, at +y for a rounded boss.
  void ExpectWall(const Slot& slot, Expectation& e) const {
    switch (slot.kind) {
      case SlotKind::Pocket:
      case SlotKind::Through:
      case SlotKind::Extruded: {
        const double x = slot.cx + (slot.kind == SlotKind::Extruded ? slot.a : slot.r);
        e.lies = OnPlane(0, x);
        e.inside = {x, slot.cy, MiddleOf(slot)};
        break;
      }
      case SlotKind::Stadium:
        e.lies = OnPlane(1, slot.cy + slot.r);
        e.inside = {slot.cx, slot.cy + slot.r, MiddleOf(slot)};
        break;
      default:
        e.present = false;
        break;
    }
  }

  void ExpectCapEdge(const Slot& slot, Expectation& e) const {
    e.dimension = 1;
    const double top = TopOf(slot);
    if (IsRound(slot.kind)) {
      // A raised feature's top rim; the rim a hole leaves in the block's top.
      const double z = IsRaised(slot.kind) ? top : height_;
      const double outer = slot.kind == SlotKind::Ring ? slot.r2 : slot.r;
      e.lies = OnCircle(slot.cx, slot.cy, outer, z);
      e.inside = {slot.cx, slot.cy + outer, z};
    } else if (slot.kind == SlotKind::Stadium) {
      e.lies = OnCircle(slot.cx + slot.a, slot.cy, slot.r, top);
      e.inside = OnStadiumArc(slot, top);
      e.pieces = slot.arcPieces;
    } else {
      const double x = slot.cx + (slot.kind == SlotKind::Extruded ? slot.a : slot.r);
      e.lies = OnLine(1, top, x);
      e.inside = {x, slot.cy, top};
    }
  }

  void ExpectSlotVertex(const Slot& slot, Expectation& e) const {
    e.dimension = 0;
    switch (slot.kind) {
      case SlotKind::Pocket:
        e.inside = {slot.cx + slot.r, slot.cy + slot.r, height_};
        break;
      case SlotKind::Through:
        e.inside = {slot.cx + slot.r, -kHalfWidth, height_};
        break;
      case SlotKind::Extruded:
        e.inside = {slot.cx + slot.a, slot.y0 + slot.depth, TopOf(slot)};
        break;
      case SlotKind::Stadium:
        e.inside = {slot.cx + slot.a, slot.cy + slot.r, TopOf(slot)};
        break;
      default:
        e.present = false;
        break;
    }
    e.lies = AtPoint(e.inside);
  }

  Expectation ExpectWireframe(Target target) const {
    const Wireframe& w = wireframe_;
    // Past the middle of the sketch's first line, on the last of its pieces however often it was split.
    const double along = w.x0 + 0.7 * (w.x1 - w.x0);
    Expectation e;
    switch (target) {
      case Target::Point:
      case Target::SketchEnd:
      case Target::SketchCorner:
        e.dimension = 0;
        e.inside = target == Target::Point       ? w.point
                   : target == Target::SketchEnd ? QORMathPoint(w.x0, w.y0, 0)
                                                 : QORMathPoint(w.x1, w.y0, 0);
        e.lies = AtPoint(e.inside);
        break;
      case Target::SketchLine:
        e.dimension = 1;
        e.lies = OnLine(1, 0, w.x1);
        e.inside = {w.x1, (w.y0 + w.y1) / 2, 0};
        break;
      case Target::LineEdge:
        e.dimension = 1;
        e.inside = w.start + 0.5 * (w.end - w.start);
        e.lies = AtPoint(e.inside);
        break;
      case Target::PlaneFace: {
        const QORMathPoint origin = w.origin;
        QORMathVector normal = w.normal;
        normal.Normalize();
        e.lies = [origin, normal](const QORCell& cell) { return Near((cell.EstimateCenter() - origin) * normal, 0); };
        e.inside = origin;
        break;
      }
      case Target::SurfaceFace:
        e.lies = OnPlane(1, w.y0);
        e.inside = {along, w.y0, w.height / 2};
        e.pieces = w.pieces;
        break;
      case Target::SurfaceEdge:
        e.dimension = 1;
        e.lies = OnLine(0, w.y0, w.height);
        e.inside = {along, w.y0, w.height};
        e.pieces = w.pieces;
        break;
      case Target::StripBase:
      case Target::StripCap: {
        // The cap is the base moved along the line, from its first end to the other, by the reach.
        QORMathVector direction = w.end - w.start;
        direction.Normalize();
        const QORMathVector shift = target == Target::StripCap ? w.reach * direction : QORMathVector();
        e.inside = QORMathPoint(w.stripWidth / 2, (w.stripY0 + w.stripY1) / 2, w.stripZ) + shift;
        e.lies = OnPlane(2, e.inside.GetZ());
        break;
      }
      default:
        e.lies = OnPlane(1, w.y0 + w.moved.GetY());
        e.inside = QORMathPoint(along, w.y0, w.height / 2) + w.moved;
        e.pieces = w.pieces;
        break;
    }
    return e;
  }

  Expectation ExpectCorner(int corner) const {
    const Corner& dressed = corners_[corner];
    const CornerFrame frame = FrameOf(corner);
    const double r = dressed.r, h = height_;
    Expectation e;
    e.present = dressed.Dressed();
    if (dressed.kind == CornerKind::Fillet) {
      const double cx = frame.x + frame.sx * r, cy = frame.y + frame.sy * r;
      e.lies = OnCylinder(cx, cy, r);
      e.inside = {cx - frame.sx * r / std::sqrt(2.0), cy - frame.sy * r / std::sqrt(2.0), h / 2};
    } else {
      // The chamfer's plane: x·sx + y·sy reaches r/... from the corner, halfway along its diagonal.
      e.lies = [frame, r](const QORCell& cell) {
        const QORMathPoint centre = cell.EstimateCenter();
        return Near(frame.sx * (centre.GetX() - frame.x) + frame.sy * (centre.GetY() - frame.y), r);
      };
      e.inside = {frame.x + frame.sx * r / 2, frame.y + frame.sy * r / 2, h / 2};
    }
    return e;
  }

  Expectation Expect(const Held& held) const {
    switch (held.target) {
      case Target::Lateral:
      case Target::Cap:
      case Target::Wall:
      case Target::CapEdge:
      case Target::SlotVertex:
        return ExpectSlot(held.target, *slots_[static_cast<size_t>(held.index)]);
      case Target::Dressing:
        return ExpectCorner(held.index);
      default:
        if (OfWireframe(held.target)) return ExpectWireframe(held.target);
        return ExpectBlock(held.target, held.index);
    }
  }

  // --- Judging ------------------------------------------------------------------------------------------
  static std::vector<const QORCell*> CellsOf(const QORListValQORBaseUnknown_var& objects) {
    std::vector<const QORCell*> cells;
    for (const auto& object : objects) cells.push_back(dynamic_cast<const QORCell*>(object.Get()));
    return cells;
  }

  static bool Matches(const std::vector<const QORCell*>& cells, const Expectation& expected) {
    if (static_cast<int>(cells.size()) != expected.pieces) return false;
    bool inside = false;
    for (const QORCell* cell : cells) {
      if (!cell || cell->GetDimension() != expected.dimension || !expected.lies(*cell)) return false;
      if (Workbench::WbFeatureServices::IsOn(cell, expected.inside, kTolerance)) inside = true;
    }
    return inside;
  }

  /// The successors, each given by exactly one of the cells.
  static bool MatchesSuccessors(const std::vector<const QORCell*>& cells, const Expectation& expected) {
    if (expected.successors.empty() || cells.size() != expected.successors.size()) return false;
    for (const auto& successor : expected.successors) {
      const auto count = std::count_if(cells.begin(), cells.end(), [&](const QORCell* cell) {
        return cell && cell->GetDimension() == expected.dimension && successor(*cell);
      });
      if (count != 1) return false;
    }
    return true;
  }

  static std::string Show(const std::vector<const QORCell*>& cells) {
    std::ostringstream text;
    text << cells.size() << " cell(s)";
    for (const QORCell* cell : cells) {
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
    switch (held.target) {
      case Target::Lateral:
      case Target::Cap:
      case Target::Wall:
      case Target::CapEdge:
      case Target::SlotVertex:
        return std::string(NameOf(slots_[static_cast<size_t>(held.index)]->kind)) + " " + NameOf(held.target);
      case Target::Dressing:
        return std::string(corners_[held.index].kind == CornerKind::Fillet ? "fillet" : "chamfer") + " face";
      default:
        return std::string(OfWireframe(held.target) ? "geometrical set's " : "block ") + NameOf(held.target);
    }
  }

  void Judge(const std::string& edit) {
    for (const Held& held : held_) {
      const Reference reference = part_.FindReference(held.name);
      if (!reference) {
        Fail("the reference " + held.name + " is not found");
        continue;
      }
      const Expectation expected = Expect(held);
      ++tally_.references;
      const QORMfErrUpdate_var error = reference.Error();
      std::vector<const QORCell*> cells;
      std::string failure;
      QORListValQORBaseUnknown_var objects;
      if (!error) {
        try {
          objects = reference.Cells();
          cells = CellsOf(objects);
        } catch (const QORThrown& thrown) {
          failure = thrown->GetMessageText().ConvertToChar();
          thrown.Flush();
        }
      }
      const bool resolved = !error && failure.empty();
      std::string verdict;
      if (!resolved) {
        if (!expected.present) {
          ++tally_.gone;
          continue;
        }
        verdict = "lost";
        ++tally_.lost;
        if (failure.empty()) failure = error->GetDiagnostic().ConvertToChar();
      } else if (expected.present ? Matches(cells, expected) : MatchesSuccessors(cells, expected)) {
        if (options_.verbose && !expected.present)
          std::printf("  %s follows its successors: %s\n", Owner(held).c_str(), Show(cells).c_str());
        continue;
      } else {
        verdict = "wrong";
        ++tally_.wrong;
        failure = Show(cells);
      }
      const std::string kind = verdict + ": " + Owner(held);
      ++tally_.faults[kind];
      std::ostringstream text;
      text << "seed " << seed_ << ": " << verdict << " " << held.name << " (" << Owner(held) << ", "
           << (expected.present ? "present" : "gone") << ", " << expected.pieces << " piece(s) through ("
           << expected.inside.GetX() << ", " << expected.inside.GetY() << ", " << expected.inside.GetZ()
           << ")) after \"" << edit << "\": " << failure << "\n  label " << reference.Label() << "\n  edits:";
      for (const std::string& line : log_) text << "\n    " << line;
      tally_.failures.push_back(text.str());
    }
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

  std::string ChangeSlotDimension() {
    const auto active = Slots(true);
    if (active.empty()) return {};
    const int index = PickOf(active);
    Slot& slot = *slots_[static_cast<size_t>(index)];
    switch (slot.kind) {
      case SlotKind::Boss:
      case SlotKind::BodyBoss:
      case SlotKind::UserBoss:
      case SlotKind::Stadium:
        slot.h = Dimension(3, 10);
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
      // A rounded boss moves whole, its arcs' pieces with it.
      Sketch sketch = FindSketch(slot.sketch);
      for (const std::string& element : slot.elements) sketch.Move(element, cx - slot.cx, cy - slot.cy);
    }
    slot.y0 += cy - slot.cy;
    slot.cx = cx;
    slot.cy = cy;
    return Log("move slot " + std::to_string(index) + " to (" + Text(cx) + ", " + Text(cy) + ")");
  }

  /// The feature that switching a slot off or on switches: a sketched hole has none of its own.
  static bool Switchable(const Slot& slot) { return slot.kind != SlotKind::SketchHole; }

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
      if (slot && slot->active && slot->kind != SlotKind::SketchHole) add(slot->feature);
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

  /// Updates the part after an edit; an update that the kernel refuses ends the part, counted apart.
  bool UpdateOrRefuse(const std::string& what) {
    try {
      part_.Update();
      return true;
    } catch (const QORThrown& thrown) {
      ++tally_.refused;
      const auto* update = dynamic_cast<const QORMfErrUpdate*>(thrown.Get());
      const QORUnicodeString diagnostic = update ? update->GetDiagnostic() : QORUnicodeString();
      const std::string why = (diagnostic.IsEmpty() ? thrown->GetMessageText() : diagnostic).ConvertToChar();
      Log("refused: " + why);
      // By what was refused, without the feature's name: the kernel's sentence.
      const auto colon = why.find(": ");
      ++tally_.refusals[colon == std::string::npos ? why : why.substr(colon + 2)];
      thrown.Flush();
    }
    ended_ = true;
    return false;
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
  void Fail(const std::string& why) {
    ++tally_.wrong;
    ++tally_.faults["wrong: " + why.substr(0, why.find(" \""))];
    std::ostringstream text;
    text << "seed " << seed_ << ": " << why << "\n  edits:";
    for (const std::string& line : log_) text << "\n    " << line;
    tally_.failures.push_back(text.str());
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
  std::vector<int> pendingSlots_, pendingCorners_;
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
