// Estimates on the cells of a body: the centre of a cell and the sharpness of an edge between its faces.

#include "Host/Kernel/QORPGMTopTools.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// Half a degree: below it, two faces meet tangentially.
constexpr double kSharpnessTolerance = 0.0087266463;

}  // namespace

int QORMfTopoServices::EstimateCenter(const QORCell_var& cell, const QORBody_var& body, QORMathPoint& point) {
  if (!cell) return 0;
  if (body && IsAxisSystem(body)) {
    // An axis system is centred on its origin, the one vertex of its lowest dimension.
    if (const QORCell_var origin = GetUniqueCellLowDimBasicBody(body)) {
      point = origin->EstimateCenter();
      return 0;
    }
  }
  point = cell->EstimateCenter();
  return 0;
}

int QORMfTopoServices::GetSharpness(const QOREdge_var& edge, const QORBody_var& body) {
  constexpr int kSharp = 1, kSmooth = 0, kUndetermined = 2;
  if (!edge || !body) return kUndetermined;
  const QORListPtrQORFace faces = body->GetEdgeFaces(edge.Get());
  if (faces.Size() != 2) return kUndetermined;
  // A seam gives its face twice: the face goes on smoothly across it.
  if (faces[1] == faces[2]) return kSmooth;
  switch (QORPGMTopTools::GetSharpness(edge.Get(), faces[1], faces[2], kSharpnessTolerance, body.Get())) {
    case 1:
      return kSharp;
    case 2:
      return kSmooth;
    default:
      return kUndetermined;
  }
}
