#pragma once
// The shape features of a body as another body sees them: the boolean operation that consumes it.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfShape/QORIMfShapeAccess.h"

class QORMfShapeAccessImpl : public QORIMfShapeAccess {
  QOR_CLASS(QORMfShapeAccessImpl);

 public:
  HRESULT GetShapeFeatures(QORListValQORISpecObject_var& features) override;
};
