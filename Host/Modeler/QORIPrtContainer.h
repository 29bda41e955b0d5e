#pragma once
// The feature container of a part document, as the modeler and its public callers see it.

#include "Host/Features/QORISpecObject.h"

class QORIPrtContainer : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtContainer);

 public:
  /// The part feature of the container; empty when it has none yet.
  virtual QORISpecObject_var GetPart() = 0;
};
using QORIPrtContainer_var = QORHandle<QORIPrtContainer>;

class QORIZviPrtContainer : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPrtContainer);
};
using QORIZviPrtContainer_var = QORHandle<QORIZviPrtContainer>;
