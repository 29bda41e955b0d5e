// The build of a generic feature: the operation engine named in its log, checked as known, builds it.

#include "Kivaform/MF0STARTUP/QOREZvrGenericFeatureBuild.h"

#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QOREZvrGenericFeatureBuild).Kind(5).Component("Kivaform").Extends("GenericFeature").Answers<QORIBuild>();

namespace {

namespace Keys = QORZviLogProtocolKeys;

bool IsKnownEngine(const QORUnicodeString& name) {
  return name == QORUnicodeString(L"QORZvrScriptingOperationEngine") ||
         name == QORUnicodeString(L"QORZvrNativeOperationEngine");
}

}  // namespace

HRESULT QOREZvrGenericFeatureBuild::Build() {
  constexpr QORTrail trail{"QOREZvrGenericFeatureBuild::Build"};
  QORUnicodeString name;
  if (FAILED(_GetOperationEngineName(name))) return trail.Fail(1000);
  if (!IsKnownEngine(name)) return S_OK;
  const QORIZviOperationEngine_var engine = _GetOperationEngine(name);
  if (!engine) return trail.Fail(2000);
  const auto log = As<QORIZviLog>(this);
  QORIZviLogTransaction_var transaction;
  if (!log || FAILED(log->CreateLogTransaction(transaction)) || !transaction) return trail.Fail(3000);
  // On failure the transaction ends with its last reference, at the end of the build.
  if (FAILED(engine->UpdateLog(transaction))) return trail.Fail(4000);
  if (FAILED(transaction->EndTransaction())) return trail.Fail(5000);
  return S_OK;
}

QORIZviOperationEngine_var QOREZvrGenericFeatureBuild::_GetOperationEngine(const QORUnicodeString& name) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureBuild::_GetOperationEngine"};
  void* made = nullptr;
  if (FAILED(QORInstantiateComponent(name.ToString().Str().c_str(), QORIZviOperationEngine::IID(), &made))) {
    trail.Leave(1000);
    return {};
  }
  return QORIZviOperationEngine_var::Adopt(static_cast<QORIZviOperationEngine*>(made));
}

HRESULT QOREZvrGenericFeatureBuild::_GetOperationEngineName(QORUnicodeString& name) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureBuild::_GetOperationEngineName"};
  const auto log = As<QORIZviLog>(this);
  if (!log) return trail.Fail(1000);
  QORIZviLog_var engineLog;
  if (FAILED(log->GetChildLog(Keys::GFLog::_OperationEngine, 1, engineLog)) || !engineLog) return trail.Fail(2000);
  std::unique_ptr<QORZviLogValue> value;  // deleted in every case
  if (FAILED(engineLog->ReadLogValue(value)) || !value) return trail.Fail(3000);
  QORString text;
  if (FAILED(value->GetString(Keys::Litteral::_Value, text))) return trail.Fail(4000);
  name = QORUnicodeString(text);
  return S_OK;
}
