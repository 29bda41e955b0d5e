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

/// Whether a closed polygon of lines meets itself only where one line joins the next: lines that do not
/// follow each other stay apart, and a line does not fold back over the one it follows. Nearer than the
/// resolution counts as meeting.
bool PolygonIsSimple(const Loop& loop, double resolution) {
  const std::vector<const Segment*>& lines = loop.segments;
  const std::size_t count = lines.size();
  for (std::size_t index = 0; index < count; ++index) {
    const Segment& line = *lines[index];
    const Segment& next = *lines[(index + 1) % count];
    if (PointToSegment(line.start, next.start, next.end) <= resolution ||
        PointToSegment(next.end, line.start, line.end) <= resolution)
      return false;
    for (std::size_t other = index + 2; other < count; ++other)
      if ((other + 1) % count != index && SegmentToSegment(line, *lines[other]) <= resolution) return false;
  }
  return true;
}

/// Whether the construction of the face shows it sound, so that it needs no analysis: a lone circle (its
/// radius was checked with its edge), or one polygon of lines that meets itself only at its corners. Any
/// other face, or a polygon that comes near itself, is analysed and mended as the kernel does.
bool ProvedSound(const std::vector<Loop>& loops, double resolution) {
  if (loops.size() != 1) return false;
  const std::vector<const Segment*>& segments = loops.front().segments;
  if (segments.size() == 1 && segments.front()->kind == Kind::Circle) return true;
  const bool lines =
      std::all_of(segments.begin(), segments.end(), [](const Segment* segment) { return segment->kind == Kind::Line; });
  return lines && segments.size() > 2 && PolygonIsSimple(loops.front(), resolution);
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
  QORBody_var body = QORKernelAccess::BodyOf(factory_.Get(), shape);
  // A face is never handed out unless it is proved or checked sound.
  QORKernelAccess::DataOf(body.Get()).knownSound = resultKind_ == Result::Face;
  if (QORRZLJournalList* journal = topData_ ? topData_->GetJournal() : nullptr) {
    const QORKernelClock::Part mapping(QORKernelClock::Work::History);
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
