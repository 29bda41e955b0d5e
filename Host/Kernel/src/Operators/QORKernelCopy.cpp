// Copies of bodies and bare geometry into a factory, moved by a similarity or not, with the image of every cell.

#include "Host/Kernel/src/QORKernelCopy.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <cmath>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelHistory.h"

namespace {

/// The rigid part and the positive scale of a similarity; false for a transformation that is none.
bool SimilarityOf(const QORMathTransformation& transformation, gp_Trsf& trsf) {
  const QORMath3x3Matrix& m = transformation.GetMatrix();
  const double determinant = m.Determinant();
  // A mirror has a negative determinant and is refused too, so QORCopyBody sends it down the
  // general path.
  if (determinant <= 0) return false;
  // A uniform scale s multiplies volumes by s cubed: the diagonal 2, 2, 2 has determinant 8, scale
  // 2 and the identity left over. The diagonal 1, 2, 4 also gives 8 and 2, but leaves 0.5, 1, 2,
  // which the rigidity test refuses.
  const double scale = std::cbrt(determinant);
  const QORMath3x3Matrix unit(m.GetColumn(1) * (1 / scale), m.GetColumn(2) * (1 / scale), m.GetColumn(3) * (1 / scale));
  if (!QORMathTransformation(unit, {}).IsRigid(1e-9)) return false;
  gp_Trsf rotation;
  rotation.SetValues(unit.GetCoef(1, 1), unit.GetCoef(1, 2), unit.GetCoef(1, 3), 0, unit.GetCoef(2, 1),
                     unit.GetCoef(2, 2), unit.GetCoef(2, 3), 0, unit.GetCoef(3, 1), unit.GetCoef(3, 2),
                     unit.GetCoef(3, 3), 0);
  gp_Trsf scaling, translation;
  scaling.SetScale(gp::Origin(), scale);
  translation.SetTranslation(QORToVec(transformation.GetVectorTranslation()));
  // The product applies from right to left: scale about the origin, turn, then translate, so that
  // the translation is not scaled. With scale 2, no turn and a translation of 5 along x, the point
  // at x = 1 goes to 7, not 12.
  trsf = translation * rotation * scaling;
  return true;
}

}  // namespace

QORBodyCopy QORCopyBody(QORGeoFactory* target, const QORBody* body, const QORMathTransformation& transformation) {
  const QORKernelClock::Part copying(QORKernelClock::Work::Copy);
  if (!target || !body) QORThrowNullHandle(!target ? "QORGeoFactory" : "QORBody");
  // The absolute value lets mirrors through and stops only transformations that flatten the body
  // or shrink it to almost nothing.
  if (std::abs(transformation.GetMatrix().Determinant()) <= 1e-12)
    QORThrowKernelError(__FILE__, __LINE__, "TransformationSingular");
  const TopoDS_Shape& shape = QORKernelAccess::DataOf(body).shape;
  QORBodyCopy copy;
  gp_Trsf trsf;
  // Shared by both branches: makes the body from the moved shape, then asks the maker, through
  // `image`, what became of each input cell.
  auto collect = [&](const TopoDS_Shape& moved, auto&& image) {
    copy.body = QORKernelAccess::BodyOf(target, moved);
    for (const QORHistoryInput& input : QORInputsOf({body})) {
      const TopoDS_Shape to = image(input.Shape());
      if (to.IsNull()) continue;
      // Only cells the new body holds are recorded. A cell may therefore be missing from the map,
      // and callers have to look it up before using it.
      if (QORCell* cell = QORKernelAccess::FindCell(target, to); cell && copy.body->ContainsCell(cell))
        copy.images[input.cell] = cell;
    }
  };
  if (SimilarityOf(transformation, trsf)) {
    // The last argument asks for copied geometry; without it the result could share curves and
    // surfaces with the source.
    BRepBuilderAPI_Transform maker(shape, trsf, true);
    collect(maker.Shape(), [&](const TopoDS_Shape& input) { return maker.ModifiedShape(input); });
  } else {
    BRepBuilderAPI_GTransform maker(shape, QORToGTrsf(transformation), true);
    if (!maker.IsDone()) QORThrowKernelError(__FILE__, __LINE__, "TransformationSingular");
    collect(maker.Shape(), [&](const TopoDS_Shape& input) {
      const TopTools_ListOfShape& images = maker.Modified(input);
      // An input without a modified shape answers a null shape, which `collect` skips.
      return images.IsEmpty() ? TopoDS_Shape() : images.First();
    });
  }
  return copy;
}

QORGeometry_var QORCopyGeometry(QORGeoFactory* target, const QORGeometry* geometry,
                                const QORMathTransformation& transformation) {
  // Unlike QORCopyBody, a null argument gives an empty handle here and no error.
  if (!target || !geometry) return {};
  const QORKernelClock::Part copying(QORKernelClock::Work::Copy);
  if (auto* point = dynamic_cast<const QORPoint*>(geometry))
    return QORMake<QORPoint>(target, transformation * point->GetMathPoint());
  gp_Trsf trsf;
  const bool similarity = SimilarityOf(transformation, trsf);
  if (auto* curve = dynamic_cast<const QORCurve*>(geometry)) {
    const QORCurveData& data = QORKernelAccess::DataOf(curve);
    // Transform changes the curve in place, so it has to work on a copy or the source would move.
    Handle(Geom_Curve) copied = Handle(Geom_Curve)::DownCast(data.curve->Copy());
    double first = data.first, last = data.last;
    if (similarity) {
      copied->Transform(trsf);
      // The range must follow the curve: on a line, whose parameter is a length, scale 2 turns 0
      // to 3 into 0 to 6, while a circle's angles stay as they are.
      first = copied->TransformedParameter(first, trsf);
      last = copied->TransformedParameter(last, trsf);
    } else {
      // A general transformation bends canonical curves: it is applied to the curve's spline form.
      Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(copied, first, last));
      // Moving the poles moves the whole spline exactly, as the transformation is affine; the
      // weights and knots stay.
      for (int pole = 1; pole <= spline->NbPoles(); ++pole)
        spline->SetPole(pole, QORToPnt(transformation * QORFromPnt(spline->Pole(pole))));
      copied = spline;
      first = spline->FirstParameter();
      last = spline->LastParameter();
    }
    return QORKernelAccess::CurveOf(target, copied, first, last);
  }
  if (auto* surface = dynamic_cast<const QORSurface*>(geometry)) {
    // Surfaces have no spline fallback: under a mirror or an uneven scale the answer is empty.
    if (!similarity) return {};
    const QORSurfaceData& data = QORKernelAccess::DataOf(surface);
    Handle(Geom_Surface) copied = Handle(Geom_Surface)::DownCast(data.surface->Copy());
    copied->Transform(trsf);
    QORSurLimits limits = data.Limits();
    // The limits are moved in place, corner by corner, to match the moved surface's own
    // parameters.
    copied->TransformParameters(limits.uMin, limits.vMin, trsf);
    copied->TransformParameters(limits.uMax, limits.vMax, trsf);
    return QORKernelAccess::SurfaceOf(target, copied, limits);
  }
  return {};
}
