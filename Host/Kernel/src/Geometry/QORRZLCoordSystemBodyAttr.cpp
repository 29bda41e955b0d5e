// The axis-system attribute of a body: the body of three square planar faces, and reading its planes and axes back.

#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>
#include <vector>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORHeldCells.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"
#include "Host/Runtime/QORMetaClass.h"

// Builds a body from the three faces of a cube that meet at the axis system's origin, and records
// those faces in an attribute on the body. The attribute's order of planes carries the meaning:
// they are normal to the third, first and second direction in turn. GetElementCode relies on that
// order to tell from shared edges and vertices which axis, or the origin, a cell is.
QOR_REGISTER(QORRZLCoordSystemBodyAttr);

namespace {

/// The cells of the kind below a plane: its factory's, or, for a plane taken out of its factory, those it knows.
std::vector<QORCell*> SubCells(const QORFace* face, TopAbs_ShapeEnum kind) {
  std::vector<QORCell*> cells;
  // The map keeps a shape once however often the face refers to it, and its indices start at 1.
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(QORKernelAccess::ShapeOf(face), kind, map);
  const QORGeoFactory* factory = face->GetFactory();
  for (int index = 1; index <= map.Extent(); ++index)
    if (QORCell* found = factory ? QORKernelAccess::FindCell(factory, map(index)) : QORHeldCellBelow(face, map(index)))
      cells.push_back(found);
  return cells;
}

// Compares cell pointers, not geometry; every dimension other than 1 is looked up among the
// vertices.
bool Bounds(const QORFace* face, const QORCell* cell) {
  const std::vector<QORCell*> cells = SubCells(face, cell->GetDimension() == 1 ? TopAbs_EDGE : TopAbs_VERTEX);
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// gp_Dir normalizes, so (0, 0, 2) gives (0, 0, 1) and the vector's length has no effect; a zero
// vector raises an exception.
gp_Dir Direction(const QORMathVector& vector) { return gp_Dir(vector.GetX(), vector.GetY(), vector.GetZ()); }

}  // namespace

QORRZLCoordSystemBodyAttr::QORRZLCoordSystemBodyAttr(QORFace* first, QORFace* second, QORFace* third)
    : planes_{QORFace_var(first), QORFace_var(second), QORFace_var(third)} {}

// Positions run from 1 to 3; others give null.
QORFace* QORRZLCoordSystemBodyAttr::GetPlane(int position) const {
  return position >= 1 && position <= 3 ? planes_[position - 1].Get() : nullptr;
}

QORAxisSystemElement QORRZLCoordSystemBodyAttr::GetElementCode(const QORCell* cell) const {
  return QORKernelGuard([&]() -> QORAxisSystemElement {
    if (!cell) return QORAxisSystemElement::None;
    // Plane codes are index plus one, so the enumeration must number the planes 1 to 3 in the
    // order of planes_.
    for (int index = 0; index < 3; ++index)
      if (planes_[index].Get() == cell) return static_cast<QORAxisSystemElement>(index + 1);
    const short dimension = cell->GetDimension();
    // Only the common corner bounds all three planes. The far end of an axis bounds two of them
    // and gives None.
    if (dimension == 0)
      return Bounds(planes_[0].Get(), cell) && Bounds(planes_[1].Get(), cell) && Bounds(planes_[2].Get(), cell)
                 ? QORAxisSystemElement::Origin
                 : QORAxisSystemElement::None;
    if (dimension != 1) return QORAxisSystemElement::None;
    // Each axis lies in the two planes around it: the first axis in the third and the first plane.
    const std::pair<int, int> axes[3] = {{2, 0}, {0, 1}, {1, 2}};
    // An axis is an edge shared by two planes; an outer edge of a square bounds just one and gives
    // None. The axis codes must follow one another from FirstAxis, since the index is added to it.
    for (int index = 0; index < 3; ++index)
      if (Bounds(planes_[axes[index].first].Get(), cell) && Bounds(planes_[axes[index].second].Get(), cell))
        return static_cast<QORAxisSystemElement>(static_cast<int>(QORAxisSystemElement::FirstAxis) + index);
    return QORAxisSystemElement::None;
  });
}

QORRZLCoordSystemBodyAttr* QORBody::GetCoordSystemAttribute() const {
  // The attribute is held as a QORBaseUnknown, so the cast gives null when none is set or the
  // object is of another class.
  return dynamic_cast<QORRZLCoordSystemBodyAttr*>(data_->coordSystem.Get());
}

void QORBody::SetCoordSystemAttribute(QORRZLCoordSystemBodyAttr* attribute) {
  data_->coordSystem = QORHandle<QORBaseUnknown>(attribute);
}

QORBody_var QORPGMCreateAxisSystemBody(QORGeoFactory* factory, const QORMathAxis& axis, double size) {
  return QORKernelGuard([&]() -> QORBody_var {
    if (!factory) QORThrowNullHandle("QORGeoFactory");
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(size > 0)) QORThrowKernelError(__FILE__, __LINE__, "AxisSystemSize");
    const QORMathPoint& origin = axis.GetOrigin();
    // The third direction is the main one and is kept exactly; the first is made perpendicular to
    // it. The Y direction follows as their cross product, so the axis's second direction is not
    // read.
    const gp_Ax2 frame(gp_Pnt(origin.GetX(), origin.GetY(), origin.GetZ()), Direction(axis.GetThirdDirection()),
                       Direction(axis.GetFirstDirection()));
    // The three faces of a cube that hold its corner at the origin share their edges and that corner.
    const TopoDS_Shape cube = BRepPrimAPI_MakeBox(frame, size, size, size).Shape();
    // This order fixes the plane positions: the first plane, normal to the third direction,
    // contains the first and second axes, as the table in GetElementCode expects.
    const gp_Dir normals[3] = {frame.Direction(), frame.XDirection(), frame.YDirection()};
    TopoDS_Face faces[3];
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(cube, TopAbs_FACE, map);
    for (int index = 1; index <= map.Extent(); ++index) {
      const TopoDS_Face& face = TopoDS::Face(map(index));
      TopTools_IndexedMapOfShape vertices;
      TopExp::MapShapes(face, TopAbs_VERTEX, vertices);
      // Opposite faces of the cube have parallel normals, so only the corner test separates them.
      // For size 10 in the standard frame, the face at z = 0 passes and the one at z = 10 is
      // skipped.
      bool atOrigin = false;
      for (int v = 1; v <= vertices.Extent(); ++v)
        atOrigin = atOrigin || BRep_Tool::Pnt(TopoDS::Vertex(vertices(v))).Distance(frame.Location()) < 1e-9;
      if (!atOrigin) continue;
      BRepAdaptor_Surface surface(face);
      const gp_Dir normal = surface.Plane().Axis().Direction();
      // IsParallel also accepts the opposite direction, so it does not matter which way the face's
      // plane points.
      for (int plane = 0; plane < 3; ++plane)
        if (normal.IsParallel(normals[plane], 1e-9)) faces[plane] = face;
    }
    TopoDS_Shell shell;
    BRep_Builder builder;
    builder.MakeShell(shell);
    for (const TopoDS_Face& face : faces) {
      // A slot is still null if no face matched its normal; this stops the build before an
      // incomplete shell becomes a body.
      if (face.IsNull())
        QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {QORUnicodeString(L"axis system corner")});
      builder.Add(shell, face);
    }
    // The body is made from the shell before the factory is searched for the cells of its faces.
    QORBody_var body = QORKernelAccess::BodyOf(factory, shell);
    auto attribute =
        QORMake<QORRZLCoordSystemBodyAttr>(static_cast<QORFace*>(QORKernelAccess::FindCell(factory, faces[0])),
                                           static_cast<QORFace*>(QORKernelAccess::FindCell(factory, faces[1])),
                                           static_cast<QORFace*>(QORKernelAccess::FindCell(factory, faces[2])));
    // The body takes its own handle to the attribute, which outlasts the local one.
    body->SetCoordSystemAttribute(attribute.Get());
    return body;
  });
}
