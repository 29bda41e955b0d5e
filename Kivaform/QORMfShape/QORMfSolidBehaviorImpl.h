#pragma once
// The behaviour in space of a solid: a solid is in a solid environment exactly when it is not a shape, and
// a shape when it holds the reroute's synchronisation clone or its father says so.

#include "Kivaform/QORMfShape/QORMf3DBehaviorImpl.h"

/// Classifies a solid; the more specific answers for late type "Solid".
class QORMfSolidBehaviorImpl : public QORMf3DBehaviorImpl {
  QOR_CLASS(QORMfSolidBehaviorImpl);

 public:
  HRESULT IsASolid() override;
  HRESULT IsAShape() override;
  HRESULT IsADatum() override;
};
