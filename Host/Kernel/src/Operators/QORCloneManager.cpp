// The clone manager: copies bodies and bare geometry into a target factory once each, and records the copies in a
// journal.

#include "Host/Kernel/QORCloneManager.h"

#include <algorithm>

#include "Host/Kernel/src/QORKernelCopy.h"
#include "Host/Kernel/src/QORKernelGuard.h"

// Gathers objects through Add, copies them into the target factory in Run, then answers from what
// Run recorded. A body is copied whole and its cells are recorded with it, while other geometry is
// copied by itself. The map images_ serves ReadImage, and the cell pairs in bodies_ serve
// WriteJournal, so both have nothing to give before Run.
QORCloneManager::QORCloneManager(QORGeoFactory* target, int level) : QORCloneManager(target, level, {}) {}

QORCloneManager::QORCloneManager(QORGeoFactory* target, int level, const QORMathTransformation& transformation)
    : target_(target), level_(level), transformation_(transformation) {
  if (!target) QORThrowNullHandle("QORGeoFactory");
}

QORCloneManager::~QORCloneManager() = default;

void QORCloneManager::Add(QORGeometry* object) {
  if (!object) return;
  for (const auto& held : objects_)
    if (held.Get() == object) return;
  objects_.emplace_back(object);
}

void QORCloneManager::Run() {
  QORKernelGuard([&] {
    for (const auto& object : objects_) {
      // An object that already has an image is passed over, so a second Run copies only what still
      // lacks one, and a cell added after its body keeps the image made with the body.
      if (images_.count(object.Get())) continue;
      if (auto* body = dynamic_cast<QORBody*>(object.Get())) {
        QORBodyCopy copy = QORCopyBody(target_.Get(), body, transformation_);
        std::vector<std::pair<QORCell*, QORCell*>> cells;
        for (QORCell* cell : body->GetAllCells()) {
          auto image = copy.images.find(cell);
          if (image == copy.images.end()) continue;
          images_[cell] = QORGeometry_var(image->second);
          cells.emplace_back(cell, image->second);
        }
        images_[body] = copy.body;
        bodies_.emplace_back(body, std::move(cells));
      } else if (QORGeometry_var image = QORCopyGeometry(target_.Get(), object.Get(), transformation_)) {
        // Geometry that QORCopyGeometry cannot copy gets no entry, so ReadImage answers an empty
        // handle for it.
        images_[object.Get()] = image;
      }
    }
  });
}

QORGeometry_var QORCloneManager::ReadImage(const QORGeometry* object) const {
  auto found = images_.find(object);
  return found == images_.end() ? QORGeometry_var() : found->second;
}

void QORCloneManager::WriteJournal(QORRZLJournalList* journal, int type) const {
  if (!journal) return;
  // Only cells copied with a body are reported; bare geometry never enters bodies_.
  for (const auto& [body, cells] : bodies_)
    for (const auto& [cell, image] : cells) {
      QORListPtrQORGeometry from, to;
      from.Append(cell);
      to.Append(image);
      journal->Report(type, from, to);
    }
}
