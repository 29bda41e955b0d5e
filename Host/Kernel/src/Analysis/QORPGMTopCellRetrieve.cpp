// Retrieval of the cells of a body that lie on a given geometry.

#include "Host/Kernel/QORPGMTopCellRetrieve.h"

#include <algorithm>
#include <vector>

#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"

// Finds the cells that carry a given geometry object and the live bodies that contain them. It
// gathers the carriers from the factory's registry, then pairs them with the bodies in the order
// of their tags. The two lists run in parallel, so a body with two such cells appears twice, and
// the count returned is of pairs.
int QORPGMTopCellRetrieve::GetCellFromGeometry(QORGeoFactory* factory, const QORGeometry* geometry,
                                               QORListPtrQORBody& bodies, QORListPtrQORCell& cells) {
  return QORKernelGuard([&]() -> int {
    bodies.RemoveAll();
    cells.RemoveAll();
    if (!factory || !geometry) return 0;
    std::vector<QORCell*> carriers;
    factory->registry_->cells.ForEach([&](const TopoDS_Shape&, QORCell* cell) {
      // The match is by identity: a separate geometry object of equal shape does not count.
      if (QORKernelAccess::DataOf(cell).geometry.Get() == geometry) carriers.push_back(cell);
    });
    if (carriers.empty()) return 0;
    std::vector<QORBody*> live;
    for (const auto& [tag, object] : factory->registry_->byTag)
      if (auto* body = dynamic_cast<QORBody*>(object)) live.push_back(body);
    // Sorting by tag gives the pairs an order that does not depend on how the registry stores its
    // objects.
    std::sort(live.begin(), live.end(),
              [](QORBody* a, QORBody* b) { return a->GetPersistentTag() < b->GetPersistentTag(); });
    for (QORBody* body : live)
      for (QORCell* cell : carriers)
        if (body->ContainsCell(cell)) {
          bodies.Append(body);
          cells.Append(cell);
        }
    return bodies.Size();
  });
}
