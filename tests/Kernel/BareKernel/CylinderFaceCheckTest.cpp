// The plain check of a face of a cylinder on faces built by hand with the kernel's own calls: patches of the
// cylinder of radius 5 about z, bounded by lines along its axis and arcs of its circles, each unsound in one way
// beside a sound twin that differs from it in that way alone.

#include <gtest/gtest.h>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Pnt.hxx>

#include <cmath>
#include <vector>

#include "tests/Kernel/BareKernel/UnsoundFaceCases.h"

namespace {

constexpr double kTolerance = 1e-7;
constexpr double kRadius = 5;
constexpr double kPi = 3.14159265358979323846;

const Handle(Geom_CylindricalSurface) & Cylinder() {
  static const Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(gp_Ax3(), kRadius);
  return cylinder;
}

gp_Pnt At(double u, double v) { return gp_Pnt(kRadius * std::cos(u), kRadius * std::sin(u), v); }

/// A corner of a patch: where it lies in the cylinder's parameters, and the point its vertex is put at, which is
/// the cylinder's point there unless moved.
struct Corner {
  double u, v;
  gp_Vec moved{0, 0, 0};
};

/// An edge of a patch from one corner to the next, along the axis where their angles are equal and round the
/// circle where their heights are, with its curve on the cylinder shifted along the angle by `shift`.
struct Side {
  double shift = 0;
};

/// The edge along the curve from `start`, at `first`, to `end`, at `last`, with no curve on a surface yet.
TopoDS_Edge EdgeOf(const Handle(Geom_Curve) & curve, const TopoDS_Vertex& start, const TopoDS_Vertex& end, double first,
                   double last) {
  BRep_Builder builder;
  TopoDS_Edge edge;
  builder.MakeEdge(edge, curve, kTolerance);
  builder.Add(edge, start.Oriented(TopAbs_FORWARD));
  builder.Add(edge, end.Oriented(TopAbs_REVERSED));
  builder.Range(edge, first, last);
  return edge;
}

/// The wire through the corners in their order, closed back to the first, each edge given its curve on the
/// cylinder, and put on `face`.
void AddWire(BRep_Builder& builder, TopoDS_Face& face, const std::vector<Corner>& corners,
             const std::vector<double>& shifts = {}) {
  std::vector<TopoDS_Vertex> vertices;
  for (const Corner& corner : corners)
    builder.MakeVertex(vertices.emplace_back(), At(corner.u, corner.v).Translated(corner.moved), kTolerance);
  TopoDS_Wire wire;
  builder.MakeWire(wire);
  std::vector<std::pair<TopoDS_Edge, Handle(Geom2d_Curve)>> edges;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const Corner& from = corners[index];
    const Corner& to = corners[(index + 1) % corners.size()];
    const TopoDS_Vertex& start = vertices[index];
    const TopoDS_Vertex& end = vertices[(index + 1) % corners.size()];
    const double shift = index < shifts.size() ? shifts[index] : 0;
    TopoDS_Edge edge;
    Handle(Geom2d_Curve) onCylinder;
    if (from.u == to.u) {
      // Along the axis: the line from the cylinder's point at the angle, at height 0, upwards.
      const Handle(Geom_Line) line = new Geom_Line(At(from.u, 0), gp_Dir(0, 0, 1));
      const bool up = to.v > from.v;
      edge = up ? EdgeOf(line, start, end, from.v, to.v) : EdgeOf(line, end, start, to.v, from.v);
      onCylinder = new Geom2d_Line(gp_Pnt2d(from.u + shift, 0), gp_Dir2d(0, 1));
      if (!up) edge.Reverse();
    } else {
      // Round the circle at the height, its parameter the cylinder's angle.
      const Handle(Geom_Circle) circle =
          new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, from.v), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), kRadius);
      const bool forward = to.u > from.u;
      edge = forward ? EdgeOf(circle, start, end, from.u, to.u) : EdgeOf(circle, end, start, to.u, from.u);
      onCylinder = new Geom2d_Line(gp_Pnt2d(shift, from.v), gp_Dir2d(1, 0));
      if (!forward) edge.Reverse();
    }
    builder.Add(wire, edge);
    edges.emplace_back(edge, onCylinder);
  }
  wire.Closed(true);
  builder.Add(face, wire);
  for (const auto& [edge, curve] : edges) builder.UpdateEdge(edge, curve, face, kTolerance);
}

/// The corners of the patch between two angles and two heights, run about it counterclockwise in the cylinder's
/// parameters, or clockwise.
std::vector<Corner> Patch(double u0, double u1, double v0, double v1, bool clockwise = false) {
  std::vector<Corner> corners{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  if (clockwise) std::swap(corners[1], corners[3]);
  return corners;
}

TopoDS_Face FaceOf(const std::vector<std::vector<Corner>>& wires, const std::vector<double>& shifts = {}) {
  BRep_Builder builder;
  TopoDS_Face face;
  builder.MakeFace(face, Cylinder(), kTolerance);
  bool first = true;
  for (const std::vector<Corner>& wire : wires) {
    AddWire(builder, face, wire, first ? shifts : std::vector<double>{});
    first = false;
  }
  return face;
}

/// The quarter turn of the cylinder between heights 0 and 10, one of its corners moved out from the axis by
/// `off`.
TopoDS_Face QuarterWithItsCornerMoved(double off) {
  std::vector<Corner> corners = Patch(0, kPi / 2, 0, 10);
  corners[2].moved = gp_Vec(0, off, 0);
  return FaceOf({corners});
}

}  // namespace

// Each face is unsound in one way, which the kernel's analysis finds: the plain check leaves it to that
// analysis, and vouches for its sound twin.
TEST(CylinderFaceCheck, LeavesEachUnsoundFaceToTheKernelsAnalysisAndVouchesForItsSoundTwin) {
  const UnsoundFaceCase cases[] = {
      {"a lone wire run clockwise about the face", [] { return FaceOf({Patch(0, kPi / 2, 0, 10, true)}); },
       [] { return FaceOf({Patch(0, kPi / 2, 0, 10)}); }},
      {"a vertex two tolerances off the ends of its edges", [] { return QuarterWithItsCornerMoved(2 * kTolerance); },
       [] { return QuarterWithItsCornerMoved(0); }},
      {"an edge whose curve on the cylinder lies five tolerances round from it",
       [] {
         return FaceOf({Patch(0, kPi / 2, 0, 10)}, {0, 5 * kTolerance / kRadius});
       },
       [] {
         return FaceOf({Patch(0, kPi / 2, 0, 10)}, {0, 0});
       }},
      {"an edge whose curve on the cylinder lies a turn round from it",
       [] {
         return FaceOf({Patch(0, kPi / 2, 0, 10)}, {0, 2 * kPi});
       },
       [] {
         return FaceOf({Patch(0, kPi / 2, 0, 10)}, {0, 0});
       }},
      {"a hole outside the outer wire",
       [] {
         return FaceOf({Patch(0, kPi / 2, 0, 10), Patch(2, 2.5, 4, 6, true)});
       },
       [] {
         return FaceOf({Patch(0, kPi, 0, 10), Patch(2, 2.5, 4, 6, true)});
       }},
      {"two holes that cross each other",
       [] {
         return FaceOf({Patch(0, kPi, 0, 10), Patch(0.5, 1.5, 2, 6, true), Patch(1, 2, 4, 8, true)});
       },
       [] {
         return FaceOf({Patch(0, kPi, 0, 10), Patch(0.5, 1.5, 2, 6, true), Patch(2, 2.5, 4, 8, true)});
       }},
      {"a hole run counterclockwise, as the outer wire is",
       [] {
         return FaceOf({Patch(0, kPi, 0, 10), Patch(1, 2, 4, 6)});
       },
       [] {
         return FaceOf({Patch(0, kPi, 0, 10), Patch(1, 2, 4, 6, true)});
       }},
  };
  ExpectEachLeftToTheKernelsAnalysis(cases);
}
