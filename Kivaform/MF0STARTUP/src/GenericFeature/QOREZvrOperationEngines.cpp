// The native and scripting operation engines with their factories: each names its virtual machine and
// its input description characteristics.

#include "Kivaform/MF0STARTUP/QOREZvrOperationEngines.h"

#include "Host/Runtime/QORMetaClass.h"

namespace {
constexpr const char* kNativeEngine = "QORZvrNativeOperationEngine";
constexpr const char* kScriptingEngine = "QORZvrScriptingOperationEngine";
}  // namespace

QOR_DECLARE_LATE_TYPES(OperationEngines, {"QORZvrNativeOperationEngine", ""}, {"QORZvrScriptingOperationEngine", ""});

QOR_REGISTER(QOREZvrNativeOperationEngine)
    .Kind(1)
    .Base("QORZviOperationEngineZVAdapter")
    .LateType("QORNull")
    .Component("Kivaform")
    .Answers<QORIZviOperationEngine>();
QOR_REGISTER(QOREZvrScriptingOperationEngine)
    .Kind(1)
    .Base("QORZviOperationEngineZVAdapter")
    .LateType("QORNull")
    .Component("Kivaform")
    .Answers<QORIZviOperationEngine>();
QOR_REGISTER(QOREZvrCreateNativeOperationEngine)
    .Kind(3)
    .Component("Kivaform")
    .Extends(kNativeEngine)
    .Answers<QORICreateInstance>();
QOR_REGISTER(QOREZvrCreateScriptingOperationEngine)
    .Kind(3)
    .Component("Kivaform")
    .Extends(kScriptingEngine)
    .Answers<QORICreateInstance>();

HRESULT QOREZvrNativeOperationEngine::GetInputDescriptionCharacteristics(const QORIZviLogElement_var& operationAccess,
                                                                         QORIInputDescription::FeatureType& type,
                                                                         QORString& mainInputKey) {
  return QORZviOperationEngineZVAdapter::GetInputDescriptionCharacteristics(operationAccess, type, mainInputKey);
}

HRESULT QOREZvrNativeOperationEngine::GetVirtualMachineName(QORUnicodeString& name) {
  name = QORUnicodeString(L"QORZvrNativeVirtualMachine");
  return S_OK;
}

HRESULT QOREZvrScriptingOperationEngine::GetInputDescriptionCharacteristics(
    const QORIZviLogElement_var& operationAccess, QORIInputDescription::FeatureType& type, QORString& mainInputKey) {
  return QORZviOperationEngineZVAdapter::GetInputDescriptionCharacteristics(operationAccess, type, mainInputKey);
}

HRESULT QOREZvrScriptingOperationEngine::GetVirtualMachineName(QORUnicodeString& name) {
  name = QORUnicodeString(L"QORZvrV8VirtualMachine");
  return S_OK;
}

HRESULT QOREZvrCreateNativeOperationEngine::CreateInstance(QORHandle<QORBaseUnknown>& object) {
  object = QORHandle<QORBaseUnknown>(QORMake<QOREZvrNativeOperationEngine>().Get());
  return object ? S_OK : E_FAIL;
}

HRESULT QOREZvrCreateScriptingOperationEngine::CreateInstance(QORHandle<QORBaseUnknown>& object) {
  object = QORHandle<QORBaseUnknown>(QORMake<QOREZvrScriptingOperationEngine>().Get());
  return object ? S_OK : E_FAIL;
}
