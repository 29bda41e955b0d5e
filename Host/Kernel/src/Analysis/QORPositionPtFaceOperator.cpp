// The position of a point, given by its surface parameters, with respect to a face.

#include "Host/Kernel/QORPositionPtFaceOperator.h"

#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>

#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"

// Classifies a surface parameter pair against a trimmed face as inside, on the boundary or
// outside. The constructor only stores its inputs; Run does the classification and leaves the
// answer in `position_`, while its return value is 0 whichever answer was found.
QORPositionPtFaceOperator::QORPositionPtFaceOperator(QORGeoFactory* factory, double u, double v, const QORFace* face)
    : factory_(factory), u_(u), v_(v), face_(const_cast<QORFace*>(face)) {}

int QORPositionPtFaceOperator::Run() {
  return QORKernelGuard([&]() -> int {
    if (!face_) QORThrowNullHandle("QORFace");
    const TopoDS_Face& face = TopoDS::Face(QORKernelAccess::ShapeOf(face_.Get()));
    const double resolution = factory_ ? factory_->GetTolerance().GetResolution() : 1e-3;
    // The larger of the two tolerances sets how near the boundary still counts as on it: without a
    // factory, a face tolerance of 0.01 wins over 1e-3.
    BRepClass_FaceClassifier classifier(face, gp_Pnt2d(u_, v_), std::max(resolution, BRep_Tool::Tolerance(face)));
    switch (classifier.State()) {
      case TopAbs_IN:
        position_ = Inside;
        break;
      case TopAbs_ON:
        position_ = OnBoundary;
        break;
      // An undecided state from the classifier lands here too, along with a plain outside.
      default:
        position_ = Outside;
    }
    return 0;
  });
}

std::unique_ptr<QORPositionPtFaceOperator> QORRZLCreatePositionPtFaceOperator(QORGeoFactory* factory, double u,
                                                                              double v, const QORFace* face) {
  return std::make_unique<QORPositionPtFaceOperator>(factory, u, v, face);
}
