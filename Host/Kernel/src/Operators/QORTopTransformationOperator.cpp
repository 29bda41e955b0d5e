// The transformation operator: moves a body into a new body by a similarity or a general transformation, with its
// journal.

#include "Host/Kernel/QORTopTransformationOperator.h"

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>

#include <cmath>
#include <functional>
#include <memory>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelHistory.h"

QORTopTransformationOperator::QORTopTransformationOperator(QORGeoFactory* factory, QORTopData* topData, QORBody* body,
                                                           const QORMathTransformation& transformation)
    : QORTopOperator(factory, topData), body_(body), transformation_(transformation) {}

namespace {

/// The moved shape and, for each sub-shape of the input, what it became; the builder that moved it lives as
/// long as the image is asked for.
struct MovedShape {
  TopoDS_Shape shape;
  std::function<TopoDS_Shape(const TopoDS_Shape&)> image;
};

/// A transformation that moves nothing keeps the same domains in the result, and every cell.
QORBody_var SameDomains(QORGeoFactory* factory, QORBody& body, QORRZLJournalList* journal,
                        const std::vector<QORHistoryInput>& inputs) {
  std::vector<QORDomain_var> domains;
  for (QORDomain* domain : body.GetDomains()) domains.emplace_back(domain);
  QORBody_var result = QORKernelAccess::BodyOfDomains(factory, domains);
  QORReportHistory(journal, inputs, result.Get(), {});
  return result;
}

/// A rotation times a positive scale keeps shapes: its columns are orthogonal and of one length.
bool IsSimilarity(const QORMathTransformation& transformation, double determinant) {
  const QORMath3x3Matrix& m = transformation.GetMatrix();
  const double scale = std::cbrt(determinant);
  if (scale <= 0) return false;
  const QORMath3x3Matrix unit(m.GetColumn(1) * (1 / scale), m.GetColumn(2) * (1 / scale), m.GetColumn(3) * (1 / scale));
  return QORMathTransformation(unit, {}).IsRigid(1e-9) != 0;
}

/// The kernel's form of a similarity: its rotation, after its scaling about the origin, before its translation.
gp_Trsf SimilarityOf(const QORMathTransformation& transformation, double determinant) {
  gp_Trsf trsf;
  const QORMath3x3Matrix& m = transformation.GetMatrix();
  const double scale = std::cbrt(determinant);
  const QORMathVector& t = transformation.GetVectorTranslation();
  trsf.SetValues(m.GetCoef(1, 1) / scale, m.GetCoef(1, 2) / scale, m.GetCoef(1, 3) / scale, 0, m.GetCoef(2, 1) / scale,
                 m.GetCoef(2, 2) / scale, m.GetCoef(2, 3) / scale, 0, m.GetCoef(3, 1) / scale, m.GetCoef(3, 2) / scale,
                 m.GetCoef(3, 3) / scale, 0);
  gp_Trsf scaling;
  scaling.SetScale(gp::Origin(), scale);
  gp_Trsf translation;
  translation.SetTranslation(QORToVec(t));
  return translation * trsf * scaling;
}

MovedShape MoveBySimilarity(const TopoDS_Shape& shape, const gp_Trsf& similarity) {
  auto rigid = std::make_shared<BRepBuilderAPI_Transform>(shape, similarity, true);
  return {rigid->Shape(), [rigid](const TopoDS_Shape& input) { return rigid->ModifiedShape(input); }};
}

/// Scalings by axis and shears, which do not keep shapes.
MovedShape MoveByGeneralTransformation(const TopoDS_Shape& shape, const QORMathTransformation& transformation) {
  auto general = std::make_shared<BRepBuilderAPI_GTransform>(shape, QORToGTrsf(transformation), true);
  if (!general->IsDone()) QORThrowKernelError(__FILE__, __LINE__, "TransformationSingular");
  return {general->Shape(), [general](const TopoDS_Shape& input) {
            const TopTools_ListOfShape& images = general->Modified(input);
            return images.IsEmpty() ? TopoDS_Shape() : images.First();
          }};
}

/// Each cell of the input is modified into its image, when it has one.
QORHistory HistoryOf(const MovedShape& moved) {
  QORHistory history;
  history.modified = [&moved](const TopoDS_Shape& input) {
    TopTools_ListOfShape images;
    const TopoDS_Shape target = moved.image(input);
    if (!target.IsNull()) images.Append(target);
    return images;
  };
  return history;
}

}  // namespace

QORBody_var QORTopTransformationOperator::Compute() {
  if (!body_) QORThrowKernelError(__FILE__, __LINE__, "TransformationNoBody");
  QORRZLJournalList* journal = topData_ ? topData_->GetJournal() : nullptr;
  const std::vector<QORHistoryInput> inputs = QORInputsOf({body_.Get()});
  if (transformation_.IsIdentity() && body_->GetFactory() == factory_.Get())
    return SameDomains(factory_.Get(), *body_, journal, inputs);
  const double determinant = transformation_.GetMatrix().Determinant();
  if (std::abs(determinant) <= 1e-12) QORThrowKernelError(__FILE__, __LINE__, "TransformationSingular");
  const TopoDS_Shape& shape = QORKernelAccess::DataOf(body_.Get()).shape;
  const MovedShape moved = [&] {
    const QORKernelClock::Part own(QORKernelClock::Work::Own);
    return IsSimilarity(transformation_, determinant)
               ? MoveBySimilarity(shape, SimilarityOf(transformation_, determinant))
               : MoveByGeneralTransformation(shape, transformation_);
  }();

  // Wrapping the result and mapping its history follow one another.
  QORKernelClock::Part part(QORKernelClock::Work::Wrap);
  QORBody_var result = QORKernelAccess::BodyOf(factory_.Get(), moved.shape);
  part.Then(QORKernelClock::Work::History);
  QORReportHistory(journal, inputs, result.Get(), HistoryOf(moved));
  return result;
}

std::unique_ptr<QORTopTransformationOperator> QORPGMCreateTopTransformation(
    QORGeoFactory* factory, QORTopData* topData, QORBody* body, const QORMathTransformation& transformation) {
  return std::make_unique<QORTopTransformationOperator>(factory, topData, body, transformation);
}
