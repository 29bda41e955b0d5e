#pragma once
// Gives the feature container of a part document the geometry and B-rep containers that complete it.
//
// An extension of the late type "QORPrtCont".

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrPrtCont/QORITriContAccess.h"

class QORPrtContAccess : public QORITriContAccess {
  QOR_CLASS(QORPrtContAccess);

 public:
  HRESULT GetTriConts(QORIContainer_var& specification, QORIContainer_var& geometry, QORIContainer_var& brep) override;
};
