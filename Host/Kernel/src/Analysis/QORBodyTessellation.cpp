// Tessellation of kernel objects.

#include "Host/Kernel/QORBodyTessellation.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"

namespace {

/// The angle, in radians, that two neighbouring triangles of a curved face may make at most.
constexpr double kAngularSag = 0.5;

const TopoDS_Shape* ShapeOf(const QORGeometry* geometry) {
  if (const auto* body = dynamic_cast<const QORBody*>(geometry)) return &QORKernelAccess::DataOf(body).shape;
  if (const auto* face = dynamic_cast<const QORFace*>(geometry)) return &QORKernelAccess::ShapeOf(face);
  return nullptr;
}

void AppendFace(const TopoDS_Face& face, QORTriangleMesh& mesh) {
  TopLoc_Location location;
  const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
  if (triangulation.IsNull()) return;
  const gp_Trsf placement = location.Transformation();
  const auto first = static_cast<std::uint32_t>(mesh.PointCount());
  for (int node = 1; node <= triangulation->NbNodes(); ++node) {
    const gp_Pnt point = triangulation->Node(node).Transformed(placement);
    mesh.points.push_back(static_cast<float>(point.X()));
    mesh.points.push_back(static_cast<float>(point.Y()));
    mesh.points.push_back(static_cast<float>(point.Z()));
  }
  // A face held reversed has its outside on the other side of its surface's normal.
  const bool reversed = face.Orientation() == TopAbs_REVERSED;
  for (int index = 1; index <= triangulation->NbTriangles(); ++index) {
    int a = 0, b = 0, c = 0;
    triangulation->Triangle(index).Get(a, b, c);
    if (reversed) std::swap(b, c);
    for (int corner : {a, b, c}) mesh.triangles.push_back(first + static_cast<std::uint32_t>(corner - 1));
  }
}

}  // namespace

QORTriangleMesh QORTessellate(const QORGeometry* geometry, double sag) {
  return QORKernelGuard([&]() -> QORTriangleMesh {
    QORTriangleMesh mesh;
    const TopoDS_Shape* shape = geometry ? ShapeOf(geometry) : nullptr;
    if (!shape || shape->IsNull() || sag <= 0) return mesh;
    // The triangulation stays with the shape's faces: a body drawn again is not cut again.
    BRepMesh_IncrementalMesh cutter(*shape, sag, Standard_False, kAngularSag, Standard_False);
    for (TopExp_Explorer faces(*shape, TopAbs_FACE); faces.More(); faces.Next())
      AppendFace(TopoDS::Face(faces.Current()), mesh);
    return mesh;
  });
}
