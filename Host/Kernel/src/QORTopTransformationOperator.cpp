/*
 * Applies a transformation to a body and reports which cell became which. Compute() takes one of
 * three routes: an identity within the same factory reuses the body's domains, a rotation with a
 * positive scale goes through BRepBuilderAPI_Transform, and every other matrix that is not
 * singular, mirrors included, goes through BRepBuilderAPI_GTransform. The last two each leave a
 * builder and an `image` function that reads it, so that one history callback serves both.
 */
#include "Host/Kernel/QORTopTransformationOperator.h"

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>

#include <chrono>
#include <cmath>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelHistory.h"

QORTopTransformationOperator::QORTopTransformationOperator(QORGeoFactory* factory, QORTopData* topData, QORBody* body,
                                                           const QORMathTransformation& transformation)
    : QORTopOperator(factory, topData), body_(body), transformation_(transformation) {}

QORBody_var QORTopTransformationOperator::Compute() {
  const auto start = std::chrono::steady_clock::now();
  if (!body_) QORThrowKernelError(__FILE__, __LINE__, "TransformationNoBody");
  QORRZLJournalList* journal = topData_ ? topData_->GetJournal() : nullptr;
  const std::vector<QORHistoryInput> inputs = QORInputsOf({body_.Get()});
  // The factory must match because the domains are shared, not copied. An identity into another
  // factory goes on to the copying route below.
  if (transformation_.IsIdentity() && body_->GetFactory() == factory_.Get()) {
    // Nothing moves: the same domains make the result, and every cell is kept.
    std::vector<QORDomain_var> domains;
    for (QORDomain* domain : body_->GetDomains()) domains.emplace_back(domain);
    QORBody_var result = QORKernelAccess::BodyOfDomains(factory_.Get(), domains);
    QORReportHistory(journal, inputs, result.Get(), {});
    return result;
  }
  const double determinant = transformation_.GetMatrix().Determinant();
  // The bound is on the determinant, which is the cube of a uniform scale: a scale of 0.0001 gives
  // 1e-12 and is about where refusal begins.
  if (std::abs(determinant) <= 1e-12) QORThrowKernelError(__FILE__, __LINE__, "TransformationSingular");
  const TopoDS_Shape& shape = QORKernelAccess::DataOf(body_.Get()).shape;
  TopoDS_Shape moved;
  std::function<TopoDS_Shape(const TopoDS_Shape&)> image;
  // Both builders are declared outside the branches because `image` reads them later, while the
  // history is reported.
  std::unique_ptr<BRepBuilderAPI_Transform> rigid;
  std::unique_ptr<BRepBuilderAPI_GTransform> general;
  const bool similarity = [&] {
    // A rotation times a positive scale keeps shapes: its columns are orthogonal and of one length.
    const QORMath3x3Matrix& m = transformation_.GetMatrix();
    // A uniform scale of 2 has determinant 8 and cube root 2, and its columns divided by 2 are of
    // unit length. A stretch of 1, 1 and 8 has the same determinant, but its columns come out as
    // 0.5, 0.5 and 4, so it is not a similarity.
    const double scale = std::cbrt(determinant);
    // A mirror has a negative determinant and so takes the general route.
    if (scale <= 0) return false;
    const QORMath3x3Matrix unit(m.GetColumn(1) * (1 / scale), m.GetColumn(2) * (1 / scale),
                                m.GetColumn(3) * (1 / scale));
    return QORMathTransformation(unit, {}).IsRigid(1e-9) != 0;
  }();
  if (similarity) {
    gp_Trsf trsf;
    const QORMath3x3Matrix& m = transformation_.GetMatrix();
    const double scale = std::cbrt(determinant);
    const QORMathVector& t = transformation_.GetVectorTranslation();
    // Only the rotation goes in here, each coefficient divided by the scale; the scale and the
    // translation have transformations of their own.
    trsf.SetValues(m.GetCoef(1, 1) / scale, m.GetCoef(1, 2) / scale, m.GetCoef(1, 3) / scale, 0,
                   m.GetCoef(2, 1) / scale, m.GetCoef(2, 2) / scale, m.GetCoef(2, 3) / scale, 0,
                   m.GetCoef(3, 1) / scale, m.GetCoef(3, 2) / scale, m.GetCoef(3, 3) / scale, 0);
    gp_Trsf scaling;
    scaling.SetScale(gp::Origin(), scale);
    gp_Trsf translation;
    translation.SetTranslation(QORToVec(t));
    // The product applies from right to left: scale about the origin, rotate, then translate. With
    // scale 2, no rotation and a shift of 5, x = 1 goes to 7; with the shift first it would go to
    // 12.
    rigid = std::make_unique<BRepBuilderAPI_Transform>(shape, translation * trsf * scaling, true);
    moved = rigid->Shape();
    image = [&](const TopoDS_Shape& input) { return rigid->ModifiedShape(input); };
  } else {
    general = std::make_unique<BRepBuilderAPI_GTransform>(shape, QORToGTrsf(transformation_), true);
    if (!general->IsDone()) QORThrowKernelError(__FILE__, __LINE__, "TransformationSingular");
    moved = general->Shape();
    image = [&](const TopoDS_Shape& input) {
      // An input without an image gives a null shape, which the history callback below turns into
      // an empty list, and the cell is then reported as deleted.
      const TopTools_ListOfShape& images = general->Modified(input);
      return images.IsEmpty() ? TopoDS_Shape() : images.First();
    };
  }
  const auto computed = std::chrono::steady_clock::now();

  QORBody_var result = QORKernelAccess::BodyOf(factory_.Get(), moved);
  QORHistory history;
  history.modified = [&](const TopoDS_Shape& input) {
    TopTools_ListOfShape images;
    const TopoDS_Shape target = image(input);
    if (!target.IsNull()) images.Append(target);
    return images;
  };
  QORReportHistory(journal, inputs, result.Get(), history);
  computeSeconds_ = std::chrono::duration<double>(computed - start).count();
  wrapSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - computed).count();
  return result;
}

std::unique_ptr<QORTopTransformationOperator> QORPGMCreateTopTransformation(
    QORGeoFactory* factory, QORTopData* topData, QORBody* body, const QORMathTransformation& transformation) {
  return std::make_unique<QORTopTransformationOperator>(factory, topData, body, transformation);
}
