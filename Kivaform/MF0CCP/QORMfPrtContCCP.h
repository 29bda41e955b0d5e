#pragma once
// The part container's paste management: the tool and the place in it that a pasted or new feature goes
// to.
//
// An extension of the late type "QORPrtCont".

#include "Host/Modeler/QORIPrtContCCPManagement.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPrtContCCP : public QORIPrtContCCPManagement {
  QOR_CLASS(QORMfPrtContCCP);

 public:
  QORISpecObject_var AddFeatureInTool(const QORISpecObject_var& feature) override;
};
