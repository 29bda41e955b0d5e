// The activity of a generic feature: reading, activating and deactivating it through its "Activity"
// parameter, made when missing.

#include "Kivaform/MF0STARTUP/QORMfGenericFeatureActivation.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORModify.h"

QOR_REGISTER(QORMfGenericFeatureActivation).Kind(4).Extends("GenericFeature").Answers<QORIMechanicalProperties>();

namespace {

constexpr const char* kActivity = "Activity";

}  // namespace

int QORMfGenericFeatureActivation::IsInactive() {
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  const auto key = AttributeKeyOf(access, kActivity);
  if (!key) return 0;
  const auto parameter = As<QORIKnqParm>(access->GetExternalObject(key, 0));
  if (!parameter) return 0;
  return parameter->Value().AsBoolean() == false ? 1 : 0;
}

void QORMfGenericFeatureActivation::Activate() { WriteActivity(QORKnqValue::Boolean(true)); }

void QORMfGenericFeatureActivation::InActivate() { WriteActivity(QORKnqValue::Boolean(false)); }

void QORMfGenericFeatureActivation::WriteActivity(const QORKnqValue& value) {
  if (!ValuateOrCreateParameter(value)) return;
  QORBaseUnknown* feature = Identity();
  QORModify modification(feature, QORBaseUnknown::IID(), 1);
  if (const auto events = As<QORIModelEvents>(QORBaseUnknown_var(feature))) events->Dispatch(modification);
}

bool QORMfGenericFeatureActivation::ValuateOrCreateParameter(const QORKnqValue& value) {
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  const auto key = AttributeKeyOf(access, kActivity);
  if (!key) return true;
  if (const QORBaseUnknown_var held = access->GetExternalObject(key, 0)) {
    const auto parameter = As<QORIKnqParm>(held);
    if (!parameter) return false;
    parameter->Valuate(value);
    return true;
  }
  const auto feature = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  const auto factory = feature ? As<QORIKnqParmFactory>(feature->GetFeatContainer()) : QORIKnqParmFactory_var();
  if (!factory) return false;
  if (const auto parameter = factory->CreateBoolean(QORUnicodeString(kActivity), value.AsBoolean()))
    access->SetExternalObject(key, parameter.Get(), 0);
  return true;
}
