// The base of data extensions that take part in the removal of a feature.

#include "Host/Features/QORSpecLifeCycleObjectExt.h"

#include "Host/Features/QORSpecObjectExt.h"

QOR_REGISTER(QORSpecLifeCycleObjectExt).Kind(2);

void QORSpecLifeCycleObjectExt::remove(int mode) {
  // The feature's own object carries the modeler's removal; calling it by name skips the extensions bound
  // over it, this one among them.
  if (auto* feature = dynamic_cast<QORSpecObjectExt*>(Identity())) feature->QORSpecObjectExt::remove(mode);
}
