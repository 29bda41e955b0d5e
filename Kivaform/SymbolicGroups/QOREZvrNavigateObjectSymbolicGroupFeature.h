#pragma once
// The specification tree under a group or a set: its child groups, shown by their alias.
//
// An extension of the late type "SymbolicGroupFeature".

#include "Host/Features/QORINavigateObject.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrNavigateObjectSymbolicGroupFeature : public QORINavigateObject {
  QOR_CLASS(QOREZvrNavigateObjectSymbolicGroupFeature);

 public:
  QORListValQORUnicodeString GetIdentificators() override;
  QORListValQORBaseUnknown_var GetChildren() override;
};
