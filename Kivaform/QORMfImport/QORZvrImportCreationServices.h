#pragma once
// The feature type of a copy without link, chosen from its computed body and geometry, and the naming of a
// copy of bare kernel geometry.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"

class QORZvrImportCreationServices {
 public:
  QORZvrImportCreationServices() = delete;

  /// A new, empty feature in the part's container that fits the body and its geometry; null when none.
  static QORISpecObject_var CreateFeature(const QORIContainer_var& container, const QORBody_var& body,
                                          const QORBaseUnknown_var& geometry);
  /// Gives the feature the scope of a body copied from bare kernel geometry: below a solid, each cell is
  /// keyed by its dimension ("0", "1", "2"), since the geometry names none of them; a solid's nodes have no
  /// keys. Nothing for a feature without scope access.
  static void NameGeometryCopy(const QORISpecObject_var& feature, QORBody_var body);
};
