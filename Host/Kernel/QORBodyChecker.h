#pragma once
// The kernel's own check of a body's shape, as a model check reports it beside the naming.

#include "Host/Kernel/QORBody.h"

/// Counts what the kernel finds wrong in a body: its own measure of a sound shape, apart from the naming.
class QORBodyChecker {
 public:
  /// The faults that the kernel's checker finds in the body's shape: each fault of a cell or a domain on its
  /// own, and each it has in a cell or domain that holds it (a vertex off each edge it ends, a shell whose
  /// faces do not hold together). 0 for a sound body. A kernel failure on the way is a host error.
  static int CountAnomalies(const QORBody& body);
};
