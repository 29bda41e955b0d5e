#pragma once
// Answers for the part what commands and other libraries ask of it most, from the part's attributes; for
// now, the features it keeps registered for its update.
//
// A data extension of the late type "MechanicalPart".

#include "Host/Modeler/QORIZviPartUpdateRegister.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPartManage : public QORIZviPartUpdateRegister {
  QOR_CLASS(QORMfPartManage);

 public:
  HRESULT Register(const QORBaseUnknown_var& feature) override;
  HRESULT IsRegistered(const QORBaseUnknown_var& feature, bool& registered) override;
};
