// The preconditions that tell the kind of result of a 3D geometrical element: of dimension 0 to 3, infinite, a
// point, a line or a plane.

#include "Kivaform/MF0GEOM/QORMf3DGeomEltDimResult.h"

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

// Ties each result interface to a precondition, so that an element answers it only while its
// current result qualifies. Each precondition first compares the requested interface with its own
// and refuses others with 0, before any geometry is examined. The dimension tests then question
// the object itself, while the infinite, point, line and plane tests work on its body result. The
// last three share a guard that turns modeler errors into a refusal.
QOR_REGISTER(QORMf3DGeomEltDimResult)
    .Kind(3)
    .Extends("GeometricalElement3D")
    .AnswersWhen<QORIMfZeroDimResult>(QORMf3DGeometricalElementZeroDimResultPreCond)
    .AnswersWhen<QORIMfMonoDimResult>(QORMf3DGeometricalElementMonoDimResultPreCond)
    .AnswersWhen<QORIMfBiDimResult>(QORMf3DGeometricalElementBiDimResultPreCond)
    .AnswersWhen<QORIMfTriDimResult>(QORMf3DGeometricalElementTriDimResultPreCond)
    .AnswersWhen<QORIMfInfiniteResult>(QORMf3DGeometricalElementInfiniteResultPreCond)
    .AnswersWhen<QORIMfPoint>(QORMf3DGeometricalElementPointPreCond)
    .AnswersWhen<QORIMfLine>(QORMf3DGeometricalElementLinePreCond)
    .AnswersWhen<QORIMfPlane>(QORMf3DGeometricalElementPlanePreCond);

namespace {

int DimensionTest(QORBaseUnknown* object, int dimension) {
  return QORMfTopoServices::IsAValidDimResult(QORBaseUnknown_var(object), dimension) ? 1 : 0;
}

// Gives an empty handle when the object is not a geometrical element, so callers need a single
// test to cover both that case and a missing body.
QORBody_var BodyResult(QORBaseUnknown* object) {
  const auto element = As<QORIGeometricalElement>(object);
  return element ? element->GetBodyResult() : QORBody_var();
}

/// A body test under a try frame: a caught error leaves the breadcrumb, is flushed and refuses.
template <class Test>
int GuardedBodyTest(QORBaseUnknown* object, int code, const char* text, Test&& test) {
  // Fetching the body is inside the frame as well, so an error raised while getting the result is
  // handled like one raised by the test.
  try {
    const QORBody_var body = BodyResult(object);
    // The body is checked first, so the test callables can use it without a check of their own.
    return body && test(body) ? 1 : 0;
  } catch (const QORThrown& thrown) {
    // Only QORMfError and its derived kinds count as a refusal. Other errors travel on to whoever
    // asked for the interface.
    if (!thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
    // The breadcrumb must come before the flush and the return, as the caller sees just 0 and
    // cannot tell an error from a plain no.
    QORSysBftier(code, text, 0);
    thrown.Flush();
    return 0;
  }
}

}  // namespace

// The four dimension preconditions differ in the interface and in the number passed on, 0 here up
// to 3 for QORIMfTriDimResult; the two must be kept in step.
int QORMf3DGeometricalElementZeroDimResultPreCond(QORBaseUnknown* object, const QORIID& iid) {
  return iid == QORIMfZeroDimResult::IID() ? DimensionTest(object, 0) : 0;
}

int QORMf3DGeometricalElementMonoDimResultPreCond(QORBaseUnknown* object, const QORIID& iid) {
  return iid == QORIMfMonoDimResult::IID() ? DimensionTest(object, 1) : 0;
}

int QORMf3DGeometricalElementBiDimResultPreCond(QORBaseUnknown* object, const QORIID& iid) {
  return iid == QORIMfBiDimResult::IID() ? DimensionTest(object, 2) : 0;
}

int QORMf3DGeometricalElementTriDimResultPreCond(QORBaseUnknown* object, const QORIID& iid) {
  return iid == QORIMfTriDimResult::IID() ? DimensionTest(object, 3) : 0;
}

// Runs without the guard, so an error thrown by the body query or by IsInfinite reaches the
// requester.
int QORMf3DGeometricalElementInfiniteResultPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (iid != QORIMfInfiniteResult::IID()) return 0;
  const QORBody_var body = BodyResult(object);
  return body && QORMfTopoServices::IsInfinite(body) ? 1 : 0;
}

int QORMf3DGeometricalElementPointPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (iid != QORIMfPoint::IID()) return 0;
  return GuardedBodyTest(object, 1914, "QORMf3DGeomEltDimResult voir QORMf3DGeometricalElementPointPreCond throw",
                         [](const QORBody_var& body) { return QORMfTopoServices::IsAPoint(body) != 0; });
}

int QORMf3DGeometricalElementLinePreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (iid != QORIMfLine::IID()) return 0;
  return GuardedBodyTest(object, 1939, "QORMf3DGeomEltDimResult voir QORMf3DGeometricalElementLinePreCond throw",
                         [](const QORBody_var& body) { return QORMfTopoServices::IsALine(body) != 0; });
}

int QORMf3DGeometricalElementPlanePreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (iid != QORIMfPlane::IID()) return 0;
  return GuardedBodyTest(object, 1870, "QORMf3DGeomEltDimResult voir QORMf3DGeometricalElementPlanePreCond throw",
                         [object](const QORBody_var& body) {
                           // A planar body is not enough: an object that answers QORIMfPlaneFilter
                           // is refused as a plane. The filter belongs to the object and not to
                           // the body, hence the capture.
                           return QORMfTopoServices::IsAPlane(body) != 0 && !As<QORIMfPlaneFilter>(object);
                         });
}
