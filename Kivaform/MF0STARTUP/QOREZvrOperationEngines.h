#pragma once
// The two operation engines of generic features: the native one and the scripting one. Each only names
// the virtual machine that runs the operation; the engine logic is the host's. Engines are made by their
// engine names, "QORZvrNativeOperationEngine" and "QORZvrScriptingOperationEngine".

#include "Host/Modeler/GenericFeatures/QORIZviOperationEngine.h"
#include "Host/Runtime/QORICreateInstance.h"

class QOREZvrNativeOperationEngine : public QORZviOperationEngineZVAdapter {
  QOR_CLASS(QOREZvrNativeOperationEngine);

 public:
  HRESULT GetInputDescriptionCharacteristics(const QORIZviLogElement_var& operationAccess,
                                             QORIInputDescription::FeatureType& type, QORString& mainInputKey) override;
  /// "QORZvrNativeVirtualMachine".
  HRESULT GetVirtualMachineName(QORUnicodeString& name) override;
};

class QOREZvrScriptingOperationEngine : public QORZviOperationEngineZVAdapter {
  QOR_CLASS(QOREZvrScriptingOperationEngine);

 public:
  HRESULT GetInputDescriptionCharacteristics(const QORIZviLogElement_var& operationAccess,
                                             QORIInputDescription::FeatureType& type, QORString& mainInputKey) override;
  /// "QORZvrV8VirtualMachine".
  HRESULT GetVirtualMachineName(QORUnicodeString& name) override;
};

/// Makes a native engine, under the engine name.
class QOREZvrCreateNativeOperationEngine : public QORICreateInstance {
  QOR_CLASS(QOREZvrCreateNativeOperationEngine);

 public:
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override;
};

/// Makes a scripting engine, under the engine name.
class QOREZvrCreateScriptingOperationEngine : public QORICreateInstance {
  QOR_CLASS(QOREZvrCreateScriptingOperationEngine);

 public:
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override;
};
