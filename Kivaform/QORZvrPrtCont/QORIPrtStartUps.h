#pragma once
// The feature types of a part, as its feature container holds them: found by name, listed, and loaded in
// one go when a part document is set up.

#include <memory>

#include "Host/Features/QORISpecObject.h"

class QORIPrtStartUps : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtStartUps);

 public:
  /// The start-up of this name in the container; empty when it has none.
  virtual QORISpecObject_var GetStartUp(const QORUnicodeString& name) = 0;
  /// Every start-up present in the container, in the container's order.
  virtual std::unique_ptr<QORListValQORISpecObject_var> ListStartUps() = 0;
  /// Loads all mechanical start-ups into the container.
  virtual void CreateStartUps() = 0;
};
using QORIPrtStartUps_var = QORHandle<QORIPrtStartUps>;
