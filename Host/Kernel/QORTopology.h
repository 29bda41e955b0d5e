#pragma once
// The topological objects of a body: cells (vertices, edges, faces, volumes) and domains (the connected
// parts of a body). Both are geometries with tags, shared between the bodies that hold them.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Host/Kernel/QORGeometry.h"

class QORTopologyData;

class QORTopology : public QORGeometry {
  QOR_CLASS(QORTopology);

 public:
  ~QORTopology() override;
  /// Cells and domains lie in blocks of their own, side by side in the order they are made (see QORTopology.cpp).
  static void* operator new(std::size_t size);
  static void operator delete(void* object, std::size_t size) noexcept;

  /// The kernel's own representation, for the kernel's sources.
  const QORTopologyData& Data() const { return *data_; }

 protected:
  friend class QORKernelAccess;
  QORTopology(QORGeoFactory* factory, std::unique_ptr<QORTopologyData> data, std::int32_t tag);
  std::unique_ptr<QORTopologyData> data_;

 private:
  // The last gathering of a body's or domain's cells that met this one (see QORKernelAccess.cpp): a walk marks
  // what it met rather than looking it up in a table of its own. It takes room the blocks would leave unused.
  mutable std::uint64_t mark_ = 0;
};
using QORTopology_var = QORHandle<QORTopology>;
using QORListPtrQORTopology = QORList<QORTopology*>;
using QORListValQORTopology_var = QORList<QORTopology_var>;
