#pragma once
// The tables that choose, by element type and dimension, what an access answers about the cells and accesses
// around it, which access a cell or a domain decodes to, and which registered accesses a reuse search tries.

#include <cstddef>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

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

/// The kinds of access a cell of a dimension takes by its place in its body, wire, border or plain, with
/// the tests of that place.
struct CellKinds {
  int dimension;
  QORMfBRepAccessElementType wire;
  QORMfBRepAccessElementType border;
  QORMfBRepAccessElementType plain;
  int (*isWire)(const QORCell_var& cell, const QORBody_var& body);
  int (*isBorder)(const QORCell_var& cell, const QORBody_var& body);
};

/// Only vertices and edges have a place in their body; faces and volumes have none.
inline constexpr CellKinds kCellKinds[] = {
    {QORCellDimension::Vertex, MfWireFVertexElement, MfBorderFVertexElement, MfFVertexElement,
     &QORMfTopoServices::IsAWireVertex, &QORMfTopoServices::IsABorderVertex},
    {QORCellDimension::Edge, MfWireREdgeElement, MfBorderREdgeElement, MfREdgeElement, &QORMfTopoServices::IsAWireEdge,
     &QORMfTopoServices::IsABorderEdge},
};

/// The kinds of a cell of that dimension; null for the dimensions without a place in the body.
constexpr const CellKinds* CellKindsOf(int dimension) {
  for (const CellKinds& kinds : kCellKinds)
    if (kinds.dimension == dimension) return &kinds;
  return nullptr;
}

/// What a decode row asks of the topology: nothing, to be a cell, or to be a domain.
enum class TopologyUse { AnyTopology, Cell, Domain };

/// Whether a topology that is a cell, a domain or neither is one a row asks for.
constexpr bool TopologyHolds(TopologyUse use, bool cell, bool domain) {
  return use == TopologyUse::AnyTopology || (use == TopologyUse::Cell ? cell : domain);
}

/// What a decode row asks of the element type the caller gave: nothing, a characteristic sub-element, or
/// the axis where the switch of axes on edges is on.
enum class AskedUse { AnyType, Characteristic, AxisOnEdge };

/// The element type a decode step builds: none, the step's own, the characteristic the caller asked, or the
/// wire kind of the topology's dimension when the cell is a wire element of the scope's body and the step's
/// own otherwise.
enum class BuiltType { None, Fixed, Asked, WireOrFixed };

/// The select type a decode step builds with: relimited, or the caller's.
enum class SelectUse { Relimited, Caller };

/// One build of a decoder.
struct DecodeStep {
  BuiltType built;
  QORMfBRepAccessElementType element;
  SelectUse select;
};

inline constexpr DecodeStep kNoStep{BuiltType::None, MfUndeterminedElement, SelectUse::Relimited};

constexpr DecodeStep Relimited(QORMfBRepAccessElementType element) {
  return {BuiltType::Fixed, element, SelectUse::Relimited};
}
constexpr DecodeStep AsCaller(QORMfBRepAccessElementType element) {
  return {BuiltType::Fixed, element, SelectUse::Caller};
}
constexpr DecodeStep WireOrRelimited(QORMfBRepAccessElementType element) {
  return {BuiltType::WireOrFixed, element, SelectUse::Relimited};
}
constexpr DecodeStep WireOrAsCaller(QORMfBRepAccessElementType element) {
  return {BuiltType::WireOrFixed, element, SelectUse::Caller};
}
inline constexpr DecodeStep kAskedRelimited{BuiltType::Asked, MfUndeterminedElement, SelectUse::Relimited};

/// One row of a decode table: its key (a decode type, or the dimension of the domain a cell is seen in;
/// kAnyDimension for every one), the topology's dimension, what the row asks of the topology and of the
/// element type given, the access it builds first and the one it builds when the first gives none.
struct DecodeRow {
  int key;
  int dimension;
  TopologyUse topology;
  AskedUse asked;
  DecodeStep first;
  DecodeStep otherwise = kNoStep;
};

/// The first row of a decode table for that key and dimension whose asks hold; null when none does, and
/// the decoder answers none.
template <std::size_t N, typename Holds>
constexpr const DecodeRow* DecodeRowOf(const DecodeRow (&table)[N], int key, int dimension, Holds&& holds) {
  for (const DecodeRow& row : table)
    if ((row.key == kAnyDimension || row.key == key) && row.dimension == dimension && holds(row)) return &row;
  return nullptr;
}

/// The access a topology decodes to, by decode type and dimension.
namespace Decodes {
using enum TopologyUse;
using enum AskedUse;
using QORCellDimension::Edge, QORCellDimension::Face, QORCellDimension::Vertex, QORCellDimension::Volume;
inline constexpr DecodeRow kRows[] = {
    {MfDecodeDefault, Vertex, AnyTopology, AnyType, Relimited(MfBorderFVertexElement),
     WireOrAsCaller(MfFVertexElement)},
    {MfDecodeDefault, Edge, Cell, AxisOnEdge, Relimited(MfAxisElement)},
    {MfDecodeDefault, Edge, Cell, AnyType, WireOrRelimited(MfBorderREdgeElement), AsCaller(MfREdgeElement)},
    {MfDecodeDefault, Edge, Domain, AnyType, Relimited(MfDomainElement)},
    {MfDecodeDefault, Face, AnyTopology, Characteristic, kAskedRelimited},
    {MfDecodeDefault, Face, Cell, AnyType, Relimited(MfRSurElement)},
    {MfDecodeDefault, Face, Domain, AnyType, Relimited(MfDomainElement)},
    {MfDecodeDefault, Volume, Cell, AnyType, Relimited(MfVolumeElement)},
    {MfDecodeDefault, Volume, Domain, AnyType, Relimited(MfDomainElement)},
    {MfDecodeBorderOrWire, Vertex, AnyTopology, AnyType, Relimited(MfBorderFVertexElement),
     AsCaller(MfWireFVertexElement)},
    {MfDecodeBorderOrWire, Edge, AnyTopology, AnyType, Relimited(MfWireREdgeElement)},
    {MfDecodeBorderOrPlain, Vertex, AnyTopology, AnyType, AsCaller(MfFVertexElement)},
    {MfDecodeBorderOrPlain, Edge, AnyTopology, AnyType, Relimited(MfBorderREdgeElement), AsCaller(MfREdgeElement)},
    {MfDecodeBorderOrPlain, Face, AnyTopology, Characteristic, kAskedRelimited},
    {MfDecodeBorderOrPlain, Face, AnyTopology, AnyType, Relimited(MfRSurElement)},
    {MfDecodePlain, Vertex, AnyTopology, AnyType, AsCaller(MfFVertexElement)},
    {MfDecodePlain, Edge, AnyTopology, AnyType, AsCaller(MfREdgeElement)},
    {MfDecodePlain, Face, AnyTopology, Characteristic, kAskedRelimited},
    {MfDecodePlain, Face, AnyTopology, AnyType, Relimited(MfRSurElement)},
};
}  // namespace Decodes

/// The access a cell seen in a domain decodes to, by the domain's dimension and the cell's.
namespace DecodesInDomain {
using enum TopologyUse;
using enum AskedUse;
using QORCellDimension::Edge, QORCellDimension::Face, QORCellDimension::Vertex, QORCellDimension::Volume;
inline constexpr DecodeRow kRows[] = {
    {Edge, Vertex, AnyTopology, AnyType, Relimited(MfBorderFVertexElement)},
    {Face, Vertex, AnyTopology, AnyType, AsCaller(MfFVertexElement)},
    {Volume, Vertex, AnyTopology, AnyType, AsCaller(MfFVertexElement)},
    {Edge, Edge, AnyTopology, AnyType, Relimited(MfWireREdgeElement)},
    {Face, Edge, AnyTopology, AnyType, Relimited(MfBorderREdgeElement), AsCaller(MfREdgeElement)},
    {Volume, Edge, AnyTopology, AnyType, AsCaller(MfREdgeElement)},
    // A face takes no account of the domain.
    {kAnyDimension, Face, AnyTopology, Characteristic, kAskedRelimited},
    {kAnyDimension, Face, AnyTopology, AnyType, Relimited(MfRSurElement)},
};
}  // namespace DecodesInDomain

/// The kinds of registered access a reuse search tries, in order, for a topology of a dimension that is a
/// cell or a domain; the list ends at the first undetermined kind.
struct ReuseRow {
  int dimension;
  TopologyUse topology;
  QORMfBRepAccessElementType kinds[3];
};

namespace Reuses {
using enum TopologyUse;
using QORCellDimension::Edge, QORCellDimension::Face, QORCellDimension::Vertex, QORCellDimension::Volume;
inline constexpr QORMfBRepAccessElementType kEnd = MfUndeterminedElement;
inline constexpr ReuseRow kRows[] = {
    {Vertex, AnyTopology, {MfBorderFVertexElement, MfWireFVertexElement, MfFVertexElement}},
    {Edge, Cell, {MfWireREdgeElement, MfBorderREdgeElement, MfREdgeElement}},
    {Edge, Domain, {MfDomainElement, kEnd, kEnd}},
    {Face, Cell, {MfRSurElement, kEnd, kEnd}},
    {Face, Domain, {MfDomainElement, kEnd, kEnd}},
    {Volume, Cell, {MfVolumeElement, kEnd, kEnd}},
    {Volume, Domain, {MfDomainElement, kEnd, kEnd}},
};
}  // namespace Reuses

/// How a volume gives the accesses of one dimension: from its cells of that dimension as the step's element
/// type, the same for faces only when the volume is named by a domain (its naming nodes' accesses otherwise),
/// or its own accesses in its own scope.
enum class VolumeRecipe { Empty, CellsAs, FacesWhenNamed, OwnInOwnScope };

struct VolumeStep {
  VolumeRecipe recipe;
  QORMfBRepAccessElementType element;
};

/// The accesses of each dimension of a volume, vertex to volume.
inline constexpr VolumeStep kVolumeSteps[4] = {
    {VolumeRecipe::CellsAs, MfFVertexElement},
    {VolumeRecipe::CellsAs, MfREdgeElement},
    {VolumeRecipe::FacesWhenNamed, MfRSurElement},
    {VolumeRecipe::OwnInOwnScope, MfUndeterminedElement},
};

/// Whether the resolution of a selector of that dimension gives orientations and domains with its cells:
/// only edges and faces are oriented.
constexpr bool ResolvesWithOrientations(int dimension) {
  return dimension == QORCellDimension::Edge || dimension == QORCellDimension::Face;
}

}  // namespace QORDimensionTables
