// The operation-engine branch of a generic feature's log: reading and writing the name of its engine.

#include "Kivaform/MF0STARTUP/QORZvrOperationEngineLog.h"

#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QORZvrOperationEngineLog).Base("QORZvrGenericFeatureLogAdapter").Answers<QORIZviLog>();

namespace Keys = QORZviLogProtocolKeys;

QORZvrOperationEngineLog::QORZvrOperationEngineLog(QORIZviLog* root, QORIZviLog* parent)
    : QORZvrGenericFeatureLogAdapter(root, parent, Keys::GFLog::_OperationEngine) {}

HRESULT QORZvrOperationEngineLog::ReadLogValue(std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrOperationEngineLog::ReadLogValue"};
  const auto access = Parent() ? As<QORIZviGenericFeatureAccess>(Parent()) : QORIZviGenericFeatureAccess_var();
  if (!access) return trail.Fail(100);
  if (FAILED(access->GetOperationEngine(name_))) return trail.Fail(200);
  QORZvrLogValueFactory* factory = nullptr;
  if (FAILED(_GetLogValueFactory(factory)) || !factory) return trail.Fail(300);
  if (FAILED(factory->CreateLogLitteral(name_, value)) || !value) return trail.Fail(400);
  return S_OK;
}

HRESULT QORZvrOperationEngineLog::WriteLogValue(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrOperationEngineLog::WriteLogValue"};
  const auto access = Parent() ? As<QORIZviGenericFeatureAccess>(Parent()) : QORIZviGenericFeatureAccess_var();
  if (!access) return trail.Fail(100);
  QORString type;
  if (FAILED(value.GetType(type)) || type != Keys::LitteralString::_Type) return trail.Fail(300);
  QORString name;
  if (FAILED(value.GetString(Keys::Litteral::_Value, name)) || name.IsEmpty()) return trail.Fail(400);
  name_ = QORUnicodeString(name);
  if (FAILED(access->SetOperationEngine(name_))) return trail.Fail(600);
  return S_OK;
}
