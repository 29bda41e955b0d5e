/*
 * Measures a body once, on construction, and keeps the results for later reads. Volume, area and
 * length are integrated separately over the shape. The centre, inertia and principal axes then
 * come from just one of them: volume if positive, else area, else length.
 */
#include "Host/Kernel/QORDynMassProperties3D.h"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <GProp_PrincipalProps.hxx>
#include <TopExp_Explorer.hxx>

#include <algorithm>
#include <numeric>

#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"

QORDynMassProperties3D::QORDynMassProperties3D(QORBody* body) {
  if (!body) QORThrowNullHandle("QORBody");
  const TopoDS_Shape& shape = QORKernelAccess::DataOf(body).shape;
  GProp_GProps volume, surface, linear;
  BRepGProp::VolumeProperties(shape, volume);
  BRepGProp::SurfaceProperties(shape, surface);
  BRepGProp::LinearProperties(shape, linear);
  // The volume is integrated over faces, which can give a number even for an open sheet, so it
  // counts only when the shape holds a solid.
  volume_ = TopExp_Explorer(shape, TopAbs_SOLID).More() ? volume.Mass() : 0;
  area_ = surface.Mass();
  length_ = linear.Mass();
  // The centre and the inertia of the highest dimension the body has.
  const GProp_GProps& main = volume_ > 0 ? volume : area_ > 0 ? surface : linear;
  // With nothing to measure, the centre, inertia and principal values stay as they were
  // initialised.
  if (main.Mass() <= 0) return;
  centre_ = QORFromPnt(main.CentreOfMass());
  const gp_Mat matrix = main.MatrixOfInertia();
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) inertia_.SetCoef(row, column, matrix(row, column));
  const GProp_PrincipalProps principal = main.PrincipalProperties();
  double moments[3];
  principal.Moments(moments[0], moments[1], moments[2]);
  const gp_Vec axes[3] = {principal.FirstAxisOfInertia(), principal.SecondAxisOfInertia(),
                          principal.ThirdAxisOfInertia()};
  int order[3] = {0, 1, 2};
  // Sorting indices rather than moments keeps each moment with its axis: 5, 2, 9 gives the order
  // 1, 0, 2, stored as 2, 5, 9.
  std::sort(order, order + 3, [&](int a, int b) { return moments[a] < moments[b]; });
  for (int index = 0; index < 3; ++index) {
    moments_[index] = moments[order[index]];
    axes_[index] = QORFromVec(axes[order[index]]);
  }
}

void QORDynMassProperties3D::GetInertiaPrincipal(double moments[3], QORMathVector axes[3]) const {
  for (int index = 0; index < 3; ++index) {
    moments[index] = moments_[index];
    axes[index] = axes_[index];
  }
}

std::unique_ptr<QORDynMassProperties3D> QORDynCreateMassProperties3D(QORBody* body) {
  return std::make_unique<QORDynMassProperties3D>(body);
}
