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

enum class SlotKind { Boss, Ring, Pocket, Through, Hole, SketchHole, BodyCut, BodyBoss };
const char* NameOf(SlotKind kind) {
  static const char* names[] = {"boss", "ring",          "pocket",   "through slot",
                                "hole", "sketched hole", "body cut", "body boss"};
  return names[static_cast<int>(kind)];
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
  /// The shape feature that made it (the block's pad for a sketched hole), its sketch and the sketch's
  /// element or elements.
  std::string feature, sketch;
  std::vector<std::string> elements;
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
  Dressing
};
const char* NameOf(Target target) {
  static const char* names[] = {"top face",      "bottom face",    "front face",        "back face",
                                "left face",     "right face",     "front top edge",    "back top edge",
                                "left top edge", "right top edge", "front bottom edge", "vertical edge",
                                "top corner",    "bottom corner",  "lateral face",      "cap face",
                                "wall face",     "cap edge",       "slot vertex",       "dressing face"};
  return names[static_cast<int>(target)];
}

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

  void Build() {
    const int slots = 2 + Below(7);
    slots_.assign(static_cast<size_t>(slots), std::nullopt);
    height_ = Dimension(kMinHeight, kMaxHeight);
    Sketch sketch = part_.NewSketch(Workbench::Rectangle(0, -kHalfWidth, Length(), kHalfWidth));
    baseSketch_ = sketch.Name();
    const auto names = sketch.Names();
    front_.pieces = {{names[0], 0}};
    right_.pieces = {{names[1], -kHalfWidth}};
    pad_ = part_.Pad(sketch, height_).Name();
    part_.Update();
    Log("block " + std::to_string(Length()) + " x 40 x " + Text(height_));
    TakeBlockReferences();
    const int initial = 1 + Below(slots);
    for (int made = 0; made < initial; ++made) AddSlot(false);
    for (int corner = 0; corner < 4; ++corner)
      if (Chance(0.3)) AddCorner(corner, false);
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

  /// A new feature in a free slot; `upstream` puts it right after the block's pad. Answers what was done.
  std::string AddSlot(bool upstream) {
    const auto free = FreeSlot();
    if (!free) return {};
    const int index = *free;
    // Bodies, and holes sketched in the block's profile, go where they go: only the others are inserted.
    static const SlotKind upstreamKinds[] = {SlotKind::Boss, SlotKind::Pocket, SlotKind::Through, SlotKind::Hole,
                                             SlotKind::Ring};
    const SlotKind kind = upstream ? upstreamKinds[Below(5)] : static_cast<SlotKind>(Below(8));
    Slot slot;
    slot.kind = kind;
    slot.cx = SlotCentre(index);
    if (upstream) part_.InsertAfter(Find(pad_));
    switch (kind) {
      case SlotKind::Boss:
      case SlotKind::BodyBoss: {
        slot.cx += Dimension(-2, 2);
        slot.cy = Dimension(-2, 2);
        slot.r = Dimension(3, 6);
        slot.h = Dimension(3, 10);
        Workbench::Feature body;
        if (kind == SlotKind::BodyBoss) body = part_.NewBody();
        Sketch sketch = part_.NewSketch(TopOfBlock(), Workbench::Circle(slot.cx, slot.cy, slot.r));
        slot.sketch = sketch.Name();
        slot.elements = sketch.Names();
        Feature pad = part_.Pad(sketch, slot.h);
        slot.feature = pad.Name();
        if (kind == SlotKind::BodyBoss) {
          slot.elements.push_back(pad.Name());
          part_.WorkIn(Feature(part_.MainBody()));
          slot.feature = part_.Boolean(body, Part::Operation::Union).Name();
        }
        break;
      }
      case SlotKind::Ring: {
        slot.r = Dimension(2, 3.5);
        slot.r2 = Dimension(slot.r + 1.5, 6);
        slot.h = Dimension(3, 10);
        // In the zx plane: the sketch's first coordinate is z, its second x.
        Sketch sketch =
            part_.NewSketch(Workbench::Rectangle(height_, slot.cx + slot.r, height_ + slot.h, slot.cx + slot.r2), 3);
        slot.sketch = sketch.Name();
        slot.elements = sketch.Names();
        slot.feature = part_.Revolution(sketch, 360, QORMathLine({slot.cx, 0, 0}, QORMathDirection(0, 0, 1))).Name();
        break;
      }
      case SlotKind::Pocket:
      case SlotKind::Through: {
        slot.r = kind == SlotKind::Pocket ? Dimension(3, 6) : Dimension(2, 4);
        slot.h = Dimension(2, 8);
        const double y0 = kind == SlotKind::Pocket ? -slot.r : -kHalfWidth - 5;
        const double y1 = kind == SlotKind::Pocket ? slot.r : kHalfWidth + 5;
        Sketch sketch = part_.NewSketch(TopOfBlock(), Workbench::Rectangle(slot.cx - slot.r, y0, slot.cx + slot.r, y1));
        slot.sketch = sketch.Name();
        slot.elements = sketch.Names();
        slot.feature = part_.Pocket(sketch, slot.h).Name();
        break;
      }
      case SlotKind::Hole: {
        slot.cx += Dimension(-2, 2);
        slot.cy = Dimension(-2, 2);
        slot.r = Dimension(2, 5);
        slot.h = Dimension(2, 8);
        slot.feature = part_.Hole(TopOfBlock(), slot.cx, slot.cy, 2 * slot.r, slot.h).Name();
        break;
      }
      case SlotKind::SketchHole: {
        slot.cx += Dimension(-2, 2);
        slot.cy = Dimension(-2, 2);
        slot.r = Dimension(2, 5);
        slot.sketch = baseSketch_;
        slot.elements = {FindSketch(baseSketch_).AddCircle(slot.cx, slot.cy, slot.r)};
        slot.feature = pad_;
        break;
      }
      case SlotKind::BodyCut: {
        slot.cx += Dimension(-2, 2);
        slot.cy = Dimension(-2, 2);
        slot.r = Dimension(2, 5);
        Feature body = part_.NewBody();
        Sketch sketch = part_.NewSketch(Workbench::Circle(slot.cx, slot.cy, slot.r));
        slot.sketch = sketch.Name();
        slot.elements = sketch.Names();
        part_.Pad(sketch, kToolHeight);
        part_.WorkIn(Feature(part_.MainBody()));
        slot.feature = part_.Boolean(body, Part::Operation::Difference).Name();
        break;
      }
    }
    if (upstream) part_.InsertAfter({});
    slots_[static_cast<size_t>(index)] = slot;
    pendingSlots_.push_back(index);
    const std::string what = std::string(upstream ? "insert upstream " : "add ") + NameOf(kind) + " in slot " +
                             std::to_string(index) + Describe(slot);
    Log(what);
    return what;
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
    if (corners_[corner].kind != CornerKind::None) return {};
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
  void Hold(const Element& element, Target target, int index) {
    if (!element) {
      Fail(std::string("no single element to pick for the ") + NameOf(target) + " " + std::to_string(index));
      return;
    }
    held_.push_back({part_.Reference(element).Name(), target, index});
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
    for (const int corner : pendingCorners_) {
      const Expectation expected = ExpectCorner(corner);
      if (expected.present) Hold(Find(corners_[corner].feature).FaceAt(expected.inside), Target::Dressing, corner);
    }
    pendingCorners_.clear();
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

  Expectation ExpectSlot(Target target, const Slot& slot) const {
    const double h = height_;
    Expectation e;
    e.present = slot.active;
    const bool round = slot.kind != SlotKind::Pocket && slot.kind != SlotKind::Through;
    const bool raised = slot.kind == SlotKind::Boss || slot.kind == SlotKind::BodyBoss || slot.kind == SlotKind::Ring;
    const double outer = slot.kind == SlotKind::Ring ? slot.r2 : slot.r;
    const double top = raised ? h + slot.h : h - slot.h;
    switch (target) {
      case Target::Lateral:
        if (!round) e.present = false;
        e.lies = OnCylinder(slot.cx, slot.cy, outer);
        // A quarter turn from the seam, which a cylinder's face and its circles share at angle 0.
        e.inside = {slot.cx, slot.cy + outer,
                    raised                        ? h + slot.h / 2
                    : slot.kind == SlotKind::Hole ? h - slot.h / 2
                                                  : h / 2};
        break;
      case Target::Cap:
        // Holes through the block have no cap of their own.
        if (slot.kind == SlotKind::SketchHole || slot.kind == SlotKind::BodyCut) e.present = false;
        e.lies = OnPlane(2, top);
        e.inside = {slot.cx, slot.kind == SlotKind::Ring ? slot.cy + (slot.r + slot.r2) / 2 : slot.cy, top};
        break;
      case Target::Wall:
        if (round) e.present = false;
        e.lies = OnPlane(0, slot.cx + slot.r);
        e.inside = {slot.cx + slot.r, slot.cy, h - slot.h / 2};
        break;
      case Target::CapEdge:
        e.dimension = 1;
        if (round) {
          // A raised feature's top rim; the rim a hole leaves in the block's top.
          const double z = raised ? top : h;
          e.lies = OnCircle(slot.cx, slot.cy, outer, z);
          e.inside = {slot.cx, slot.cy + outer, z};
        } else {
          e.lies = OnLine(1, top, slot.cx + slot.r);
          e.inside = {slot.cx + slot.r, slot.cy, top};
        }
        break;
      case Target::SlotVertex: {
        if (round) e.present = false;
        e.dimension = 0;
        const double y = slot.kind == SlotKind::Pocket ? slot.cy + slot.r : -kHalfWidth;
        e.inside = {slot.cx + slot.r, y, h};
        e.lies = AtPoint(e.inside);
        break;
      }
      default:
        e.present = false;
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
        return std::string("block ") + NameOf(held.target);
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
    switch (Below(11)) {
      case 0:
        return ChangeHeight();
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
        slot.h = Dimension(3, 10);
        Find(slot.kind == SlotKind::Boss ? slot.feature : slot.elements.back()).SetLength(slot.h);
        return Log("slot " + std::to_string(index) + " height " + Text(slot.h));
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
    if (slot.kind == SlotKind::Hole)
      Find(slot.feature).MoveTo(cx, cy);
    else
      FindSketch(slot.sketch).Move(slot.elements.front(), cx - slot.cx, cy - slot.cy);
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
      if (!free) return {};
      return SplitByThroughSlot(*free);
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

  std::string SplitByThroughSlot(int index) {
    Slot slot;
    slot.kind = SlotKind::Through;
    slot.cx = SlotCentre(index);
    slot.r = Dimension(2, 4);
    slot.h = Dimension(2, 8);
    Sketch sketch = part_.NewSketch(
        TopOfBlock(), Workbench::Rectangle(slot.cx - slot.r, -kHalfWidth - 5, slot.cx + slot.r, kHalfWidth + 5));
    slot.sketch = sketch.Name();
    slot.elements = sketch.Names();
    slot.feature = part_.Pocket(sketch, slot.h).Name();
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
      Log("refused: " + std::string((diagnostic.IsEmpty() ? thrown->GetMessageText() : diagnostic).ConvertToChar()));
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
  std::vector<int> pendingSlots_, pendingCorners_;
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
