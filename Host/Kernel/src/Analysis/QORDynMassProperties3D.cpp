// Mass properties of a body: volume, wet area, centre of gravity and principal inertia, measured on its shape.

#include "Host/Kernel/QORDynMassProperties3D.h"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <GProp_PrincipalProps.hxx>
#include <TopExp_Explorer.hxx>

#include <algorithm>
#include <numeric>

#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelGuard.h"

// Measures a shape's volume, area, length, centre and inertia once, at construction, and keeps the
// numbers. MeasureShape fills this plain record from the kernel's integrals, and Take copies it
// into the object, so the getters do no geometry work and later changes to the body are not
// followed. Bodies and single cells share this path and differ just in how their shape is
// obtained.
struct QORDynMassProperties3D::Measured {
  double volume = 0, area = 0, length = 0;
  QORMathPoint centre;
  QORMath3x3Matrix inertia;
  double moments[3] = {0, 0, 0};
  QORMathVector axes[3];
};

namespace {

QORDynMassProperties3D::Measured MeasureShape(const TopoDS_Shape& shape) {
  QORDynMassProperties3D::Measured measured;
  GProp_GProps volume, surface, linear;
  BRepGProp::VolumeProperties(shape, volume);
  BRepGProp::SurfaceProperties(shape, surface);
  BRepGProp::LinearProperties(shape, linear);
  // The volume integral runs over faces and can give a number even for an open shell, so it counts
  // only when the shape holds a solid.
  measured.volume = TopExp_Explorer(shape, TopAbs_SOLID).More() ? volume.Mass() : 0;
  measured.area = surface.Mass();
  measured.length = linear.Mass();
  // The centre and the inertia of the highest dimension the shape has.
  const GProp_GProps& main = measured.volume > 0 ? volume : measured.area > 0 ? surface : linear;
  // An empty shape or one of bare vertices has no mass to divide by, so the centre, inertia and
  // axes keep their defaults.
  if (main.Mass() <= 0) return measured;
  measured.centre = QORFromPnt(main.CentreOfMass());
  // The kernel takes this matrix about the centre of mass, not about the origin. Its indices run
  // from 1 to 3, as the loops do.
  const gp_Mat matrix = main.MatrixOfInertia();
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) measured.inertia.SetCoef(row, column, matrix(row, column));
  const GProp_PrincipalProps principal = main.PrincipalProperties();
  double moments[3];
  principal.Moments(moments[0], moments[1], moments[2]);
  const gp_Vec axes[3] = {principal.FirstAxisOfInertia(), principal.SecondAxisOfInertia(),
                          principal.ThirdAxisOfInertia()};
  // Sorting indices and not the moments keeps each axis with its moment: moments 5, 2, 3 give the
  // order 1, 2, 0, so the result is 2, 3, 5 with the second, third and first axes.
  int order[3] = {0, 1, 2};
  std::sort(order, order + 3, [&](int a, int b) { return moments[a] < moments[b]; });
  for (int index = 0; index < 3; ++index) {
    measured.moments[index] = moments[order[index]];
    measured.axes[index] = QORFromVec(axes[order[index]]);
  }
  return measured;
}

}  // namespace

QORDynMassProperties3D::QORDynMassProperties3D(QORBody* body) {
  QORKernelGuard([&] {
    if (!body) QORThrowNullHandle("QORBody");
    // The record is complete before Take runs, so a failure while measuring leaves the members
    // untouched.
    Take(MeasureShape(QORKernelAccess::DataOf(body).shape));
  });
}

QORDynMassProperties3D::QORDynMassProperties3D(QORCell* cell) {
  QORKernelGuard([&] {
    if (!cell) QORThrowNullHandle("QORCell");
    Take(MeasureShape(QORKernelAccess::ShapeOf(cell)));
  });
}

void QORDynMassProperties3D::Take(const Measured& measured) {
  volume_ = measured.volume;
  area_ = measured.area;
  length_ = measured.length;
  centre_ = measured.centre;
  inertia_ = measured.inertia;
  for (int index = 0; index < 3; ++index) {
    moments_[index] = measured.moments[index];
    axes_[index] = measured.axes[index];
  }
}

// Both arrays must have room for three entries. They come in ascending order of moment, and
// axes[i] belongs to moments[i].
void QORDynMassProperties3D::GetInertiaPrincipal(double moments[3], QORMathVector axes[3]) const {
  for (int index = 0; index < 3; ++index) {
    moments[index] = moments_[index];
    axes[index] = axes_[index];
  }
}

std::unique_ptr<QORDynMassProperties3D> QORDynCreateMassProperties3D(QORBody* body) {
  return std::make_unique<QORDynMassProperties3D>(body);
}

// Measures the cell's own shape, so a face or an edge can be measured apart from its body.
std::unique_ptr<QORDynMassProperties3D> QORDynCreateMassProperties3D(QORCell* cell) {
  return std::make_unique<QORDynMassProperties3D>(cell);
}
