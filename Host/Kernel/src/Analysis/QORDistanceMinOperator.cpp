// The least distance operator: between a point and a curve, surface or face, or between two shapes, and its creation
// functions.

#include "Host/Kernel/QORDistanceMinOperator.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelGuard.h"

namespace {

// Computes the least distance between two objects, with the nearest point on each and where on the
// second one it lies. Run chooses the route from the operands' types: a point against a curve or a
// surface is projected onto the geometry, and other pairs are turned into shapes and given to the
// kernel's shape distance. The creation functions just store the operands, so the results are set
// once Run has succeeded. A pair for which no distance can be found raises DistanceNone.
TopoDS_Shape ShapeOfObject(const QORGeometry* object) {
  if (auto* body = dynamic_cast<const QORBody*>(object)) return QORKernelAccess::DataOf(body).shape;
  if (auto* topology = dynamic_cast<const QORTopology*>(object)) return QORKernelAccess::ShapeOf(topology);
  if (auto* point = dynamic_cast<const QORPoint*>(object))
    return BRepBuilderAPI_MakeVertex(QORToPnt(point->GetMathPoint())).Vertex();
  // A null shape tells Run that the object has no topological form to measure.
  return {};
}

// Gives the dimension of what the nearest point lies on: 2 inside a face, 1 on an edge, and 0 for
// the remaining case, a vertex.
short SupportDimension(BRepExtrema_SupportType support) {
  switch (support) {
    case BRepExtrema_IsInFace:
      return 2;
    case BRepExtrema_IsOnEdge:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

QORDistanceMinOperator::QORDistanceMinOperator(QORGeoFactory* factory, const QORGeometry* first,
                                               const QORGeometry* second)
    : factory_(factory), first_(const_cast<QORGeometry*>(first)), second_(const_cast<QORGeometry*>(second)) {}

int QORDistanceMinOperator::Run() {
  if (!first_ || !second_) QORThrowNullHandle("QORGeometry");
  return QORKernelGuard([&] {
    auto* point = dynamic_cast<QORPoint*>(first_.Get());
    // The order of the operands matters: the projection routes need the point first, and a point
    // given second is not swapped into place.
    if (auto* curve = dynamic_cast<QORCurve*>(second_.Get()); point && curve) {
      onFirst_ = point->GetMathPoint();
      // The foot is the curve evaluated at the parameter GetParam returns for the point, so u_ and
      // onSecond_ agree by construction.
      u_ = curve->GetParam(onFirst_);
      onSecond_ = curve->Eval(u_);
      distance_ = onFirst_.DistanceTo(onSecond_);
      secondSupport_ = 1;
      return 0;
    }
    if (auto* surface = dynamic_cast<QORSurface*>(second_.Get()); point && surface) {
      onFirst_ = point->GetMathPoint();
      // With a face set, its trimmed boundary counts. A point beside a hole's centre then gets the
      // nearest place on the hole's edge, not a foot inside the hole.
      if (face_) {
        // Within a face the foot may lie on its boundary: the kernel's topological distance finds it.
        BRepExtrema_DistShapeShape extrema(BRepBuilderAPI_MakeVertex(QORToPnt(onFirst_)).Vertex(),
                                           QORKernelAccess::ShapeOf(face_.Get()));
        if (!extrema.IsDone() || extrema.NbSolution() == 0) QORThrowKernelError(__FILE__, __LINE__, "DistanceNone");
        onSecond_ = QORFromPnt(extrema.PointOnShape2(1));
        distance_ = extrema.Value();
        // The shape distance yields a 3D point that may be on an edge or a vertex, so the surface
        // parameters are worked out from that point for each kind of support.
        surface->GetParam(onSecond_, u_, v_);
        secondSupport_ = SupportDimension(extrema.SupportTypeShape2(1));
        return 0;
      }
      // The projection is restricted to the surface's limits. If it finds no foot there, the
      // result is an error and not the nearest point of the border.
      const QORSurLimits limits = surface->GetLimits();
      GeomAPI_ProjectPointOnSurf projection(QORToPnt(onFirst_), QORKernelAccess::DataOf(surface).surface, limits.uMin,
                                            limits.uMax, limits.vMin, limits.vMax);
      if (projection.NbPoints() == 0) QORThrowKernelError(__FILE__, __LINE__, "DistanceNone");
      // Several feet can exist, as on a sphere with a near and a far side; the parameters, point
      // and distance read here all belong to the nearest one.
      projection.LowerDistanceParameters(u_, v_);
      onSecond_ = QORFromPnt(projection.NearestPoint());
      distance_ = projection.LowerDistance();
      secondSupport_ = 2;
      return 0;
    }
    const TopoDS_Shape a = ShapeOfObject(first_.Get()), b = ShapeOfObject(second_.Get());
    // The shape distance needs two real shapes, so an object that ShapeOfObject could not convert
    // ends here.
    if (a.IsNull() || b.IsNull()) QORThrowKernelError(__FILE__, __LINE__, "DistanceNone");
    BRepExtrema_DistShapeShape extrema(a, b);
    if (!extrema.IsDone() || extrema.NbSolution() == 0) QORThrowKernelError(__FILE__, __LINE__, "DistanceNone");
    distance_ = extrema.Value();
    // Several pairs of points may share the least distance, as with two parallel faces. The first
    // is taken, and solutions count from 1.
    onFirst_ = QORFromPnt(extrema.PointOnShape1(1));
    onSecond_ = QORFromPnt(extrema.PointOnShape2(1));
    secondSupport_ = SupportDimension(extrema.SupportTypeShape2(1));
    // The kernel gives parameters just for the matching support, so each call is guarded by its
    // type. On an edge v_ is left as it was, and on a vertex both are, so read secondSupport_
    // before using them.
    if (extrema.SupportTypeShape2(1) == BRepExtrema_IsInFace) extrema.ParOnFaceS2(1, u_, v_);
    if (extrema.SupportTypeShape2(1) == BRepExtrema_IsOnEdge) extrema.ParOnEdgeS2(1, u_);
    return 0;
  });
}

std::unique_ptr<QORDistanceMinOperator> QORRZLCreateDistanceMin(QORGeoFactory* factory, QORSoftwareConfiguration*,
                                                                const QORPoint* point, const QORCurve* curve, int) {
  return std::make_unique<QORDistanceMinOperator>(factory, point, curve);
}

std::unique_ptr<QORDistanceMinOperator> QORRZLCreateDistanceMin(QORGeoFactory* factory, QORSoftwareConfiguration*,
                                                                const QORPoint* point, const QORSurface* surface, bool,
                                                                int) {
  return std::make_unique<QORDistanceMinOperator>(factory, point, surface);
}

// Takes operands of any geometry type; Run still uses the projection routes if the first turns out
// to be a point and the second a curve or surface.
std::unique_ptr<QORDistanceMinOperator> QORPGMCreateDistanceMinTopo(QORGeoFactory* factory, const QORGeometry* first,
                                                                    const QORGeometry* second, int) {
  return std::make_unique<QORDistanceMinOperator>(factory, first, second);
}
