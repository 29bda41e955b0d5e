#pragma once
// An operation engine: what computes a generic feature from its construction log. Engines are made by
// name (the name a generic feature keeps in its log).

#include "Host/Modeler/QORIInputDescription.h"
#include "Host/Modeler/QORIZviLog.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIZviOperationEngine : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviOperationEngine);

 public:
  /// From the log of the operation access: the feature type of the generic feature, and the key under
  /// which its inputs log holds its main input.
  virtual HRESULT GetInputDescriptionCharacteristics(const QORIZviLogElement_var& operationAccess,
                                                     QORIInputDescription::FeatureType& type,
                                                     QORString& mainInputKey) = 0;
};
using QORIZviOperationEngine_var = QORHandle<QORIZviOperationEngine>;
