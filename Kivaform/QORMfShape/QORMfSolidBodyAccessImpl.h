#pragma once
// The body of a solid, found from the feature the solid stands for.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfShape/QORIMfSolidBodyAccess.h"

class QORMfSolidBodyAccessImpl : public QORIMfSolidBodyAccess {
  QOR_CLASS(QORMfSolidBodyAccessImpl);

 public:
  HRESULT GetSolidBody(QORISpecObject_var& body) override;
};
