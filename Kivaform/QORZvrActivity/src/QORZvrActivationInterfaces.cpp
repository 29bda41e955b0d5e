// The activation interfaces of shape features, 3D geometrical elements, solids and blocs.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORTrace.h"
#include "Kivaform/MF0GEOM/QORMfSolidGeom.h"
#include "Kivaform/QORZvrActivity/QORMfShapeProperties.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityCommon.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrActivity/QORZvrBlocMechProperties.h"
#include "Kivaform/QORZvrActivity/QORZvrSolidMechProperties.h"

// Connects four kinds of feature to the activity mechanism. Shape features and blocs keep their
// activity in a knowledge boolean: Switch writes it and then tells the notifier. Solids store
// nothing here and only put the next shape out of date, while plain 3D elements do nothing. The
// reactions of a shape feature go on to QORZvrActivityServices, which parks or restores its plugs.
QOR_REGISTER(QORZvrGeomElt3DMechProperties)
    .Kind(4)
    .Base("QORIMechanicalActivity")
    .Extends("GeometricalElement3D")
    .Answers<QORIMechanicalActivity>();
QOR_REGISTER(QORMfShapeProperties)
    .Kind(3)
    .Base("QORZvrGeomElt3DMechProperties")
    .Extends(MfShapeFeature)
    .Answers<QORIMechanicalActivity>()
    .AnswersWhen<QORIMechanicalProperties>(QORMfShapePropertiesMfPropertiesPreCond);
QOR_REGISTER(QORZvrSolidMechProperties)
    .Kind(4)
    .Base("QORZvrGeomElt3DMechProperties")
    .Extends(MfSolidGeom)
    .Answers<QORIMechanicalActivity>();
QOR_REGISTER(QORZvrBlocMechProperties)
    .Kind(2)
    .Base("QORIMechanicalProperties")
    .Extends(MfBloc)
    .Answers<QORIMechanicalProperties>();

namespace {

QORTrace MfShapeTrace("QORZvrActivation", "QORMfShape trace", 0, "STDERR", 1024);

/// The name the bloc's activity parameter is made with.
constexpr const wchar_t* kBlocActivity = L"Activity";

// Gives an empty handle when the key is null, the attribute has no value or the linked object is
// no knowledge parameter. The access itself must not be null.
QORIKnqParm_var BlocParameter(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  if (!key || !access->TestAttributeValue(key)) return {};
  const QORISpecAttribute_var attribute = access->GetAttribute(key);
  return attribute ? As<QORIKnqParm>(attribute->GetObject(0)) : QORIKnqParm_var();
}

}  // namespace

extern "C" int QORMfShapePropertiesMfPropertiesPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (iid != QORIMechanicalProperties::IID()) return 0;
  if (!object) return 1;
  // Only the answer 1 withholds the interface; every other result of the slave test offers it.
  return QORMfSolidGeom::IsFeatureSlave(As<QORISpecObject>(QORBaseUnknown_var(object))) == 1 ? 0 : 1;
}

HRESULT QORZvrGeomElt3DMechProperties::ReactWhenActivated() { return S_OK; }
HRESULT QORZvrGeomElt3DMechProperties::ReactWhenInActivated() { return S_OK; }

HRESULT QORMfShapeProperties::ReactWhenActivated() {
  return QORZvrActivityServices::ReactWhenActivated(QORBaseUnknown_var(Identity()));
}

HRESULT QORMfShapeProperties::ReactWhenInActivated() {
  return QORZvrActivityServices::ReactWhenInActivated(QORBaseUnknown_var(Identity()));
}

// Reads the parameter alone, without the processed-feature list or the environment. During a
// switch it can therefore answer 1 where IsInactiveFeature answers 0. A feature without parameter
// counts as active.
int QORMfShapeProperties::IsInactive() {
  QORIKnqParm_var parameter;
  QORZvrActivityServices::GetParameter(As<QORISpecAttrAccess>(Identity()), parameter);
  return parameter && !QORZvrActivity::IsTrue(parameter) ? 1 : 0;
}

void QORMfShapeProperties::Activate() { Switch(true); }
void QORMfShapeProperties::InActivate() { Switch(false); }

void QORMfShapeProperties::Switch(bool active) {
  {
    // The inner block ends the mark before the notifier is called, so whoever reads the activity
    // from there gets the settled state.
    const QORZvrActivity::ProcessedScope processed(this);
    QORIKnqParm_var parameter;
    QORZvrActivityServices::GetParameter(As<QORISpecAttrAccess>(Identity()), parameter);
    // An equal value is not written again, which keeps a repeated Activate from valuating a
    // parameter that the feature may be subscribed to.
    if (parameter && QORZvrActivity::IsTrue(parameter) != active) parameter->ValuateBoolean(active);
  }
  int state = active ? 1 : 0;
  // A shape feature is expected to have a notifier: without one the handle throws.
  As<QORIZVNotifier>(this)->IChangeActivity(&state);
}

HRESULT QORZvrSolidMechProperties::ReactWhenActivated() { return OutdateNextShape(); }
HRESULT QORZvrSolidMechProperties::ReactWhenInActivated() { return OutdateNextShape(); }

// Serves both directions, since the next shape builds on a different input whether this solid
// comes or goes.
HRESULT QORZvrSolidMechProperties::OutdateNextShape() {
  const QORZvrActivity::ProcessedScope processed(this);
  // The last shape has no next one, and then nothing is put out of date.
  if (const auto next = As<QORIShapeFeatureBody>(this)->GetNextShape()) As<QORISpecObject>(next)->SetUpToDate(0);
  return S_OK;
}

int QORZvrBlocMechProperties::IsInactive() {
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (!access) return 0;
  const QORIKnqParm_var parameter = BlocParameter(access, QORKeySetKivo::GetKeyBlocActivity(access));
  return parameter && !QORZvrActivity::IsTrue(parameter) ? 1 : 0;
}

void QORZvrBlocMechProperties::Activate() { Switch(true); }
void QORZvrBlocMechProperties::InActivate() { Switch(false); }

// Unlike a shape feature, a bloc gets its parameter here on the first switch; IsInactive never
// makes one, and reads a bloc without it as active.
void QORZvrBlocMechProperties::Switch(bool active) {
  const auto feature = As<QORISpecObject>(Identity());
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (feature && access) {
    const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyBlocActivity(access);
    if (key && !access->TestAttributeValue(key))
      if (const auto factory = As<QORIKnqParmFactory>(feature->GetFeatContainer()))
        if (const QORIKnqParm_var made = factory->CreateBoolean(kBlocActivity, active)) {
          // The parameter is set under two keys, but BlocParameter finds it through the activity
          // key alone, so the second call is the one later reads depend on.
          access->SetSpecObject(QORKeySetKivo::GetKeyMechanicalFeature_FtrList(access), made.Get());
          access->SetSpecObject(key, made.Get());
        }
    // Reads the link again, so one statement serves both an existing parameter and one just made.
    if (const QORIKnqParm_var parameter = BlocParameter(access, key)) parameter->ValuateBoolean(active);
  }
  int state = active ? 1 : 0;
  As<QORIZVNotifier>(this)->IChangeActivity(&state);
}
