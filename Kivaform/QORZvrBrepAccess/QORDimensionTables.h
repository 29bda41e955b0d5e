#pragma once
// The tables that choose, by element type and dimension, what a cell access answers about the cells and
// accesses around it.

#include <cstddef>

#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Kivaform/QORZvrBrepAccess/QORCellDimension.h"

/// One table per question, each row an element type and what each asked dimension, vertex to volume, gives;
/// the code that answers the question reads its row and carries out the recipe it names.
namespace QORDimensionTables {

/// An own dimension a row holds for whatever the access's own dimension is.
inline constexpr int kAnyDimension = -1;

/// Whether a dimension is one the tables have a column for.
constexpr bool IsTabled(int dimension) {
  return dimension >= QORCellDimension::Vertex && dimension <= QORCellDimension::Volume;
}

/// Whether a row holds for accesses with a topology node, without one, or both.
enum class NodeUse { With, Without, Either };

/// One row of a dimension table: an element type (a domain's rows also by its own dimension) and what
/// each asked dimension, vertex to volume, gives.
template <typename Recipe>
struct DimensionRow {
  QORMfBRepAccessElementType element;
  NodeUse node;
  int ownDimension;  // kAnyDimension: a row for every own dimension
  Recipe byDimension[4];
};

/// The recipe a dimension table gives an access of that element type and own dimension, with or without
/// a topology node, asked for a dimension; elements and dimensions the table lacks give none.
template <typename Recipe, std::size_t N>
constexpr Recipe RecipeOf(const DimensionRow<Recipe> (&table)[N], QORMfBRepAccessElementType element, bool withNode,
                          int ownDimension, int dimension) {
  if (!IsTabled(dimension)) return Recipe::Empty;
  for (const DimensionRow<Recipe>& row : table) {
    const bool nodeHolds = row.node == NodeUse::Either || (row.node == NodeUse::With) == withNode;
    if (row.element == element && nodeHolds && (row.ownDimension == kAnyDimension || row.ownDimension == ownDimension))
      return row.byDimension[dimension];
  }
  return Recipe::Empty;
}

/// How the cells of one dimension are reached from an access's own cells: as they are, down the boundary
/// once, twice or three times, up to the cells they bound, through the faces around an edge or a vertex,
/// among the cells of the domain, or down from the cells one dimension above.
enum class CellRecipe { Empty, Own, Down, Down2, Down3, Up, FacesToEdge, FacesToVertex, OfDomain, DownFromAbove };

/// The cells of each dimension, for an access with a topology node and for one without.
namespace Cells {
using enum CellRecipe;
using enum NodeUse;
inline constexpr DimensionRow<CellRecipe> kRows[] = {
    {MfRSurElement, With, kAnyDimension, {Down2, Down, Own, Empty}},
    {MfBorderREdgeElement, With, kAnyDimension, {Down, Own, Up, Empty}},
    {MfBorderFVertexElement, With, kAnyDimension, {Own, Up, Empty, Empty}},
    {MfWireREdgeElement, With, kAnyDimension, {Empty, Own, Empty, Empty}},
    {MfVolumeElement, Either, kAnyDimension, {Down3, Down2, Down, Own}},
    {MfDomainElement, With, QORCellDimension::Edge, {OfDomain, Own, Empty, Empty}},
    {MfDomainElement, With, QORCellDimension::Face, {DownFromAbove, OfDomain, Own, Empty}},
    {MfDomainElement, With, QORCellDimension::Volume, {DownFromAbove, DownFromAbove, OfDomain, Own}},
    {MfREdgeElement, Without, kAnyDimension, {Down, Own, FacesToEdge, Empty}},
    {MfFVertexElement, Without, kAnyDimension, {Own, Up, FacesToVertex, Empty}},
    {MfWireFVertexElement, Without, kAnyDimension, {Own, Up, Empty, Empty}},
};
}  // namespace Cells

/// How the accesses of one dimension are made: from the cells of that dimension as an element type, from
/// the naming nodes, the access's own accesses, or the access itself.
enum class BRepRecipe { Empty, AsVertex, AsEdge, AsPlainEdge, AsFace, AsWireEdge, Nodes, DefaultNodes, Own, Itself };

/// The accesses of each dimension, for an access with a topology node and for one without.
namespace BReps {
using enum BRepRecipe;
using enum NodeUse;
inline constexpr DimensionRow<BRepRecipe> kRows[] = {
    {MfRSurElement, Either, kAnyDimension, {AsVertex, AsEdge, Nodes, Empty}},
    {MfREdgeElement, Without, kAnyDimension, {AsVertex, Own, Nodes, Empty}},
    {MfFVertexElement, Without, kAnyDimension, {Own, AsPlainEdge, DefaultNodes, Empty}},
    {MfBorderREdgeElement, Either, kAnyDimension, {AsVertex, Nodes, AsFace, Empty}},
    {MfBorderFVertexElement, Either, kAnyDimension, {Itself, AsWireEdge, Empty, Empty}},
    {MfWireREdgeElement, With, kAnyDimension, {AsVertex, Nodes, Empty, Empty}},
    {MfWireFVertexElement, With, kAnyDimension, {DefaultNodes, AsWireEdge, Empty, Empty}},
    {MfWireFVertexElement, Without, kAnyDimension, {Own, AsWireEdge, Empty, Empty}},
    {MfDomainElement, With, QORCellDimension::Edge, {AsVertex, Nodes, Empty, Empty}},
    {MfDomainElement, With, QORCellDimension::Face, {AsVertex, AsEdge, Nodes, Empty}},
    {MfDomainElement, With, QORCellDimension::Volume, {AsVertex, AsEdge, AsFace, Nodes}},
};
}  // namespace BReps

}  // namespace QORDimensionTables
