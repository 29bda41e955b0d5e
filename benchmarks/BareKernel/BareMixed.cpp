/*
 * Builds one fixed mechanical part straight on Open CASCADE, with the thickness as the only
 * dimension that changes between builds. The outline and position functions give plain
 * coordinates, the helpers turn them into faces, edges and solids, and MixedPart::Build feeds the
 * shape of each step into the next. Shapes holds what outlives a build: the steps' shapes when
 * asked for, the shapes that do not depend on the thickness, and the finished part. Volume and
 * Kept read that state, so they give zero until Build has run.
 */
#include "benchmarks/BareKernel/BareMixed.h"
#include "benchmarks/BareKernel/Shapes.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <numbers>
#include <stdexcept>

namespace BareKernel {

// Each segment is an arc flag, a start, a middle point and an end; a line ignores its middle
// point, left at 0, 0. This outline runs from x = -40 to 300 and closes with a half circle of
// radius 75 about (300, 0), through (375, 0).
Outline BaseOutline() {
  return {{false, -40, -75, 0, 0, 300, -75},
          {true, 300, -75, 375, 0, 300, 75},
          {false, 300, 75, 0, 0, -40, 75},
          {false, -40, 75, 0, 0, -40, -75}};
}

// Ring lays the first coordinate along y and the second along z, so this section lies between 10
// and 25 from the axis and never touches it. Its top is a half circle of radius 7.5, reaching
// height 37.5.
Outline RingOutline() {
  return {{false, 10, 2, 0, 0, 25, 2},
          {false, 25, 2, 0, 0, 25, 30},
          {true, 25, 30, 17.5, 37.5, 10, 30},
          {false, 10, 30, 0, 0, 10, 2}};
}

// Half circles of radius 4 about x - 8 and x + 8 make the slot 24 long and 8 wide.
Outline SlotOutline(double x, double y) {
  return {{false, x - 8, y - 4, 0, 0, x + 8, y - 4},
          {true, x + 8, y - 4, x + 12, y, x + 8, y + 4},
          {false, x + 8, y + 4, 0, 0, x - 8, y + 4},
          {true, x - 8, y + 4, x - 12, y, x - 8, y - 4}};
}

Outline RectangleOutline(double x0, double y0, double x1, double y1) {
  return {{false, x0, y0, 0, 0, x1, y0},
          {false, x1, y0, 0, 0, x1, y1},
          {false, x1, y1, 0, 0, x0, y1},
          {false, x0, y1, 0, 0, x0, y0}};
}

Outline WindowOutline() { return RectangleOutline(320, -10, 340, 10); }

std::vector<Corner> BossCorners() {
  std::vector<Corner> corners;
  // Five to a row: boss 7 has 7 % 5 = 2 and lands at (140, 35), in the second row.
  for (int boss = 0; boss < kBosses; ++boss) corners.push_back({40.0 + 50 * (boss % 5), boss < 5 ? -55.0 : 35.0});
  return corners;
}

std::vector<Corner> PocketCentres() {
  std::vector<Corner> centres;
  for (int pocket = 0; pocket < kPockets; ++pocket)
    centres.push_back({50.0 + 50 * (pocket % 5), pocket < 5 ? -12.0 : 12.0});
  return centres;
}

std::vector<Hole> ThroughHoles() {
  std::vector<Hole> holes;
  const double rows[] = {0, 25, -25};
  // Ten to a row: hole 23 lands at x = 40 + 24 * 3 = 112 and takes rows[2], y = -25. Three rows
  // hold at most 30 holes; more would read past the array.
  for (int hole = 0; hole < kThroughHoles; ++hole)
    holes.push_back({40.0 + 24 * (hole % 10), rows[hole / 10], kThroughDiameter, kThroughDepth});
  return holes;
}

std::vector<Corner> DatumPoints() { return {{0, 0}, {100, 0}, {0, 50}, {100, 50}, {50, 25}}; }

struct MixedPart::Shapes {
  std::vector<TopoDS_Shape> steps;
  /// The second body's block and the geometrical set's shapes, made once.
  std::vector<TopoDS_Shape> unchanged;
  TopoDS_Shape last;
};

namespace {

/// The outline's face, its sketch coordinates (a, b) placed at origin + a u + b v.
TopoDS_Shape Face(const Outline& outline, const gp_Pnt& origin, const gp_Vec& u, const gp_Vec& v) {
  const auto at = [&](double a, double b) { return origin.Translated(a * u + b * v); };
  BRepBuilderAPI_MakeWire wire;
  // The segments have to come in connected order, because the wire takes only an edge that touches
  // what it already holds.
  for (const Segment& segment : outline) {
    const gp_Pnt start = at(segment.x0, segment.y0), end = at(segment.x1, segment.y1);
    if (segment.arc)
      wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(start, at(segment.xm, segment.ym), end).Value()).Edge());
    else
      wire.Add(BRepBuilderAPI_MakeEdge(start, end).Edge());
  }
  if (!wire.IsDone()) throw std::runtime_error("the kernel made no closed outline");
  return BRepBuilderAPI_MakeFace(wire.Wire(), true).Face();
}

/// The outline laid on the horizontal plane at that height.
TopoDS_Shape FaceAt(const Outline& outline, double z) { return Face(outline, gp_Pnt(0, 0, z), {1, 0, 0}, {0, 1, 0}); }

/// The profile swept up by `dz`, down when it is negative.
TopoDS_Shape Raised(const TopoDS_Shape& profile, double dz) { return Prism(profile, gp_Vec(0, 0, dz)); }

/// The one edge of the shape through the point, as the modeler's part picks it. Only an edge whose box holds
/// the point is measured, so that finding it costs each rebuild little beside the kernel's work.
TopoDS_Edge EdgeThrough(const TopoDS_Shape& shape, const gp_Pnt& point) {
  constexpr double kOn = 1e-6;
  const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(point).Vertex();
  // The map holds a shared edge once. Walking the faces would meet it twice and trip the test for
  // more than one edge.
  TopTools_IndexedMapOfShape edges;
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  TopoDS_Edge found;
  for (int index = 1; index <= edges.Extent(); ++index) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges(index));
    Bnd_Box box;
    BRepBndLib::Add(edge, box, false);
    // The box grows by the same tolerance as the distance test, so that it does not rule out an
    // edge the test would accept.
    box.Enlarge(kOn);
    if (box.IsOut(point)) continue;
    BRepExtrema_DistShapeShape distance(vertex, edge);
    if (!distance.IsDone() || distance.Value() > kOn) continue;
    if (!found.IsNull()) throw std::runtime_error("more than one edge goes through the point");
    found = edge;
  }
  if (found.IsNull()) throw std::runtime_error("no edge goes through the point");
  return found;
}

TopoDS_Shape Fillet(const TopoDS_Shape& shape, const TopoDS_Edge& edge, double radius) {
  BRepFilletAPI_MakeFillet fillet(shape);
  fillet.Add(radius, edge);
  fillet.Build();
  if (!fillet.IsDone()) throw std::runtime_error("the kernel made no fillet");
  return fillet.Shape();
}

TopoDS_Shape Chamfer(const TopoDS_Shape& shape, const TopoDS_Edge& edge, double distance) {
  BRepFilletAPI_MakeChamfer chamfer(shape);
  chamfer.Add(distance, edge);
  chamfer.Build();
  if (!chamfer.IsDone()) throw std::runtime_error("the kernel made no chamfer");
  return chamfer.Shape();
}

TopoDS_Shape Ring() {
  const TopoDS_Shape section = Face(RingOutline(), gp_Pnt(0, 0, 0), {0, 1, 0}, {0, 0, 1});
  BRepPrimAPI_MakeRevol revol(section, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
                              kRevolutionDegrees * std::numbers::pi / 180, true);
  if (!revol.IsDone() || !BRepCheck_Analyzer(revol.Shape()).IsValid())
    throw std::runtime_error("the kernel made no revolution");
  return revol.Shape();
}

}  // namespace

MixedPart::MixedPart() : shapes_(std::make_unique<Shapes>()) {}
// Defined here because Shapes is complete only in this file, and deleting it needs the complete
// type.
MixedPart::~MixedPart() = default;

// Counts the block and the ring, three steps for each boss (fuse, fillet, chamfer), the pockets,
// the boss holes, the window and the through holes. Build sizes its list by this and checks
// against it at the end, so a new step has to be counted here too.
std::size_t MixedPart::Steps() { return 2 + 3 * kBosses + kPockets + kBosses + 1 + kThroughHoles; }

std::size_t MixedPart::Build(double thickness, bool keepEveryShape) {
  std::vector<TopoDS_Shape>& steps = shapes_->steps;
  std::vector<TopoDS_Shape>& unchanged = shapes_->unchanged;
  // None of these shapes depends on the thickness, so the first build makes them for all later
  // ones. The window block has to go in first, because the window cut takes unchanged.front().
  if (unchanged.empty()) {
    unchanged.push_back(Raised(FaceAt(WindowOutline(), 0), kWindowHeight));
    const auto points = DatumPoints();
    for (const Corner& point : points)
      unchanged.push_back(BRepBuilderAPI_MakeVertex(gp_Pnt(point.x, point.y, kDatumHeight)).Vertex());
    for (std::size_t line = 0; line + 1 < 4; line += 2)
      unchanged.push_back(BRepBuilderAPI_MakeEdge(gp_Pnt(points[line].x, points[line].y, kDatumHeight),
                                                  gp_Pnt(points[line + 1].x, points[line + 1].y, kDatumHeight))
                              .Edge());
    const gp_Pln plane(gp_Pnt(points[4].x, points[4].y, kDatumHeight), gp_Dir(0, 0, 1));
    unchanged.push_back(BRepBuilderAPI_MakeFace(plane, -100, 100, -100, 100).Face());
  }
  // Kept, each step's shape replaces the one the same step made in the last build only once it is made, as
  // a feature's new result replaces its old one; otherwise the old part goes before the new one is made.
  if (keepEveryShape)
    steps.resize(Steps());
  else
    steps.clear();
  // Cleared before the work starts, so that after a build that throws Volume gives 0 and not the
  // old part's volume.
  shapes_->last.Nullify();
  std::size_t step = 0;
  TopoDS_Shape part;
  const auto keep = [&](TopoDS_Shape shape) {
    part = std::move(shape);
    if (keepEveryShape) steps[step] = part;
    ++step;
  };
  keep(Raised(FaceAt(BaseOutline(), 0), thickness));
  keep(Combine<BRepAlgoAPI_Fuse>(part, Ring()));
  const double top = thickness + kBossHeight;
  for (const Corner& corner : BossCorners()) {
    const Outline square = RectangleOutline(corner.x, corner.y, corner.x + kBossSide, corner.y + kBossSide);
    keep(Combine<BRepAlgoAPI_Fuse>(part, Raised(FaceAt(square, thickness), kBossHeight)));
    // Half-way up the boss the point lies on a vertical edge away from its ends, where several
    // edges meet and EdgeThrough would throw. The chamfer takes the opposite corner, not the edge
    // the fillet has just replaced.
    const double middle = thickness + kBossHeight / 2;
    keep(Fillet(part, EdgeThrough(part, gp_Pnt(corner.x, corner.y, middle)), kFilletRadius));
    keep(
        Chamfer(part, EdgeThrough(part, gp_Pnt(corner.x + kBossSide, corner.y + kBossSide, middle)), kChamferDistance));
  }
  for (const Corner& centre : PocketCentres())
    keep(Combine<BRepAlgoAPI_Cut>(part, Raised(FaceAt(SlotOutline(centre.x, centre.y), thickness), -kPocketDepth)));
  for (const Corner& corner : BossCorners()) {
    const gp_Pnt centre(corner.x + kBossSide / 2, corner.y + kBossSide / 2, top);
    keep(Combine<BRepAlgoAPI_Cut>(part, Raised(Disc(centre, kBossHoleDiameter / 2), -kBossHoleDepth)));
  }
  keep(Combine<BRepAlgoAPI_Cut>(part, unchanged.front()));
  for (const Hole& hole : ThroughHoles())
    keep(Combine<BRepAlgoAPI_Cut>(part,
                                  Raised(Disc(gp_Pnt(hole.x, hole.y, thickness), hole.diameter / 2), -hole.depth)));
  if (step != Steps()) throw std::logic_error("the build made another number of steps");
  shapes_->last = part;
  std::size_t faces = 0;
  for (TopExp_Explorer explorer(part, TopAbs_FACE); explorer.More(); explorer.Next()) ++faces;
  return faces;
}

double MixedPart::Volume() const {
  if (shapes_->last.IsNull()) return 0;
  GProp_GProps properties;
  BRepGProp::VolumeProperties(shapes_->last, properties);
  return properties.Mass();
}

std::size_t MixedPart::Kept() const {
  // After a build that keeps every shape this is Steps() plus 9: the window block, five points,
  // two lines and a plane. Otherwise the list of steps is empty and only the 9 count.
  return (shapes_->steps.empty() ? 0 : shapes_->steps.size()) + shapes_->unchanged.size();
}

}  // namespace BareKernel
