#pragma once
// The base of the data extensions that take part in the removal of a feature: they do their own work and
// then run this removal, which takes the feature out of its container as the feature modeler does.

#include "Host/Features/LifeCycleObject.h"
#include "Host/Runtime/QORMetaClass.h"

class QORSpecLifeCycleObjectExt : public LifeCycleObject {
  QOR_CLASS(QORSpecLifeCycleObjectExt);

 public:
  /// Removes the extended feature and its components from its container; nothing for an object that is no
  /// feature.
  void remove(int mode) override;
};
