#pragma once
// The triangles that show a kernel object: the faces of a body, or a face, cut into triangles that stay
// within a sag of the surface. Each triangle runs counter-clockwise seen from outside the material.

#include <cstdint>
#include <vector>

#include "Host/Kernel/QORGeometry.h"

struct QORTriangleMesh {
  /// x, y, z of each point, in mm.
  std::vector<float> points;
  /// Three point positions, from 0, per triangle.
  std::vector<std::uint32_t> triangles;

  std::size_t PointCount() const { return points.size() / 3; }
  std::size_t TriangleCount() const { return triangles.size() / 3; }
  bool IsEmpty() const { return triangles.empty(); }
};

/// The sag that tessellations are made with unless asked otherwise, in mm.
constexpr double QORDefaultTessellationSag = 0.1;

/// The triangles of the faces of a body or of one face; empty for any other object (points, curves,
/// wires, bodies without faces) and for a null one.
QORTriangleMesh QORTessellate(const QORGeometry* geometry, double sag = QORDefaultTessellationSag);
