// The deviation between two bodies: the largest distance from sample points of each to the other, both ways.

#include "Host/Kernel/QORTopologicalDeviation.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <vector>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"

namespace {

/// Points per edge at which the distance is read, ends included.
constexpr int kSamplesPerEdge = 17;

// Gathers the points from vertices and edges only; the inside of a face adds none, though
// distances are later measured to the whole of the other shape.
std::vector<gp_Pnt> SamplePoints(const TopoDS_Shape& shape) {
  std::vector<gp_Pnt> points;
  // Indexed maps list a shared edge or vertex once, which avoids repeating costly distance
  // computations.
  TopTools_IndexedMapOfShape edges, vertices;
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
  for (int index = 1; index <= vertices.Extent(); ++index)
    points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(vertices(index))));
  for (int index = 1; index <= edges.Extent(); ++index) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges(index));
    // A degenerate edge has no curve in space to evaluate, and its vertex was added above.
    if (BRep_Tool::Degenerated(edge)) continue;
    const BRepAdaptor_Curve curve(edge);
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    // Sixteen equal steps include both ends: a range of 0 to 8 is read every 0.5.
    for (int sample = 0; sample < kSamplesPerEdge; ++sample)
      points.push_back(curve.Value(first + (last - first) * sample / (kSamplesPerEdge - 1)));
  }
  return points;
}

/// The largest distance from a point of `from` to `to`.
double OneWay(const TopoDS_Shape& from, const TopoDS_Shape& to) {
  const std::vector<gp_Pnt> points = SamplePoints(from);
  // Without points the maximum would stay 0 and read as a perfect fit, so an empty shape raises an
  // error.
  if (points.empty()) QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {QORUnicodeString(L"deviation")});
  double largest = 0;
  for (const gp_Pnt& point : points) {
    BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(point).Vertex(), to);
    // A distance that could not be computed stops the whole measure, since leaving the point out
    // could understate the maximum.
    if (!distance.IsDone() || distance.NbSolution() == 0)
      QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {QORUnicodeString(L"deviation")});
    largest = std::max(largest, distance.Value());
  }
  return largest;
}

}  // namespace

QORTopologicalDeviation::QORTopologicalDeviation(QORGeoFactory* factory, QORBody* first, QORBody* second,
                                                 double tolerance)
    : factory_(factory), first_(first), second_(second), tolerance_(tolerance) {}

// The result goes to `deviation_`; the return value is 0 whatever distance was found. If either
// direction throws, `deviation_` keeps the value it had before.
int QORTopologicalDeviation::Run() {
  return QORKernelGuard([&]() -> int {
    if (!first_ || !second_) QORThrowNullHandle("QORBody");
    const TopoDS_Shape& first = QORKernelAccess::DataOf(first_.Get()).shape;
    const TopoDS_Shape& second = QORKernelAccess::DataOf(second_.Get()).shape;
    // The one-way distance is not symmetric, so the larger of the two counts. For edges along one
    // line, from 0 to 1 and from 0 to 10, the first way gives 0 and the second 9, so the deviation
    // is 9.
    deviation_ = std::max(OneWay(first, second), OneWay(second, first));
    return 0;
  });
}

std::unique_ptr<QORTopologicalDeviation> QORPGMCreateTopologicalDeviation(QORGeoFactory* factory, QORTopData*,
                                                                          QORBody* first, QORBody* second,
                                                                          double tolerance, int) {
  return std::make_unique<QORTopologicalDeviation>(factory, first, second, tolerance);
}
