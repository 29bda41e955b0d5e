#pragma once
// The membership of the features of a user-defined feature, on the user-feature type.

#include "Host/Product/QORIUserFeatureSpec.h"
#include "Host/Runtime/QORMetaClass.h"

class QORUserFeatureSpecExt : public QORIUserFeatureSpec {
  QOR_CLASS(QORUserFeatureSpecExt);

 public:
  HRESULT IsAMember(const QORISpecObject_var& feature, int& member) override;
};
