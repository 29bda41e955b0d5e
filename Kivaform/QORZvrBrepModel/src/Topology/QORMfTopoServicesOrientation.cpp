// Orientations of cells and results, sharpness of edges, tangency propagation and the projection of a point on
// a face.

#include <cmath>
#include <limits>

#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORProjectionOperator.h"
#include "Host/Kernel/QORPropagationOperator.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

// The functions below repeat one text for all their failures; the number passed with it tells
// which step stopped.
constexpr const char* kDomainOrientationText = "QORMfTopoServices::GetCellDomainOrientation erreur, sortie 0";
constexpr const char* kSharpnessText = "QORMfTopoServices::GetSharpness erreur, sortie MfUnknownSharpness";
constexpr const char* kPropagationText = "QORMfTopoServices::GetTangencyPropagateCells erreur, sortie null";
constexpr const char* kProjectionText = "QORMfTopoServices::GetFaceProjection erreur, sortie 0";
/// Below this cosine of the angle between them, two orientation vectors are taken as orthogonal: their
/// scalar product tells no sense.
constexpr double kOrthogonalCosine = 1e-6;
/// The report type of the nodes that an ungroup follows to compare two results.
constexpr int kCoveringReport = 2;

using QORMfFamilyErrors::FlushFamilyError;

// Callers must expect an empty handle, for a null node as well as for a node without a cell, and
// test it before asking for a dimension.
QORCell_var CellOfNode(QORBrpObject* node) { return node ? As<QORCell>(node->GetAssociatedObject(1)) : QORCell_var(); }

/// The orientation vector of a cell of a result, signed by the cell's sense in its domain of the result.
bool SignedVector(const QORCell_var& cell, const QORISpecObject_var& feature, QORMathVector& vector) {
  QORMathPoint point;
  // The body is left empty because only the vector is wanted here: a body would change nothing but
  // the point, which is dropped.
  if (!QORMfTopoServices::GetCellVectorOrientation(cell, QORBody_var(), point, vector)) return false;
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var result = element ? element->GetBodyResult() : QORBody_var();
  if (!result) return false;
  QORDomain_var domain;
  const int orientation = QORMfTopoServices::GetCellDomainOrientation(cell, result, domain);
  if (orientation == 0) return false;
  // The vector already carries the cell's sense on its geometry, and this adds the sense in the
  // domain. A face with -1 for both ends up with the surface's own normal, since -1 * -1 = 1.
  vector = static_cast<double>(orientation) * vector;
  return true;
}

/// The last node of the first scope, of the body's low dimension, that the second scope ungroups; its cell
/// and the cell of the last ungrouped node of that dimension. False when no node is ungrouped.
bool FindComparedCells(QORBrpScope* first, QORBrpScope* second, short dimension, QORCell_var& firstCell,
                       QORCell_var& secondCell) {
  const QORListPtrQORBrpObject nodes = first->GetNodes();
  QORListPtrQORBrpObject ungrouped;
  // The scan runs backwards and stops at the first node that ungroups to something, so the node
  // retained is the last one that has a counterpart in the second scope.
  for (int index = nodes.Size(); index >= 1 && ungrouped.IsEmpty(); --index) {
    const QORCell_var cell = CellOfNode(nodes[index]);
    if (!cell || cell->GetDimension() != dimension) continue;
    QORMfGNServices::UnGroup(nodes[index], second, kCoveringReport, ungrouped);
    if (!ungrouped.IsEmpty()) firstCell = cell;
  }
  if (ungrouped.IsEmpty()) return false;
  // The second cell can stay empty when no ungrouped node has the right dimension. The function
  // still returns true then, and IsSameOrientation has to test both cells.
  for (int index = ungrouped.Size(); index >= 1 && !secondCell; --index) {
    const QORCell_var cell = CellOfNode(ungrouped[index]);
    if (cell && cell->GetDimension() == dimension) secondCell = cell;
  }
  return true;
}

template <class Cell>
QORList<Cell*> CellsAs(const QORListValQORBaseUnknown_var& cells) {
  QORList<Cell*> typed;
  for (const QORBaseUnknown_var& cell : cells) typed.Append(dynamic_cast<Cell*>(cell.Get()));
  return typed;
}

int PropagateEdges(QORGeoFactory* factory, const QORBody_var& body, const QORListValQORBaseUnknown_var& cells,
                   QORListValQORBaseUnknown_var& propagated, QORSoftwareConfiguration* configuration) {
  try {
    // Declared before the operator, this object is destroyed after it, so the data behind
    // topData.Get() lasts through Run and the reading of the result.
    const QORMfScopedTopData topData(configuration);
    const auto propagation =
        QORPGMCreatePropagationEdge(factory, topData.Get(), body.Get(), CellsAs<QOREdge>(cells), 1);
    propagation->Run();
    const QORListPtrQORCell edges = propagation->GetResult();
    // The edges are appended to what the caller's list already holds, while PropagateFaces
    // replaces the list. The returned count covers only the edges the operator gave.
    for (QORCell* edge : edges) propagated.Append(QORBaseUnknown_var(edge));
    return edges.Size();
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    QORSysBftier(7664, kPropagationText, 0);
    return 0;
  }
}

int PropagateFaces(QORGeoFactory* factory, const QORBody_var& body, const QORListValQORBaseUnknown_var& cells,
                   QORListValQORBaseUnknown_var& propagated, QORSoftwareConfiguration* configuration) {
  try {
    const QORMfScopedTopData topData(configuration);
    const auto propagation = QORPGMCreatePropagationFace(factory, topData.Get(), body.Get(), CellsAs<QORFace>(cells));
    propagation->Run();
    // The operator gives the faces it started from first; only those it reached are added to them.
    const QORListPtrQORCell faces = propagation->GetResult();
    // The list is assigned only after the operator has run, so an error during Run leaves the
    // caller's list as it was.
    propagated = cells;
    int reached = 0;
    for (QORCell* face : faces) {
      const QORBaseUnknown_var handle(face);
      if (cells.Locate(handle)) continue;
      propagated.Append(handle);
      ++reached;
    }
    // With 3 starting faces and an operator result of those 3 plus 2 others, Locate skips the
    // first 3 and the answer is 3 + 2 = 5, the size of the propagated list.
    return cells.Size() + reached;
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    QORSysBftier(7674, kPropagationText, 0);
    return 0;
  }
}

}  // namespace

int QORMfTopoServices::GetCellDomainOrientation(const QORCell_var& cell, const QORBody_var& body,
                                                QORDomain_var& domain) {
  // The domain is emptied first and set only just before a successful return, so a filled domain
  // goes with a non-zero orientation and no early exit leaves an old one behind.
  domain = {};
  if (!cell) {
    QORSysBftier(5270, kDomainOrientationText, 0);
    return 0;
  }
  if (!body) {
    QORSysBftier(5271, kDomainOrientationText, 0);
    return 0;
  }
  try {
    if (!body->ContainsCell(cell.Get())) {
      QORSysBftier(5273, kDomainOrientationText, 0);
      return 0;
    }
    const short dimension = cell->GetDimension();
    // Only edges and faces are given a sense in a domain. Other cells get 0 without a message, as
    // this is not an error.
    if (dimension != QORCellDimension::Edge && dimension != QORCellDimension::Face) return 0;
    const auto domains = body->GetCellDomains(cell.Get());
    // A cell met in several domains, or several times, has no single sense to report, so the
    // answer is 0.
    if (domains.Size() != 1) return 0;
    // The narrowing to a signed 16-bit value restores the sign if the sense is held unsigned:
    // 65535 becomes -1.
    const int orientation = static_cast<std::int16_t>(domains[1].second);
    // Neither 0 nor 2 tells a sense. Folding both into 0 lets callers multiply by the result or
    // test it against 0 alone.
    if (orientation == 0 || orientation == 2) return 0;
    domain = QORDomain_var(domains[1].first);
    return orientation;
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    QORSysBftier(5275, kDomainOrientationText, 0);
    return 0;
  }
}

// Returns 1 only when the vector was set. The point is written for any non-null cell, even when
// the answer is 0; a cell whose geometry is neither a surface nor a curve gets (0, 0, 0), unless
// the body is an axis system.
int QORMfTopoServices::GetCellVectorOrientation(const QORCell_var& cell, const QORBody_var& body, QORMathPoint& point,
                                                QORMathVector& vector) {
  if (!cell) {
    QORSysBftier(5300, "QORMfTopoServices::GetCellVectorOrientation erreur, sortie 0", 0);
    return 0;
  }
  int given = 0;
  QORMathPoint evaluated(0, 0, 0);
  const QORGeometry_var geometry = cell->GetGeometry();
  if (auto* surface = dynamic_cast<QORSurface*>(geometry.Get())) {
    auto* face = dynamic_cast<QORFace*>(cell.Get());
    const int orientation = face ? face->GetOrientationToSurface() : 0;
    double u = 0, v = 0;
    // The normal is taken at the middle of the face's parameter limits. On a curved surface it is
    // therefore the normal at that one point, not one valid for the whole face.
    if (face) face->GetParamLimits().GetMiddle(u, v);
    evaluated = surface->Eval(u, v);
    const QORMathVector normal = surface->EvalNormal(u, v).Vector();
    if (orientation == 1 || orientation == -1) {
      vector = static_cast<double>(orientation) * normal;
      given = 1;
    }
  } else if (auto* curve = dynamic_cast<QORCurve*>(geometry.Get())) {
    auto* edge = dynamic_cast<QOREdge*>(cell.Get());
    const int orientation = edge ? edge->GetOrientationToCurve() : 0;
    double start = 0, end = 0;
    if (edge) edge->GetParams(start, end);
    QORMathVector derivative;
    // Parameters 2 and 6 give an evaluation at 4. The derivative is not normalised, so its length
    // depends on the curve's parametrisation and only its direction should be relied on.
    curve->EvalUpToFirstDerivative(0.5 * start + 0.5 * end, evaluated, derivative);
    if (orientation == 1 || orientation == -1) {
      vector = static_cast<double>(orientation) * derivative;
      given = 1;
    }
  }
  QORMathPoint origin;
  // For an axis system the origin replaces the evaluated point, but the vector keeps coming from
  // the cell. If the origin cannot be obtained, the evaluated point stands.
  point = body && IsAxisSystem(body) && GetAxisSystemOrigin(body, origin) ? origin : evaluated;
  return given;
}

HRESULT QORMfTopoServices::GetOrientation(const QORBaseUnknown_var& object, const QORBaseUnknown_var& body,
                                          int& orientation) {
  orientation = 0;
  // Only faces are accepted; for any other object the orientation stays 0 and the call fails.
  if (!dynamic_cast<QORFace*>(object.Get())) return E_FAIL;
  orientation = QORZvlGNServices::GetFaceOrientation(object, QORBody_var(dynamic_cast<QORBody*>(body.Get())));
  return S_OK;
}

// An edge is represented by its line's direction and a face by its normal, so an edge and a face
// match when the edge is perpendicular to the face. GetEdgeLine and GetPlane fall back on default
// values, so the answer has meaning only for straight edges and planar faces.
unsigned char QORMfTopoServices::IsSameDirection(QORCell_var first, QORCell_var second) {
  const auto directionOf = [](const QORCell_var& cell, QORMathVector& direction) {
    if (auto* edge = dynamic_cast<QOREdge*>(cell.Get())) {
      direction = GetEdgeLine(QOREdge_var(edge)).GetDirection().Vector();
      return true;
    }
    if (auto* face = dynamic_cast<QORFace*>(cell.Get())) {
      direction = GetPlane(QORFace_var(face)).GetNormal().Vector();
      return true;
    }
    return false;
  };
  QORMathVector firstDirection, secondDirection;
  if (!directionOf(first, firstDirection) || !directionOf(second, secondDirection)) return 0;
  return firstDirection.IsParallel(secondDirection) ? 1 : 0;
}

// The result and the orientation are read together. S_OK comes with 1 or -1. S_FALSE comes with 0
// when no node could be ungrouped, and with 2 when the two cells cannot be compared in sense.
// E_FAIL leaves 0.
HRESULT QORMfTopoServices::IsSameOrientation(const QORISpecObject_var& first, const QORISpecObject_var& second,
                                             int& orientation) {
  orientation = 0;
  const auto firstElement = As<QORIGeometricalElement>(first);
  const auto secondElement = As<QORIGeometricalElement>(second);
  if (!firstElement || !secondElement) return E_FAIL;
  QORBrpScope* firstScope = firstElement->GetScope();
  QORBrpScope* secondScope = secondElement->GetScope();
  if (!firstScope || !secondScope || firstScope->GetNodes().IsEmpty()) return E_FAIL;
  const QORBody_var body = QORMfBRepUtils::GetBody(first);
  if (!body || IsAxisSystem(body)) return E_FAIL;
  const short dimension = GetLowDimension(body);
  if (dimension == -1) return E_FAIL;

  QORCell_var firstCell, secondCell;
  if (!FindComparedCells(firstScope, secondScope, dimension, firstCell, secondCell)) return S_FALSE;
  if (!firstCell || !secondCell) return E_FAIL;
  QORGeometry_var fond;
  // Senses are compared only between cells that share the same underlying geometry; otherwise the
  // sign of the product below would say nothing about the two results.
  if (!QORZvlGNServices::WithSameFond(firstCell, secondCell, fond)) {
    orientation = 2;
    return S_FALSE;
  }
  QORMathVector firstVector, secondVector;
  if (!SignedVector(firstCell, first, firstVector) || !SignedVector(secondCell, second, secondVector)) return E_FAIL;
  // The sign of the scalar product tells the sense; vectors that are not normalised make its size meaningless,
  // so nearly orthogonal ones are judged against their norms.
  const double product = firstVector * secondVector;
  // For norms 2 and 5 the threshold is 1e-6 * 2 * 5 = 1e-5. Vectors (0, 0, 2) and (0, 0, -5) give
  // -10, well beyond it, hence -1. The comparison includes equality so that a null vector, with
  // product and threshold both 0, also counts as undecided.
  if (std::fabs(product) <= kOrthogonalCosine * firstVector.Norm() * secondVector.Norm()) {
    orientation = 2;
    return S_FALSE;
  }
  orientation = product > 0 ? 1 : -1;
  return S_OK;
}

QORMfSharpnessType QORMfTopoServices::GetSharpness(const QOREdge_var& edge, const QORBody_var& body) {
  if (!edge) {
    QORSysBftier(5250, kSharpnessText, 0);
    return MfUndeterminedSharpness;
  }
  if (!body) {
    QORSysBftier(5251, kSharpnessText, 0);
    return MfUndeterminedSharpness;
  }
  try {
    const QORListValQORBaseUnknown_var faces = GetBoundedCells(edge, body);
    // An edge on the border of an open shell bounds a single face, and sharpness needs two.
    if (faces.Size() < 2) {
      QORSysBftier(5253, kSharpnessText, 0);
      return MfUndeterminedSharpness;
    }
    const QORFace_var firstFace(dynamic_cast<QORFace*>(faces[1].Get()));
    // The first face is paired with each of the others until one pair gives an answer. With three
    // faces the pairs tried are 1-2 and 1-3, never 2-3.
    for (int index = 2; index <= faces.Size(); ++index) {
      const QORMfSharpnessType sharpness =
          GetSharpness(edge, firstFace, QORFace_var(dynamic_cast<QORFace*>(faces[index].Get())));
      // This relies on the order of the enumeration: the determined values must stay below
      // MfUndeterminedSharpness.
      if (sharpness < MfUndeterminedSharpness) return sharpness;
    }
    return MfUndeterminedSharpness;
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    QORSysBftier(5255, kSharpnessText, 0);
    return MfUndeterminedSharpness;
  }
}

int QORMfTopoServices::GetTangencyPropagateCells(const QORBody_var& body, const QORListValQORBaseUnknown_var& cells,
                                                 QORListValQORBaseUnknown_var& propagated,
                                                 QORSoftwareConfiguration* configuration) {
  // The body is used without a test, so it must not be null.
  QORGeoFactory* factory = body->GetFactory();
  if (!factory) {
    QORSysBftier(7654, kPropagationText, 0);
    return 0;
  }
  if (cells.IsEmpty()) {
    propagated = cells;
    return 0;
  }
  const auto* first = CellOf(cells[1]);
  // The first cell decides for the whole list, which should therefore hold cells of one dimension.
  // An entry that is not a cell counts as -1 and takes the default case, where the list comes back
  // unchanged with its size.
  switch (first ? first->GetDimension() : -1) {
    case QORCellDimension::Edge:
      return PropagateEdges(factory, body, cells, propagated, configuration);
    case QORCellDimension::Face:
      return PropagateFaces(factory, body, cells, propagated, configuration);
    default:
      propagated = cells;
      return cells.Size();
  }
}

int QORMfTopoServices::GetFaceProjection(const QORFace_var& face, const QORPoint_var& point, const QORBody_var& body,
                                         const QORGeoFactory_var& factory, QORMathDirection& normal,
                                         QORMathVector& firstDerivative, QORMathVector& secondDerivative) {
  // The first missing input in this order gives the number: without a face and a point, 5340 is
  // reported and 5342 is not.
  const int missing = !face ? 5340 : !body ? 5341 : !point ? 5342 : !factory ? 5343 : 0;
  if (missing) {
    QORSysBftier(missing, kProjectionText, 0);
    return 0;
  }
  int answer = 0;
  try {
    const QORSurface_var surface = face->GetSurface();
    if (!surface) return 0;
    QORSoftwareConfiguration_var configuration;
    if (FAILED(QORMfAlgoConfigServices::CreateCurrentConfiguration(configuration)) || !configuration) {
      QORSysBftier(5345, kProjectionText, 0);
      return 0;
    }
    // The point is projected on the face's surface, not on its bounded area, so the foot found can
    // lie outside the face.
    const auto projection = QORPGMCreateProjection(factory.Get(), configuration.Get(), point.Get(), surface.Get());
    configuration = nullptr;
    if (!projection) return 0;
    projection->Run();
    const QORMathPoint target = point->GetMathPoint();
    // Any foot, however far, is nearer than none.
    double best = std::numeric_limits<double>::infinity();
    for (int position = 1; position <= projection->GetNbSolutions(); ++position) {
      double u = 0, v = 0;
      QORMathPoint foot;
      projection->GetSolution(position, u, v, foot);
      const double distance = (foot - target).SquareNorm();
      // Squared distances rank the feet as distances would, without a root. Equality is skipped,
      // so the earliest of equal feet wins: with 9, 4 and 4 the second solution is kept.
      if (distance >= best) continue;
      best = distance;
      QORMathPoint evaluated;
      surface->EvalFirstDerivatives(u, v, evaluated, firstDerivative, secondDerivative);
      normal = surface->EvalNormal(u, v);
      // The answer is the orientation of the face in the body and stays 0 when there is no
      // solution. The normal and the derivatives are then untouched, so the caller must test the
      // answer before reading them.
      answer = QORZvlGNServices::GetFaceOrientation(face, body);
    }
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    QORSysBftier(5347, kProjectionText, 0);
    // An error in the middle of the loop can come after outputs were written for an earlier
    // solution; the 0 tells the caller to disregard them.
    return 0;
  }
  return answer;
}
