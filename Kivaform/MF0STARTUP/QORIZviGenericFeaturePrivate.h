#pragma once
// What a generic feature's construction log and operation engine say of its inputs: its feature type (-1
// unset, 0 without an engine, else the engine's), its main input and the features it modifies.

#include "Host/Modeler/GenericFeatures/QORIZviOperationEngine.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIZviGenericFeaturePrivate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGenericFeaturePrivate);

 public:
  virtual HRESULT GetFeatureType(QORIInputDescription::FeatureType& type) = 0;
  /// S_OK and null for a feature without an engine.
  virtual HRESULT GetMainInput(QORBaseUnknown_var& input) = 0;
  /// Emptied first; S_OK and empty for a feature without an engine.
  virtual HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) = 0;
  /// The engine named in the feature's log; S_OK and null when it names none.
  virtual HRESULT _GetOperationEngine(QORIZviOperationEngine_var& engine) = 0;
};
using QORIZviGenericFeaturePrivate_var = QORHandle<QORIZviGenericFeaturePrivate>;
