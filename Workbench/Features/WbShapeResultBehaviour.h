#pragma once
// What the application's shape features tell the naming code of their results. A shape feature is the
// master of the result it gives out, and the naming code asks every master how its result behaves: the
// library's default answers hold for the workbench's shapes, whose result is their solid.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0GEOM/QORMfResultBehaviourAdapter.h"

namespace Workbench {

class WbShapeResultBehaviour : public QORMfResultBehaviourAdapter {
  QOR_CLASS(WbShapeResultBehaviour);
};

}  // namespace Workbench
