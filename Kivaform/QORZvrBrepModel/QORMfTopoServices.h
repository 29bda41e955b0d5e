#pragma once
// Topological questions on cells of a body.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"

/// Static services that tell what a cell is in a body.
class QORMfTopoServices {
 public:
  QORMfTopoServices() = delete;

  /// 1 when the cell is a wire vertex of the body, else 0.
  static int IsAWireVertex(const QORCell_var& cell, const QORBody_var& body);
  /// The body's persistent tag; 0 for a null body.
  static std::uint32_t GetTag(const QORBody_var& body);
};
