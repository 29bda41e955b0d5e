#pragma once
// The linear-body services that other applications reach through a services object made by late type
// ("QORZvrLinearBodyServicesObject"): whether a feature may be inserted into a shape body.

#include "Host/Modeler/Bodies/QORIZviUseLinearBodyServices.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORMetaClass.h"

/// Makes the services object.
class QOREZviUseLinearBodyServicesCreateInstance : public QORICreateInstance {
  QOR_CLASS(QOREZviUseLinearBodyServicesCreateInstance);

 public:
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override;
};

class QOREZviUseLinearBodyServices : public QORIZviUseLinearBodyServices {
  QOR_CLASS(QOREZviUseLinearBodyServices);

 public:
  /// The answer of the modeler's check of an insertion into a shape body, unchanged.
  HRESULT CheckInsertInShapeBody(const QORBaseUnknown_var& feature) override;
};
