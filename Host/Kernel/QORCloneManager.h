#pragma once
// Copies bodies and bare geometry into a target factory, each object once: every copy is a new object
// (new cells, new curves and surfaces), and ReadImage gives the copy of each object added, or of any
// cell of a body added. The transformation manager (QORTransfoManager) moves the copies as well.
//
// Levels: 100 copies everything, surfaces included; 1 copies bodies and the cells given with them; the
// transformation manager takes 10, 50 or 90, which all move alike.

#include <map>
#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Math/QORMathTransformation.h"

class QORCloneManager {
 public:
  QORCloneManager(QORGeoFactory* target, int level);
  virtual ~QORCloneManager();
  QORCloneManager(const QORCloneManager&) = delete;
  QORCloneManager& operator=(const QORCloneManager&) = delete;

  /// Adds an object to copy: a body, a point, a curve or a surface.
  void Add(QORGeometry* object);
  /// Copies what was added; each object once, however often it was added.
  void Run();
  /// The copy of an added object, or of a cell of an added body; null for anything else.
  QORGeometry_var ReadImage(const QORGeometry* object) const;
  /// Reports, for each added body, the copy of each of its cells as an order of `type` (21 by default,
  /// or 23) from the cell to its copy, and the body itself from the body to its copy.
  void WriteJournal(QORRZLJournalList* journal, int type = QORRZLCreation) const;
  int GetLevel() const { return level_; }

 protected:
  QORCloneManager(QORGeoFactory* target, int level, const QORMathTransformation& transformation);

 private:
  QORGeoFactory_var target_;
  int level_;
  QORMathTransformation transformation_;
  std::vector<QORGeometry_var> objects_;
  std::map<const QORGeometry*, QORGeometry_var> images_;
  std::vector<std::pair<QORBody*, std::vector<std::pair<QORCell*, QORCell*>>>> bodies_;
};
