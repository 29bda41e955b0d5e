// The solid feature base: slave and master, activity, ancestry, polarity and the default answers of the
// shape-feature properties.

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfKeywords.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Visualization/QORNotification.h"
#include "Host/Visualization/QORNotificationDispatcher.h"
#include "Kivaform/MF0GEOM/QORMfSolidGeom.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

// Answers questions about a solid's place in the feature tree, its activity and its shape-feature
// defaults. Slave state is worked out from the father at each call and is not stored. Activity is
// handed to QORZvrActivityServices, and a callback on the activity parameter's dispatcher leads
// there too. The remaining answers are fixed values, apart from the polarity, which the feature
// can set for itself.
constexpr const char* kUserFeature = "UdfFeature";
constexpr const char* kMechanicalRoot = "MechanicalRoot";
constexpr const char* kPolarity = "Polarity";

/// A user feature by its late type or its start-up; the subtype test reads the late type first. Every slave test
/// of a solid asks this of its father, and the tests of a solid's interfaces ask for its slave state.
bool IsUserFeature(const QORISpecObject_var& feature) { return feature->IsSubTypeOf(kUserFeature) != 0; }

/// A father that drives the solid: one with result in/out behaviour that is no user feature.
bool IsDrivingFather(const QORISpecObject_var& father) {
  // The null test comes first, so a feature without a father can be asked about, and the climb in
  // IsSlaveTo ends at the top of the tree.
  return father && QORMfSolidGeom::HasResultInOutBehavior(father) && !IsUserFeature(father);
}

}  // namespace

unsigned char QORMfSolidGeom::HasResultInOutBehavior(const QORISpecObject_var& feature) {
  return QORMfProceduralServices::HasResultInOutBehavior(feature);
}

// Looks at the direct father only: a solid under a user feature is no slave, even if that user
// feature sits under a driving father.
unsigned char QORMfSolidGeom::IsFeatureSlave(const QORISpecObject_var& feature) {
  if (!feature) return 0;
  return IsDrivingFather(feature->GetFather()) ? 1 : 0;
}

int QORMfSolidGeom::IsSlave() const {
  return IsFeatureSlave(As<QORISpecObject>(const_cast<QORMfSolidGeom*>(this)->Identity()));
}

// With NEW_UDF on, the answer is the direct father, and a user feature counts too. With it off,
// the climb goes on to the topmost driving father: for a solid under A, with A under B and B under
// a father that does not drive, the result is B. An empty result means no master.
QORISpecObject_var QORMfSolidGeom::IsSlaveTo() const {
  QORISpecObject_var father = const_cast<QORMfSolidGeom*>(this)->GetFather();
  if (QORMfBRepFLAGS::NEW_UDF()) return father && HasResultInOutBehavior(father) ? father : QORISpecObject_var();
  QORISpecObject_var master;
  while (IsDrivingFather(father)) {
    master = father;
    father = father->GetFather();
  }
  return master;
}

int QORMfSolidGeom::IsInactive() { return QORZvrActivityServices::IsInactiveFeature(GetImpl(1)); }

void QORMfSolidGeom::Activate() { QORZvrActivityServices::ActivateFeature(QORBaseUnknown_var(Identity())); }

void QORMfSolidGeom::InActivate() { QORZvrActivityServices::InactivateFeature(QORBaseUnknown_var(Identity())); }

HRESULT QORMfSolidGeom::GetActivityParameter(QORIKnqParm_var& parameter) {
  return QORZvrActivityServices::GetParameter(As<QORISpecAttrAccess>(As<QORISpecObject>(GetImpl(1))), parameter);
}

HRESULT QORMfSolidGeom::SetActivityParameter(QORIKnqParm_var& parameter) {
  // The final 1 asks for a subscription, a choice that the free SetActivityParameter leaves to its
  // caller.
  return QORZvrActivityServices::SetParameter(As<QORISpecAttrAccess>(As<QORISpecObject>(GetImpl(1))), parameter, 1);
}

void QORMfSolidGeom::RestoreActivitySubscription() {
  QORIKnqParm_var parameter;
  GetActivityParameter(parameter);
  if (!parameter) return;
  const auto events = As<QORIParmEvents>(parameter);
  // The event name is tested here because a std::string must not be built from a null pointer.
  if (!events || !events->GetValueChangedEvent()) return;
  const QORNotificationDispatcher_var dispatcher = events->GetDispatcher();
  if (!dispatcher) return;
  QORBaseUnknown* feature = Identity();
  // The callback can run after this method has returned, so it captures its own copy of the name.
  const std::string event = events->GetValueChangedEvent();
  dispatcher->AddCallback(
      feature, [feature, event](const char*, QORNotificationDispatcher* publisher, QORNotification& notification) {
        RespondingToChangeActivity(event.c_str(), publisher, &notification, feature, 0);
      });
}

// The client data must have been a QORBaseUnknown pointer when it became void*. The cast back
// adjusts nothing, so a pointer to another base class would give a wrong address.
void QORMfSolidGeom::RespondingToChangeActivity(const char*, void*, QORNotification* notification, void* clientData,
                                                int) {
  QORZvrActivityServices::RespondingToChangeActivity(As<QORISpecObject>(static_cast<QORBaseUnknown*>(clientData)),
                                                     notification);
}

HRESULT GetActivityParameter(QORISpecAttrAccess_var access, QORIKnqParm_var& parameter) {
  return QORZvrActivityServices::GetParameter(access, parameter);
}

HRESULT SetActivityParameter(QORISpecAttrAccess_var access, QORIKnqParm_var& parameter, unsigned char subscribe) {
  return QORZvrActivityServices::SetParameter(access, parameter, subscribe);
}

// Lists the father, then the object the father takes in through MaResultIN. A father that is a
// mechanical root, by its class or by its late type, is left out, though its input is still looked
// up. The list is emptied first, so a solid without a father gets an empty one.
HRESULT QORMfSolidGeom::GetAncestry(QORListValQORBaseUnknown_var& ancestors) const {
  ancestors.RemoveAll();
  const QORISpecObject_var father = const_cast<QORMfSolidGeom*>(this)->GetFather();
  if (!father) return S_OK;
  if (!father->GetImpl(1)->IsAKindOf(kMechanicalRoot) && !father->IsSubTypeOf(kMechanicalRoot))
    ancestors.Append(father);
  const auto access = As<QORISpecAttrAccess>(father);
  const QORISpecAttrKey_var resultIn = AttributeKeyOf(access, MaResultIN);
  if (resultIn)
    if (const QORISpecObject_var input = access->GetSpecObject(resultIn, 0)) ancestors.Append(input);
  return S_OK;
}

QORListValQORBaseUnknown_var QORMfSolidGeom::GetAncestry() const {
  QORListValQORBaseUnknown_var ancestors;
  GetAncestry(ancestors);
  return ancestors;
}

QORUnicodeString QORMfSolidGeom::GetPolarity() const {
  const auto access = As<QORISpecAttrAccess>(const_cast<QORMfSolidGeom*>(this)->Identity());
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kPolarity);
  // A missing key and an empty string both lead to the default, PrtAdd.
  if (key) {
    const QORUnicodeString polarity = access->GetString(key, 0);
    if (!polarity.IsEmpty()) return polarity;
  }
  return PrtAdd;
}

int QORMfSolidGeom::IsAContextualFeature() { return 0; }
int QORMfSolidGeom::IsAFreeFormFeature() { return 0; }
// E_NOTIMPL leaves the caller's list as it was, whereas the form without an argument returns an
// empty list.
HRESULT QORMfSolidGeom::GiveMeYourBRepSpecifications(QORListValQORIZviUseMfBRep_var&) { return E_NOTIMPL; }
QORListValQORISpecObject_var QORMfSolidGeom::GiveMeYourBRepSpecifications() { return {}; }
HRESULT QORMfSolidGeom::GiveMeYourFavoriteSketches(QORListValQORIZviMechanicalFeature_var&) { return E_NOTIMPL; }
QORListValQORISpecObject_var QORMfSolidGeom::GiveMeYourFavoriteSketches() { return {}; }
int QORMfSolidGeom::HasAnAxis(QORBaseUnknown_var) { return 0; }
int QORMfSolidGeom::HasAnAxis() { return 0; }
// The plane does not depend on the solid's geometry, and the string argument is left unwritten.
QORMathPlane QORMfSolidGeom::GetBoundingPlane(QORUnicodeString&) const {
  return QORMathPlane(QORMathO, QORMathDirection(0, 0, 1));
}
int QORMfSolidGeom::CanBePatterned() { return 1; }
