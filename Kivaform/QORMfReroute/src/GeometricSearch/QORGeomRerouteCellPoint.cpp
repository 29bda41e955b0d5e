// The representative point of a lost edge or face.

#include "Kivaform/QORMfReroute/src/QORGeomRerouteCellPoint.h"

#include "Host/Kernel/QORPGMKQTools.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteCandidates.h"

namespace QORGeomRerouteCellPoint {

namespace {

/// A parameter inside the face, found on a temporary shell that holds it alone; 0 or the failing step.
int InnerParameter(QORFace* face, QORSurParam& parameter) {
  QORGeoFactory* factory = face->GetFactory();
  if (!factory) return 9017;
  QORTopData topData;
  const auto operation = QORPGMCreateTopCreateDomains(factory, &topData, QORListPtrQORCell{face});
  if (!operation) return 9006;
  operation->Run();
  const QORBody_var body = operation->GetResult();
  if (!body) return 9006;
  const QORGeomRerouteCandidates::Temporary removal(factory, body.Get());
  const QORDomain* shell = body->GetDomain(1);
  if (!shell) return 9007;
  QORFace* inside = nullptr;
  QORPGMKQTools::EstimateCenterParamOnShell(shell, inside, parameter);
  return inside ? 0 : 9013;
}

}  // namespace

/// The point of a face at a parameter inside it, with its normal there. A host error on the way to the
/// parameter falls back to the face's own centre.
int OfFace(QORFace* face, QORMathPoint& point, QORMathDirection& direction) {
  QORSurParam parameter;
  bool inside = true;
  try {
    if (const int step = InnerParameter(face, parameter)) return step;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    inside = false;
  }
  const QORSurface_var surface = face->GetSurface();
  if (!surface) return kNoSurface;
  if (inside) {
    point = surface->Eval(parameter.u, parameter.v);
  } else {
    point = face->EstimateCenter();
    face->EstimateCenterParam(parameter.u, parameter.v);
  }
  direction = face->EvalNormal(parameter.u, parameter.v);
  return 0;
}

/// The point of an edge: the middle of its parameter range, with the edge's tangent there.
int OfEdge(QOREdge* edge, QORMathPoint& point, QORMathDirection& direction) {
  double start = 0, end = 0;
  edge->GetParams(start, end);
  const double middle = start + 0.5 * (end - start);
  if (!edge->GetGeometry()) return 9003;
  const QORCurve_var curve = edge->GetCurve();
  if (!curve) return 9004;
  point = curve->Eval(middle);
  direction = QORMathDirection(edge->EvalTangent(middle));
  return 0;
}

}  // namespace QORGeomRerouteCellPoint
