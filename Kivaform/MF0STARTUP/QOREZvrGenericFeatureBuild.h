#pragma once
// The build of a generic feature: the operation engine named in the feature's log updates that log
// through a transaction on the feature. A name that is neither the native nor the scripting engine
// builds nothing.
//
// An extension of the late type "GenericFeature".

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Modeler/GenericFeatures/QORIZviOperationEngine.h"

class QOREZvrGenericFeatureBuild : public QORIBuild {
  QOR_CLASS(QOREZvrGenericFeatureBuild);

 public:
  HRESULT Build() override;

 private:
  /// The engine name kept in the feature's operation-engine log.
  HRESULT _GetOperationEngineName(QORUnicodeString& name);
  /// A new engine of that name; empty when none can be made.
  QORIZviOperationEngine_var _GetOperationEngine(const QORUnicodeString& name);
};
