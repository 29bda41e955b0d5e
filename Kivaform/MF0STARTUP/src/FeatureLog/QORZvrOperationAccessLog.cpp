// The operation-access branch of a generic feature's log: reading and writing the feature's operation access.

#include "Kivaform/MF0STARTUP/QORZvrOperationAccessLog.h"

#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QORZvrOperationAccessLog).Base("QORZvrSpecObjectLog").Answers<QORIZviLog>();

namespace Keys = QORZviLogProtocolKeys;

QORZvrOperationAccessLog::QORZvrOperationAccessLog(QORIZviLog* root, QORIZviLog* parent)
    : QORZvrSpecObjectLog(root, parent, Keys::GFLog::_OperationAccess) {}

HRESULT QORZvrOperationAccessLog::ReadLogValue(std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrOperationAccessLog::ReadLogValue"};
  const auto access = Parent() ? As<QORIZviGenericFeatureAccess>(Parent()) : QORIZviGenericFeatureAccess_var();
  if (!access) return trail.Fail(100);
  QORISpecObject_var operationAccess;
  if (FAILED(access->GetOperationAccess(operationAccess)) || !operationAccess) return trail.Fail(200);
  QORZvrLogValueFactory* factory = nullptr;
  if (FAILED(_GetLogValueFactory(factory)) || !factory) return trail.Fail(300);
  QORISpecObject_var bound;
  if (FAILED(SetSpecObject(operationAccess)) || FAILED(GetSpecObject(bound)) || !bound) return trail.Fail(400);
  if (FAILED(factory->CreateLogSpec(bound, value)) || !value) return trail.Fail(500);
  return S_OK;
}

HRESULT QORZvrOperationAccessLog::WriteLogValue(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrOperationAccessLog::WriteLogValue"};
  const auto access = Parent() ? As<QORIZviGenericFeatureAccess>(Parent()) : QORIZviGenericFeatureAccess_var();
  if (!access) return trail.Fail(100);
  QORString type;
  if (FAILED(value.GetType(type)) || type != Keys::Spec::_Type) return trail.Fail(200);
  QORBaseUnknown_var object;
  if (FAILED(value.GetModelObject(Keys::Spec::_Spec, object)) || !object) return trail.Fail(300);
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return trail.Fail(400);
  if (FAILED(SetSpecObject(feature))) return trail.Fail(500);
  if (FAILED(access->SetOperationAccess(feature))) return trail.Fail(600);
  return S_OK;
}
