#pragma once
// The new-part hook of the host: a part is created with three reference planes, features of the type
// "MechanicalRefPlane" held in the part's list of reference planes. Their geometry is that of the bodies that
// their naming scopes associate; a plane without such a body has none.

#include "Host/Modeler/Part/QORIZviNewPartApplication.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfNewPartApplication : public QORIZviNewPartApplication {
  QOR_CLASS(QORMfNewPartApplication);

 public:
  HRESULT InitNewPart() override;
};
