// The plain check of a planar face on faces built by hand with the kernel's own calls: each is unsound in one
// way that no body of the host would hold, beside a sound twin that differs from it in that way alone.

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomProjLib.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>
#include <vector>

#include "tests/Kernel/BareKernel/UnsoundFaceCases.h"

namespace {

/// The tolerance of every face, edge and vertex built here: the kernel's least.
constexpr double kTolerance = 1e-7;

using Points = std::vector<gp_Pnt>;

/// The wire of lines through the points, closed back to the first unless `open`.
TopoDS_Wire Polygon(const Points& points, bool open = false) {
  BRepBuilderAPI_MakePolygon polygon;
  for (const gp_Pnt& point : points) polygon.Add(point);
  if (!open) polygon.Close();
  return polygon.Wire();
}

/// The corners of a rectangle on z = 0, run about it counterclockwise seen from +z, or clockwise.
Points Rectangle(double x0, double y0, double x1, double y1, bool clockwise = false) {
  Points corners{{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  if (clockwise) std::reverse(corners.begin(), corners.end());
  return corners;
}

/// A face of the plane z = 0 bounded by the wires, each edge given its curve on the plane unless `bare`: the
/// analysis then projects the edge's curve there itself.
TopoDS_Face FaceOf(const std::vector<TopoDS_Wire>& wires, bool bare = false) {
  BRep_Builder builder;
  TopoDS_Face face;
  const Handle(Geom_Plane) plane = new Geom_Plane(gp_Pln());
  builder.MakeFace(face, plane, kTolerance);
  for (const TopoDS_Wire& wire : wires) builder.Add(face, wire);
  if (bare) return face;
  for (TopExp_Explorer explorer(face, TopAbs_EDGE); explorer.More(); explorer.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    builder.UpdateEdge(edge, GeomProjLib::Curve2d(curve, first, last, plane), face, BRep_Tool::Tolerance(edge));
  }
  return face;
}

/// The square face of side 4 without curves on its plane, its corner at the origin moved along x by `dx`.
TopoDS_Face BareSquareWithItsCornerMoved(double dx) {
  const TopoDS_Face face = FaceOf({Polygon(Rectangle(0, 0, 4, 4))}, true);
  for (TopExp_Explorer explorer(face, TopAbs_VERTEX); explorer.More(); explorer.Next()) {
    const TopoDS_Vertex& vertex = TopoDS::Vertex(explorer.Current());
    if (BRep_Tool::Pnt(vertex).Distance(gp_Pnt(0, 0, 0)) < kTolerance)
      BRep_Builder().UpdateVertex(vertex, gp_Pnt(dx, 0, 0), kTolerance);
  }
  return face;
}

}  // namespace

// Each face is unsound in one way, which the analysis that a dressing hands a face to finds too: the plain
// check does not vouch for it, and leaves it to that analysis. Its twin, sound, it vouches for.
TEST(PlainFaceCheck, LeavesEachUnsoundFaceToTheKernelsAnalysisAndVouchesForItsSoundTwin) {
  const UnsoundFaceCase cases[] = {
      {"a wire whose edge from (10, 10) dips below the edge along y = 0 and back",
       [] {
         return FaceOf({Polygon({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, -1, 0}, {0, 10, 0}})});
       },
       [] {
         return FaceOf({Polygon({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 1, 0}, {0, 10, 0}})});
       }},
      {"a hole outside the outer wire",
       [] {
         return FaceOf({Polygon(Rectangle(0, 0, 4, 4)), Polygon(Rectangle(5, 5, 6, 6, true))});
       },
       [] {
         return FaceOf({Polygon(Rectangle(0, 0, 8, 8)), Polygon(Rectangle(5, 5, 6, 6, true))});
       }},
      {"a lone wire run clockwise about the face", [] { return FaceOf({Polygon(Rectangle(0, 0, 4, 4, true))}); },
       [] { return FaceOf({Polygon(Rectangle(0, 0, 4, 4))}); }},
      {"a wire open between (0, 4) and (0, 3)",
       [] {
         return FaceOf({Polygon({{0, 3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, true)});
       },
       [] {
         return FaceOf({Polygon({{0, 3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}})});
       }},
      {"a vertex two tolerances off the ends of its edges, which hold no curve on the plane",
       [] { return BareSquareWithItsCornerMoved(2 * kTolerance); }, [] { return BareSquareWithItsCornerMoved(0); }},
      {"an edge, holding no curve on the plane, five tolerances off it at its end",
       [] {
         return FaceOf({Polygon({{0, 0, 0}, {4, 0, 5 * kTolerance}, {4, 4, 0}, {0, 4, 0}})}, true);
       },
       [] {
         return FaceOf({Polygon({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}})}, true);
       }},
      {"two holes that cross each other",
       [] {
         return FaceOf({Polygon(Rectangle(0, 0, 10, 10)), Polygon(Rectangle(1, 1, 5, 5, true)),
                        Polygon(Rectangle(3, 3, 7, 7, true))});
       },
       [] {
         return FaceOf({Polygon(Rectangle(0, 0, 10, 10)), Polygon(Rectangle(1, 1, 5, 5, true)),
                        Polygon(Rectangle(6, 6, 9, 9, true))});
       }},
      {"a hole run counterclockwise, as the outer wire after it is",
       [] {
         return FaceOf({Polygon(Rectangle(1, 1, 2, 2)), Polygon(Rectangle(0, 0, 4, 4))});
       },
       [] {
         return FaceOf({Polygon(Rectangle(1, 1, 2, 2, true)), Polygon(Rectangle(0, 0, 4, 4))});
       }},
      // Apart by more than the tolerance of either of the vertices there, and less than the two together.
      {"a wire whose ends lie one and a half tolerances apart",
       [] {
         return FaceOf({Polygon({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 1.5 * kTolerance, 0}}, true)});
       },
       [] { return FaceOf({Polygon(Rectangle(0, 0, 4, 4))}); }},
  };
  ExpectEachLeftToTheKernelsAnalysis(cases);
}
