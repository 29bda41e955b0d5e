// The profile operators: wire and planar face bodies made from a profile, after checking that its loops are simple.

#include "Host/Kernel/QORTopProfileOperator.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <ShapeFix_Face.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"

namespace {

using Segment = QORTopProfile::Segment;
using Kind = QORTopProfile::SegmentKind;

/// A chain of segments joined end to end; closed when the last ends where the first starts.
struct Loop {
  std::vector<const Segment*> segments;
  bool closed = false;
};

std::vector<Loop> LoopsOf(const QORTopProfile& profile, double resolution) {
  std::vector<Loop> loops;
  for (const Segment& segment : profile.GetSegments()) {
    if (segment.kind == Kind::Circle) {
      loops.push_back({{&segment}, true});
      continue;
    }
    const bool continues = !loops.empty() && !loops.back().closed &&
                           loops.back().segments.back()->end.DistanceTo(segment.start) <= resolution;
    if (!continues) {
      if (!loops.empty() && !loops.back().closed) QORThrowKernelError(__FILE__, __LINE__, "ProfileNotConnected");
      loops.push_back({});
    }
    Loop& loop = loops.back();
    loop.segments.push_back(&segment);
    loop.closed = loop.segments.front()->start.DistanceTo(segment.end) <= resolution && loop.segments.size() > 1;
  }
  return loops;
}

TopoDS_Edge SegmentEdge(const Segment& segment, double resolution) {
  switch (segment.kind) {
    case Kind::Line: {
      if (segment.start.DistanceTo(segment.end) <= resolution)
        QORThrowKernelError(__FILE__, __LINE__, "ProfileSegmentTooShort");
      return BRepBuilderAPI_MakeEdge(QORToPnt(segment.start), QORToPnt(segment.end)).Edge();
    }
    case Kind::Arc: {
      const QORMathVector chord = segment.end - segment.start, toMiddle = segment.through - segment.start;
      if ((chord ^ toMiddle).Norm() <= resolution * (chord.Norm() + toMiddle.Norm()))
        QORThrowKernelError(__FILE__, __LINE__, "ProfileArcInvalid");
      GC_MakeArcOfCircle arc(QORToPnt(segment.start), QORToPnt(segment.through), QORToPnt(segment.end));
      if (!arc.IsDone()) QORThrowKernelError(__FILE__, __LINE__, "ProfileArcInvalid");
      return BRepBuilderAPI_MakeEdge(arc.Value()).Edge();
    }
    case Kind::Circle: {
      if (segment.radius <= resolution) QORThrowKernelError(__FILE__, __LINE__, "RadiusTooSmall");
      const gp_Circ circle(gp_Ax2(QORToPnt(segment.centre), QORToDir(segment.normal)), segment.radius);
      return BRepBuilderAPI_MakeEdge(circle).Edge();
    }
  }
  return {};
}

TopoDS_Wire WireOf(const Loop& loop, double resolution) {
  BRepBuilderAPI_MakeWire maker;
  for (const Segment* segment : loop.segments) {
    maker.Add(SegmentEdge(*segment, resolution));
    if (!maker.IsDone()) QORThrowKernelError(__FILE__, __LINE__, "ProfileNotConnected");
  }
  return maker.Wire();
}

/// The distance from a point to a segment.
double PointToSegment(const QORMathPoint& point, const QORMathPoint& start, const QORMathPoint& end) {
  const QORMathVector along = end - start;
  const double at = std::clamp(((point - start) * along) / along.SquareNorm(), 0.0, 1.0);
  return point.DistanceTo(start + at * along);
}

/// The distance between two segments: that of their closest points.
double SegmentToSegment(const Segment& first, const Segment& second) {
  const QORMathVector along = first.end - first.start, alongOther = second.end - second.start;
  const QORMathVector between = first.start - second.start;
  const double length = along * along, lengthOther = alongOther * alongOther, cross = along * alongOther;
  const double onFirst = along * between, onSecond = alongOther * between;
  const double determinant = length * lengthOther - cross * cross;
  // Parallel segments: any point of the first will do to start from.
  double at = determinant > 1e-12 * length * lengthOther
                  ? std::clamp((cross * onSecond - onFirst * lengthOther) / determinant, 0.0, 1.0)
                  : 0.0;
  double atOther = (cross * at + onSecond) / lengthOther;
  if (atOther < 0) {
    atOther = 0;
    at = std::clamp(-onFirst / length, 0.0, 1.0);
  } else if (atOther > 1) {
    atOther = 1;
    at = std::clamp((cross - onFirst) / length, 0.0, 1.0);
  }
  return (first.start + at * along).DistanceTo(second.start + atOther * alongOther);
}

/// A line or an arc of a loop, with what the distances below need of an arc: its circle, and the angle it
/// turns from its start about the circle's normal, the way it goes through its middle point.
struct Piece {
  bool arc = false;
  QORMathPoint start, end;
  QORMathPoint centre;
  QORMathVector normal, first, second;  // unit vectors: the normal, towards the start, and a quarter turn on
  double radius = 0;
  double sweep = 0;

  /// The angle of a direction from the centre, counted from the start the way the arc turns, in [0, 2 pi).
  double AngleOf(const QORMathVector& direction) const {
    const double angle = std::atan2(direction * second, direction * first);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
  }
  /// The unit tangent where the piece starts or ends, the way it runs.
  QORMathVector TangentAt(const QORMathPoint& point) const {
    QORMathVector tangent = arc ? normal ^ (point - centre) : end - start;
    tangent.Normalize();
    return tangent;
  }
};

Piece PieceOf(const Segment& segment) {
  Piece piece;
  piece.start = segment.start;
  piece.end = segment.end;
  if (segment.kind != Kind::Arc) return piece;
  // The circle through the three points: its centre is the one point of their plane at the same distance from
  // all three.
  const QORMathVector toMiddle = segment.through - segment.start, toEnd = segment.end - segment.start;
  const QORMathVector across = toMiddle ^ toEnd;
  piece.arc = true;
  piece.centre = segment.start + (1 / (2 * across.SquareNorm())) * (toMiddle.SquareNorm() * (toEnd ^ across) +
                                                                    toEnd.SquareNorm() * (across ^ toMiddle));
  piece.radius = piece.centre.DistanceTo(segment.start);
  piece.normal = across;
  piece.normal.Normalize();
  piece.first = (1 / piece.radius) * (segment.start - piece.centre);
  piece.second = piece.normal ^ piece.first;
  piece.sweep = piece.AngleOf(segment.end - piece.centre);
  return piece;
}

/// The distance from a point to a line or an arc.
double PointToPiece(const QORMathPoint& point, const Piece& piece) {
  if (!piece.arc) return PointToSegment(point, piece.start, piece.end);
  const QORMathVector fromCentre = point - piece.centre;
  const double height = fromCentre * piece.normal;
  const QORMathVector inPlane = fromCentre - height * piece.normal;
  const double across = inPlane.Norm();
  // A point on the axis is as far from every point of the circle.
  if (across <= 1e-12 * piece.radius) return std::hypot(height, piece.radius);
  if (piece.AngleOf(inPlane) <= piece.sweep) return std::hypot(height, across - piece.radius);
  return std::min(point.DistanceTo(piece.start), point.DistanceTo(piece.end));
}

/// The box of a piece, an arc's that of its whole circle, widened by `gap`.
struct Box {
  QORMathPoint low, high;
};
Box BoxOf(const Piece& piece, double gap) {
  double low[3], high[3];
  const QORMathPoint& from = piece.arc ? piece.centre : piece.start;
  const QORMathPoint& to = piece.arc ? piece.centre : piece.end;
  const double start[3] = {from.GetX(), from.GetY(), from.GetZ()}, end[3] = {to.GetX(), to.GetY(), to.GetZ()};
  const double normal[3] = {piece.normal.GetX(), piece.normal.GetY(), piece.normal.GetZ()};
  for (int axis = 0; axis < 3; ++axis) {
    // Along an axis, a circle reaches its radius times the sine of the axis's angle to the normal either way.
    const double reach = piece.arc ? piece.radius * std::sqrt(std::max(0.0, 1 - normal[axis] * normal[axis])) : 0;
    low[axis] = std::min(start[axis], end[axis]) - reach - gap;
    high[axis] = std::max(start[axis], end[axis]) + reach + gap;
  }
  return {{low[0], low[1], low[2]}, {high[0], high[1], high[2]}};
}

bool BoxesApart(const Box& one, const Box& other) {
  return one.high.GetX() < other.low.GetX() || other.high.GetX() < one.low.GetX() ||
         one.high.GetY() < other.low.GetY() || other.high.GetY() < one.low.GetY() ||
         one.high.GetZ() < other.low.GetZ() || other.high.GetZ() < one.low.GetZ();
}

/// The point other than `joint` where the line or circle of `one` meets the circle of `arc`, both through the
/// joint and in one plane: the joint again where they touch there.
QORMathPoint OtherMeeting(const Piece& one, const Piece& arc, const QORMathPoint& joint) {
  const auto inPlane = [&](const QORMathVector& vector) { return vector - (vector * arc.normal) * arc.normal; };
  const QORMathVector toJoint = inPlane(joint - arc.centre);
  if (!one.arc) {
    // The chord of the circle along the line, from the joint.
    const QORMathVector along = inPlane(one.end - one.start);
    const double length = along.SquareNorm();
    if (length == 0) return joint;
    return joint + (-2 * (toJoint * along) / length) * along;
  }
  // The two circles' common chord is square to the line of their centres: the other meeting is the joint's
  // mirror across that line.
  QORMathVector centres = inPlane(one.centre - arc.centre);
  if (!centres.Normalize()) return joint;
  return arc.centre + (2 * (toJoint * centres)) * centres - toJoint;
}

/// Whether two pieces that follow each other at `joint` meet only there: neither's far end is on the other,
/// where their lines or circles meet again is not on both, and where they touch at the joint the second
/// goes on from it rather than back along the first.
bool MeetOnlyAtTheJoint(const Piece& before, const Piece& after, double resolution) {
  if (PointToPiece(before.start, after) <= resolution || PointToPiece(after.end, before) <= resolution) return false;
  const QORMathPoint& joint = after.start;
  if (!before.arc && !after.arc) return true;
  const bool oneCircle = before.arc && after.arc && before.centre.DistanceTo(after.centre) <= resolution &&
                         std::abs(before.radius - after.radius) <= resolution;
  const QORMathPoint other = oneCircle   ? joint
                             : after.arc ? OtherMeeting(before, after, joint)
                                         : OtherMeeting(after, before, joint);
  if (other.DistanceTo(joint) > resolution)
    return PointToPiece(other, before) > resolution || PointToPiece(other, after) > resolution;
  return before.TangentAt(before.end) * after.TangentAt(joint) > 0;
}

/// Whether two pieces that do not follow each other stay apart: two lines by their distance, an arc by the box
/// of its circle.
bool StayApart(const Piece& one, const Piece& other, double resolution) {
  if (!one.arc && !other.arc) {
    Segment line, lineOther;
    line.start = one.start;
    line.end = one.end;
    lineOther.start = other.start;
    lineOther.end = other.end;
    return SegmentToSegment(line, lineOther) > resolution;
  }
  return BoxesApart(BoxOf(one, resolution), BoxOf(other, 0));
}

/// Whether a closed loop of lines and arcs meets itself only where one piece joins the next. Nearer than the
/// resolution counts as meeting; where the distances cannot show the pieces apart, the loop is not taken as
/// simple.
bool LoopIsSimple(const Loop& loop, double resolution) {
  std::vector<Piece> pieces;
  for (const Segment* segment : loop.segments) pieces.push_back(PieceOf(*segment));
  const std::size_t count = pieces.size();
  for (std::size_t index = 0; index < count; ++index) {
    if (!MeetOnlyAtTheJoint(pieces[index], pieces[(index + 1) % count], resolution)) return false;
    for (std::size_t other = index + 2; other < count; ++other)
      if ((other + 1) % count != index && !StayApart(pieces[index], pieces[other], resolution)) return false;
  }
  return true;
}

/// Whether the construction of the face shows it sound, so that it needs no analysis: a lone circle, or one
/// loop of three or more lines and arcs that meets itself only where one joins the next. Any other face, or a
/// loop that comes near itself, is analysed and mended as the kernel does.
bool ProvedSound(const std::vector<Loop>& loops, double resolution) {
  if (loops.size() != 1) return false;
  const std::vector<const Segment*>& segments = loops.front().segments;
  if (segments.size() == 1 && segments.front()->kind == Kind::Circle) return true;
  const bool linesAndArcs = std::none_of(segments.begin(), segments.end(),
                                         [](const Segment* segment) { return segment->kind == Kind::Circle; });
  return linesAndArcs && segments.size() > 2 && LoopIsSimple(loops.front(), resolution);
}

/// The face oriented and mended as the kernel's shape fixing does, refused when the kernel's analysis finds it
/// unsound.
TopoDS_Shape AnalysedFace(const TopoDS_Face& face) {
  ShapeFix_Face fix(face);
  fix.FixOrientation();
  fix.Perform();
  TopoDS_Shape fixed = fix.Face();
  if (!BRepCheck_Analyzer(fixed).IsValid()) QORThrowKernelError(__FILE__, __LINE__, "ProfileSelfIntersecting");
  return fixed;
}

double BoxSize(const TopoDS_Shape& shape) {
  Bnd_Box box;
  BRepBndLib::Add(shape, box);
  return box.IsVoid() ? 0 : box.SquareExtent();
}

}  // namespace

QORTopProfileOperator::QORTopProfileOperator(QORGeoFactory* factory, QORTopData* topData, const QORTopProfile& profile,
                                             Result result)
    : QORTopOperator(factory, topData), profile_(profile), resultKind_(result) {}

QORBody_var QORTopProfileOperator::Compute() {
  const double resolution = factory_->GetTolerance().GetResolution();
  if (profile_.IsEmpty()) QORThrowKernelError(__FILE__, __LINE__, "ProfileEmpty");
  const std::vector<Loop> loops = LoopsOf(profile_, resolution);

  std::vector<TopoDS_Wire> wires;
  {
    const QORKernelClock::Part own(QORKernelClock::Work::Own);
    for (const Loop& loop : loops) wires.push_back(WireOf(loop, resolution));
  }

  TopoDS_Shape shape;
  if (resultKind_ == Result::Wire) {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const TopoDS_Wire& wire : wires) builder.Add(compound, wire);
    shape = compound;
  } else {
    for (const Loop& loop : loops)
      if (!loop.closed) QORThrowKernelError(__FILE__, __LINE__, "ProfileNotClosed");
    // The outer loop is the largest; the others are holes in it.
    std::size_t outer = 0;
    for (std::size_t index = 1; index < wires.size(); ++index)
      if (BoxSize(wires[index]) > BoxSize(wires[outer])) outer = index;
    TopoDS_Face face;
    {
      const QORKernelClock::Part own(QORKernelClock::Work::Own);
      BRepBuilderAPI_MakeFace maker(wires[outer], true);
      if (!maker.IsDone()) QORThrowKernelError(__FILE__, __LINE__, "ProfileNotPlanar");
      for (std::size_t index = 0; index < wires.size(); ++index)
        if (index != outer) maker.Add(wires[index]);
      if (!maker.IsDone()) QORThrowKernelError(__FILE__, __LINE__, "ProfileNotPlanar");
      face = maker.Face();
    }
    shape = ProvedSound(loops, resolution) ? TopoDS_Shape(face) : AnalysedFace(face);
  }
  // Wrapping the result and mapping its history follow one another.
  QORKernelClock::Part part(QORKernelClock::Work::Wrap);
  QORBody_var body = QORKernelAccess::BodyOf(factory_.Get(), shape);
  // A face is never handed out unless it is proved or checked sound.
  QORKernelAccess::DataOf(body.Get()).knownSound = resultKind_ == Result::Face;
  if (QORRZLJournalList* journal = topData_ ? topData_->GetJournal() : nullptr) {
    part.Then(QORKernelClock::Work::History);
    // Edges and vertices are new; the face is made from its edges.
    for (short dimension : {2, 1, 0})
      for (QORCell* cell : body->GetAllCells(dimension)) {
        QORListPtrQORGeometry from;
        if (dimension == 2)
          for (QOREdge* edge : body->GetFaceEdges(static_cast<QORFace*>(cell))) from.Append(edge);
        QORListPtrQORGeometry to;
        to.Append(cell);
        journal->Report(QORRZLCreation, from, to);
      }
  }
  return body;
}

std::unique_ptr<QORTopProfileOperator> QORPGMCreateTopWire(QORGeoFactory* factory, QORTopData* topData,
                                                           const QORTopProfile& profile) {
  return std::make_unique<QORTopProfileOperator>(factory, topData, profile, QORTopProfileOperator::Result::Wire);
}

std::unique_ptr<QORTopProfileOperator> QORPGMCreateTopFace(QORGeoFactory* factory, QORTopData* topData,
                                                           const QORTopProfile& profile) {
  return std::make_unique<QORTopProfileOperator>(factory, topData, profile, QORTopProfileOperator::Result::Face);
}
