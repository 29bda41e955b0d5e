// The confusion test of two bodies: samples the faces and edges of each and checks that they lie on the other.

#include "Host/Kernel/QORTopConfusion.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <vector>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"

namespace {

/// Points per edge, ends included, and per side of a face's parameter grid.
constexpr int kSamplesPerEdge = 9;
// SampleFaces leaves out the outer rows of this grid, so indices 1 to 5 remain: at most 25 points
// per face.
constexpr int kSamplesPerSide = 7;

// Appends the vertices first, then points along the edges. Taking vertices on their own also
// covers those that belong to no edge.
void SampleEdges(const TopoDS_Shape& shape, std::vector<gp_Pnt>& points) {
  // The maps hold a shape once whatever its orientation, so an edge shared by two faces is sampled
  // once.
  TopTools_IndexedMapOfShape edges, vertices;
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
  for (int index = 1; index <= vertices.Extent(); ++index)
    points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(vertices(index))));
  for (int index = 1; index <= edges.Extent(); ++index) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges(index));
    // A degenerate edge has no curve in space to evaluate; its vertex is already among the points.
    if (BRep_Tool::Degenerated(edge)) continue;
    const BRepAdaptor_Curve curve(edge);
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    // Eight equal steps reach both ends: a range of 0 to 4 is read at 0, 0.5 and so on up to 4.
    for (int sample = 0; sample < kSamplesPerEdge; ++sample)
      points.push_back(curve.Value(first + (last - first) * sample / (kSamplesPerEdge - 1)));
  }
}

/// Points inside each face, on a grid of its parameter rectangle; the grid's points outside the face are
/// left out.
void SampleFaces(const TopoDS_Shape& shape, double tolerance, std::vector<gp_Pnt>& points) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  for (int index = 1; index <= faces.Extent(); ++index) {
    const TopoDS_Face& face = TopoDS::Face(faces(index));
    // This surface comes with the face's location applied, so its points lie in the same space as
    // those of the edges.
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    if (surface.IsNull()) continue;
    double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
    // The bounds come from the face's trimming, which keeps the grid finite on an unbounded
    // surface such as a plane.
    BRepTools::UVBounds(face, uMin, uMax, vMin, vMax);
    // The border of the rectangle is skipped; the face's boundary is covered by SampleEdges.
    for (int i = 1; i < kSamplesPerSide - 1; ++i)
      for (int j = 1; j < kSamplesPerSide - 1; ++j) {
        const gp_Pnt2d parameter(uMin + (uMax - uMin) * i / (kSamplesPerSide - 1),
                                 vMin + (vMax - vMin) * j / (kSamplesPerSide - 1));
        // Points in a hole or on the boundary are dropped. A thin face may thus give no grid
        // points and count through its edges alone.
        if (BRepClass_FaceClassifier(face, parameter, tolerance).State() == TopAbs_IN)
          points.push_back(surface->Value(parameter.X(), parameter.Y()));
      }
  }
}

/// Whether every sample point of `from` lies on `to` within the tolerance.
bool ShapeLiesOn(const TopoDS_Shape& from, const TopoDS_Shape& to, double tolerance) {
  std::vector<gp_Pnt> points;
  SampleEdges(from, points);
  SampleFaces(from, tolerance, points);
  // With no points the loop below would find nothing off the other shape and report a match, so an
  // empty shape is an error.
  if (points.empty()) QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {QORUnicodeString(L"confusion")});
  for (const gp_Pnt& point : points) {
    BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(point).Vertex(), to);
    // A failed distance computation raises an error, so it is never taken for a distance of zero
    // or for a mismatch.
    if (!distance.IsDone() || distance.NbSolution() == 0)
      QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {QORUnicodeString(L"confusion")});
    // One point too far settles the answer, sparing the remaining distance computations.
    if (distance.Value() > tolerance) return false;
  }
  return true;
}

}  // namespace

QORTopConfusion::QORTopConfusion(QORGeoFactory* factory, QORBody* first, QORBody* second)
    : factory_(factory), first_(first), second_(second) {}

int QORTopConfusion::Run() {
  return QORKernelGuard([&]() -> int {
    if (!first_ || !second_) QORThrowNullHandle("QORBody");
    confusion_ = 0;
    const TopoDS_Shape& first = QORKernelAccess::DataOf(first_.Get()).shape;
    const TopoDS_Shape& second = QORKernelAccess::DataOf(second_.Get()).shape;
    // The same underlying shape at the same location needs no sampling; orientation is ignored
    // here.
    if (first.IsSame(second)) {
      confusion_ = 1;
      return 0;
    }
    const double tolerance = factory_ ? factory_->GetResolution() : QORTolerance().GetResolution();
    // Both directions are needed: a small face lying within a larger one passes from small to
    // large but fails the other way. The second direction is skipped once the first fails.
    confusion_ = ShapeLiesOn(first, second, tolerance) && ShapeLiesOn(second, first, tolerance) ? 1 : 0;
    return 0;
  });
}

std::unique_ptr<QORTopConfusion> QORPGMCreateTopConfusion(QORGeoFactory* factory, QORTopData*, QORBody* first,
                                                          QORBody* second) {
  return std::make_unique<QORTopConfusion>(factory, first, second);
}
