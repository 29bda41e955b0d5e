#pragma once
// The feature type of a copy without link, chosen from its computed body and geometry.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"

class QORZvrImportCreationServices {
 public:
  QORZvrImportCreationServices() = delete;

  /// A new, empty feature in the part's container that fits the body and its geometry; null when none.
  static QORISpecObject_var CreateFeature(const QORIContainer_var& container, const QORBody_var& body,
                                          const QORBaseUnknown_var& geometry);
};
