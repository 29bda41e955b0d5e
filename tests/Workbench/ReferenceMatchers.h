#pragma once
// Matchers of what a reference resolves to, stated in geometry: the one face, edge or vertex through a
// point, or the B-rep update error of an element that is gone.

#include <gmock/gmock.h>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Workbench/Builder/Reference.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace Workbench {
/// A reference shows as its name and label in a failure.
inline void PrintTo(const Reference& reference, std::ostream* out) {
  *out << reference.Name() << " (" << reference.Label() << ")";
}
}  // namespace Workbench

namespace WorkbenchMatchers {

/// Whether the reference resolves to exactly one cell of the dimension, which passes through the point.
inline bool ResolvesThrough(const Workbench::Reference& reference, short dimension, const QORMathPoint& point,
                            ::testing::MatchResultListener* listener) {
  if (reference.Error()) {
    *listener << "carries the error \"" << reference.Error()->GetDiagnostic().ConvertToChar() << "\"";
    return false;
  }
  QORListValQORBaseUnknown_var cells;
  try {
    cells = reference.Cells();
  } catch (const QORThrown& thrown) {
    *listener << "does not resolve: " << thrown->GetMessageText().ConvertToChar();
    thrown.Flush();
    return false;
  }
  if (cells.Size() != 1) {
    *listener << "resolves to " << cells.Size() << " cells";
    return false;
  }
  const auto* cell = CellOf(cells[1]);
  if (!cell || cell->GetDimension() != dimension) {
    *listener << "resolves to a cell of dimension " << (cell ? cell->GetDimension() : -1);
    return false;
  }
  const QORMathPoint centre = cell->EstimateCenter();
  *listener << "resolves to a cell about (" << centre.GetX() << ", " << centre.GetY() << ", " << centre.GetZ() << ")";
  return Workbench::WbFeatureServices::IsOn(cell, point);
}

MATCHER_P2(ResolvesToCellThrough, dimension, point, "resolves to the one cell of its dimension through the point") {
  return ResolvesThrough(arg, dimension, point, result_listener);
}
inline auto IsFaceThrough(const QORMathPoint& point) { return ResolvesToCellThrough(short{2}, point); }
inline auto IsEdgeThrough(const QORMathPoint& point) { return ResolvesToCellThrough(short{1}, point); }
inline auto IsVertexAt(const QORMathPoint& point) { return ResolvesToCellThrough(short{0}, point); }
/// Whether the reference resolves to as many cells as there are points, one through each point.
inline bool GivesThrough(const Workbench::Reference& reference, std::initializer_list<QORMathPoint> points) {
  if (reference.Error()) return false;
  const QORListValQORBaseUnknown_var cells = reference.Cells();
  if (cells.Size() != static_cast<int>(points.size())) return false;
  for (const QORMathPoint& point : points) {
    int through = 0;
    for (const auto& cell : cells) through += Workbench::WbFeatureServices::IsOn(CellOf(cell), point) ? 1 : 0;
    if (through != 1) return false;
  }
  return true;
}
MATCHER(CarriesABRepUpdateError, "carries a B-rep update error") {
  const auto error = arg.Error();
  if (!error) *result_listener << "carries no update error";
  return error && error->IsAKindOf(QORMfErrBRepUpdate::InterfaceName());
}

}  // namespace WorkbenchMatchers
