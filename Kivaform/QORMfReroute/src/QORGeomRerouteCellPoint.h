#pragma once
// The representative point and direction of a lost edge or face: where the geometric searches measure
// from. Each answers 0 or the code of its failing step.

#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"

namespace QORGeomRerouteCellPoint {
/// The step code of a face that has no surface to evaluate.
constexpr int kNoSurface = 9014;

/// The middle of the edge's parameter range, with the edge's tangent there.
int OfEdge(QOREdge* edge, QORMathPoint& point, QORMathDirection& direction);
/// A point inside the face, with its normal there. A host error on the way to the inner parameter falls back
/// to the face's own centre.
int OfFace(QORFace* face, QORMathPoint& point, QORMathDirection& direction);
}  // namespace QORGeomRerouteCellPoint
