#pragma once
// The containers that go with a feature container: its specification, result and geometry containers.

#include "Host/Runtime/QORList.h"

class QORITriContRelatives : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITriContRelatives);

 public:
  /// The related containers, in order; the second is the geometry factory.
  virtual QORListValQORBaseUnknown_var GetRelatedContainers() = 0;
};
using QORITriContRelatives_var = QORHandle<QORITriContRelatives>;
