// The indicator description of the modeler's elements: the shared computation of the point and the
// direction, the operations that ask for them, the context and the label.

#include "Kivaform/MF0GEOM/QORMfGeomIndicatorDescription.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Math/QORMathAxis.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/Services/QORKivaServicesLive.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORScopeGuard.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

QOR_REGISTER(QORMfGeomIndicatorDescription)
    .Kind(2)
    .Extends("GeometricalElement", "QORBRepAccessImpl", "GeometricalSubElement", "PRTSketch", "SketchSupport")
    .Answers<QORIIndicatorDescription>();

namespace {

/// A vector of squared length exactly 1 as it is, the zero vector (1, 0, 0), any other divided by its length.
QORMathVector Normalized(const QORMathVector& vector) {
  const double square = vector.SquareNorm();
  if (square == 1) return vector;
  if (square == 0) return {1, 0, 0};
  return vector * (1 / std::sqrt(square));
}

void Write(const QORMathTriple& value, double out[3]) {
  if (out) value.GetCoord(out[0], out[1], out[2]);
}

/// The point and direction one cell gives; the direction only when the orientation says which way.
struct Evaluation {
  QORMathPoint point;
  QORMathVector direction;
  bool hasDirection = false;
  bool isVertex = false;
};

bool IsSigned(short orientation) { return orientation == 1 || orientation == -1; }

Evaluation EvaluateFace(const QORFace& face, short orientation) {
  Evaluation evaluation;
  double u = 0, v = 0;
  face.EstimateCenterParam(u, v);
  evaluation.point = face.GetSurface()->Eval(u, v);
  if (IsSigned(orientation)) {
    evaluation.direction = orientation * face.EvalNormal(u, v).Vector();
    evaluation.hasDirection = true;
  }
  return evaluation;
}

Evaluation EvaluateEdge(const QOREdge& edge, short orientation, double distance) {
  Evaluation evaluation;
  double low = 0, high = 0;
  edge.GetParams(low, high);
  // The parameters of the edge's start and end vertices, as the edge runs.
  const bool along = edge.GetOrientationToCurve() >= 0;
  const double start = along ? low : high, end = along ? high : low;
  const double length = edge.GetLength();
  // A degenerate edge of no length anchors at its start.
  const double fraction = length > 0 ? std::min(1.0, distance / length) : 0;
  const double parameter = start + fraction * (end - start);
  evaluation.point = edge.GetCurve()->Eval(parameter);
  const QORMathVector tangent = edge.EvalTangent(parameter);
  if (IsSigned(orientation) && tangent.SquareNorm() > 0) {
    evaluation.direction = orientation * tangent;
    evaluation.hasDirection = true;
  }
  return evaluation;
}

Evaluation EvaluateVertex(const QORVertex& vertex) {
  Evaluation evaluation;
  evaluation.point = vertex.GetMathPoint();
  evaluation.direction = {0, 0, 1};
  evaluation.hasDirection = true;
  evaluation.isVertex = true;
  return evaluation;
}

/// The evaluation on a face, an edge or a vertex; none on any other cell, such as a volume.
std::optional<Evaluation> EvaluateCell(const QORMfGeomIndicatorDescription::Anchor& anchor) {
  if (const auto* face = dynamic_cast<const QORFace*>(anchor.cell)) return EvaluateFace(*face, anchor.orientation);
  if (const auto* edge = dynamic_cast<const QOREdge*>(anchor.cell))
    return EvaluateEdge(*edge, anchor.orientation, anchor.distance);
  if (const auto* vertex = dynamic_cast<const QORVertex*>(anchor.cell)) return EvaluateVertex(*vertex);
  return std::nullopt;
}

/// The position of the first element of the context that is placed in an assembly.
HRESULT AbsolutePositionOf(const QORBaseUnknown_var& context, QORMathTransformation& position) {
  const auto* path = dynamic_cast<const QORPathElement*>(context.Get());
  const int count = path ? path->GetSize() : 1;
  for (int index = 1; index <= count; ++index) {
    const QORBaseUnknown_var element = path ? path->GetElement(index) : context;
    if (const auto movable = As<QORIMovable>(element)) return movable->GetAbsPosition(position);
  }
  return E_FAIL;
}

}  // namespace

HRESULT QORMfGeomIndicatorDescription::Compute(double point[3], double direction[3], double third[3],
                                               int* noDirection) {
  if (noDirection) *noDirection = 0;
  const QORBaseUnknown_var element(Identity());
  HRESULT result = E_FAIL;
  Evaluation found;
  if (const auto axisSystem = As<QORIMf3DAxisSystem>(element)) {
    QORMathAxis axis;
    result = axisSystem->GetMathAxis(axis);
    found.point = axis.GetOrigin();
    found.direction = Normalized(axis.GetSecondDirection());
    found.hasDirection = true;
  } else {
    Anchor anchor;
    // The body made for this computation goes again on every way out, a kernel error included.
    const QORScopeGuard removeTemporary([&anchor] {
      if (anchor.temporaryBody && anchor.body)
        if (QORGeoFactory* factory = anchor.body->GetFactory()) factory->Remove(anchor.body.Get());
    });
    GetBodyAndCell(anchor, direction != nullptr);
    if (anchor.body && !anchor.cell) GetAnchorCell(anchor, direction != nullptr);
    QORMathPoint origin;
    const bool axisBody = anchor.body && point && QORMfTopoServices::GetAxisSystemOrigin(anchor.body, origin) == 1;
    if (anchor.body && anchor.cell)
      if (const std::optional<Evaluation> evaluation = EvaluateCell(anchor)) {
        found = *evaluation;
        result = S_OK;
      }
    if (axisBody) found.point = origin;
  }
  if (result != S_OK) return result;
  if (noDirection && found.isVertex) *noDirection = 1;
  Write(context_ * found.point, point);
  // A direction the selection leaves undetermined is not made up: asked for, it fails.
  if (direction) {
    if (!found.hasDirection) return E_FAIL;
    Write(Normalized(context_ * found.direction), direction);
  }
  Write(QORMathVector(0, 0, 0), third);
  return S_OK;
}

HRESULT QORMfGeomIndicatorDescription::GuardedCompute(double point[3], double direction[3], double third[3],
                                                      int* noDirection) {
  try {
    return Compute(point, direction, third, noDirection);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return E_FAIL;
  }
}

HRESULT QORMfGeomIndicatorDescription::GetDirection(double direction[3]) {
  return GuardedCompute(nullptr, direction, nullptr, nullptr);
}

HRESULT QORMfGeomIndicatorDescription::GetPoint(double point[3]) {
  return GuardedCompute(point, nullptr, nullptr, nullptr);
}

HRESULT QORMfGeomIndicatorDescription::GetThirdVector(double vector[3]) {
  return GuardedCompute(nullptr, nullptr, vector, nullptr);
}

HRESULT QORMfGeomIndicatorDescription::GetRealDirection(double direction[3]) {
  int noDirection = 0;
  const HRESULT result = GuardedCompute(nullptr, direction, nullptr, &noDirection);
  return noDirection ? E_FAIL : result;
}

HRESULT QORMfGeomIndicatorDescription::SetContext(const QORBaseUnknown_var& context) {
  context_ = QORMathTransformation();
  if (!context) return S_OK;
  return AbsolutePositionOf(context, context_);
}

HRESULT QORMfGeomIndicatorDescription::GetLabel(QORUnicodeString& label) {
  label = QORUnicodeString();
  const QORBaseUnknown_var element(Identity());
  if (const auto brep = As<QORIMfBRep>(element)) {
    QORISpecObject_var master;
    brep->GetMasterSupport(master);
    if (master)
      label = QORKivaServicesLive::GetCorrectName(master, QORUnicodeString(), 0, QORKivaServicesLive::ShownName) +
              QORUnicodeString(L"\\");
  }
  if (const auto alias = As<QORIAlias>(element))
    label = label + alias->GetAlias();
  else if (const auto feature = As<QORISpecObject>(element))
    label = feature->GetDisplayName();
  if (label.IsEmpty()) label = QORUnicodeString(L"QORMfGeomIndicatorDescription");
  return S_OK;
}
