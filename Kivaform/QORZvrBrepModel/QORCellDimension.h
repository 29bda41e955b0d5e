#pragma once
// The dimensions of topological cells, as cells, bodies, accesses and B-rep features give them.

/// The dimension of a cell, and of what an access or a B-rep feature designates.
namespace QORCellDimension {
/// No dimension: what a query answers before it has found one, or for what is no topology.
inline constexpr int None = -1;
inline constexpr int Vertex = 0;
inline constexpr int Edge = 1;
inline constexpr int Face = 2;
inline constexpr int Volume = 3;
}  // namespace QORCellDimension
