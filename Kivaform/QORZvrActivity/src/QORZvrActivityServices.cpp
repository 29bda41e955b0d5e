// The activity services: the carrier of a feature's activity, its status and its switch, the activity
// parameter, the processed-feature list and the reaction to a change of the parameter.

#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"

#include <algorithm>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIOsmExtension.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Knowledge/QORIKweActivable.h"
#include "Host/Knowledge/QORKnqAttributeParm.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/ExternalLinks/QORIActivateInternal.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORIWFSPlane.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Update/QORIMechanicalActivity.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Modeler/Update/QORZvlActivityServices.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Visualization/QORNotification.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0GEOM/QORMfSolidGeom.h"
#include "Kivaform/MF0STARTUP/QORZvrGlobalDispatcher.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityCommon.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// Decides which interface carries a feature's activity, reads and switches it there, and finds or
// makes the knowledge parameter behind it. ActivityInterface makes the choice on which
// ActivityStatus and ManageActivation branch, so a new carrier has to be added in all three. A
// change of the parameter arrives in RespondingToChangeActivity, which switches the feature and
// runs its reaction. The processed-feature list is the shared state: ProcessedScope enters a
// feature for the length of a switch, and IsInactiveFeature answers 0 for it meanwhile.
// ActivateFeature and InactivateFeature lift that mark before they tell the notifier.
constexpr const char* kSource = "Kivaform/QORZvrActivity/src/QORZvrActivityServices";
constexpr const char* kUdfActivity = "UdfActivity";
constexpr const char* kActivity2 = "Activity2";
constexpr const char* kOldActivity = "_Activity";
// An integer attribute used as a set of bits, of which SetSolidDeactivateWithResult sets one.
constexpr const char* kFeatureKeep = "FeatureKeep";
/// The warning that tells the listeners of a feature's dispatcher that its activity was switched.
constexpr QORZvrWarningType kActivityWarning = 3;

/// The features whose activity is being changed now, by identity; entries are not counted.
std::vector<QORBaseUnknown*>& ProcessedFeatures() {
  // Built on the first call and shared by all features. The pointers hold no reference, so each
  // entry has to be removed while its feature still exists.
  static std::vector<QORBaseUnknown*> features;
  return features;
}

/// Features whose own activity does not count under a father of the given type ("" for any father).
struct ExemptPair {
  const char* feature;
  const char* father;
};
constexpr ExemptPair kExemptUnderFather[] = {{"WFSSplit", "WFSSplit"},
                                             {"WFSIntersect", "WFSSplit"},
                                             {"WFSCurvePar", "WFSCurvePar"},
                                             {"WFSAxisLine", "WFSCircle"},
                                             {"WFSWSupport", ""}};

bool IsExemptUnderFather(const QORBaseUnknown_var& feature) {
  const auto spec = As<QORISpecObject>(feature);
  const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  if (!father) return false;
  // The first row whose feature type matches decides alone, and later rows are not tried. A
  // WFSIntersect under a WFSSplit is exempt; under another type of father the second row already
  // answers false. The order of the rows therefore matters as soon as one feature type derives
  // from another.
  for (const ExemptPair& pair : kExemptUnderFather)
    if (spec->IsSubTypeOf(pair.feature)) return !*pair.father || father->IsSubTypeOf(pair.father);
  return false;
}

/// A plane whose definition gives no plane: its own activity does not count.
bool IsUndefinedPlane(const QORBaseUnknown_var& feature) {
  const auto plane = As<QORIWFSPlane>(feature);
  return plane && plane->IsDefined() == 0;
}

/// The object that a link attribute holds, as a knowledge parameter.
QORIKnqParm_var LinkedParameter(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  const QORISpecAttribute_var attribute = access->GetAttribute(key);
  // An attribute without value gives an empty handle, as does a linked object that is no knowledge
  // parameter, so callers can use the result as the test for a link.
  if (!attribute || !attribute->IsValuated(0)) return {};
  return As<QORIKnqParm>(attribute->GetObject(0));
}

// Accepts a null key, so the result of GetAttrKey can be passed without a test.
bool HasValue(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  return key && access->TestAttributeValue(key);
}

/// The parameter when the activity attribute is the host's: linked, else bound to the newer attribute,
/// else to the attribute itself, else to "Activity2".
QORIKnqParm_var ParameterOfActivityAttribute(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  if (auto linked = LinkedParameter(access, key)) return linked;
  QORIKnqParm_var parameter;
  // Three cases follow: a newer attribute with a value is used, a missing one falls back to the
  // given key, and one that exists without value gives nothing here, which leaves only "Activity2"
  // to try.
  const QORISpecAttrKey_var newer = access->GetAttrKey(MaNewActivity);
  if (HasValue(access, newer))
    parameter = QORKnq_GetParm(access, newer, 1);
  else if (!newer)
    parameter = QORKnq_GetParm(access, key, 1);
  const QORISpecAttrKey_var second = access->GetAttrKey(kActivity2);
  if (!parameter && HasValue(access, second)) parameter = QORKnq_GetParm(access, second, 1);
  return parameter;
}

/// Lets the changes of the parameter reach the feature, once.
void Subscribe(const QORISpecAttrAccess_var& access, const QORIKnqParm_var& parameter) {
  const auto events = As<QORIParmEvents>(parameter);
  if (!As<QORISpecEvents>(access) || !events) return;
  const QORNotificationDispatcher_var dispatcher = events->GetDispatcher();
  // The identity serves both as the subscriber's key and as the object handed to the callback.
  // Using any other pointer of the same feature for one of them could make the IsSubscribed test
  // miss and add a second callback.
  QORBaseUnknown* feature = access->Identity();
  if (!dispatcher || dispatcher->IsSubscribed(feature)) return;
  dispatcher->AddCallback(
      feature, [feature](const char* event, QORNotificationDispatcher* publisher, QORNotification& notification) {
        QORMfSolidGeom::RespondingToChangeActivity(event, publisher, &notification, feature, 0);
      });
}

/// Marks every B-rep feature below the feature not up to date, before it comes back.
void MarkBRepDescendants(const QORBaseUnknown_var& feature) {
  const auto descendants = As<QORIDescendants>(feature);
  if (!descendants) return;
  for (const QORISpecObject_var& child : descendants->GetAllChildren(QORIMfBRep::InterfaceName()))
    if (child) child->SetUpToDate(0);
}

// The B-rep features are marked before the switch, so they are already out of date when the
// activation takes effect. A deactivation leaves them as they are.
HRESULT SwitchMechanicalProperties(const QORBaseUnknown_var& feature, unsigned char activate) {
  const auto properties = As<QORIMechanicalProperties>(feature);
  if (!properties) return E_FAIL;
  if (activate) {
    MarkBRepDescendants(feature);
    properties->Activate();
  } else {
    properties->InActivate();
  }
  return S_OK;
}

HRESULT SwitchInternal(const QORBaseUnknown_var& feature, unsigned char activate) {
  const auto internal = As<QORIActivateInternal>(feature);
  if (!internal) return E_FAIL;
  if (activate) {
    MarkBRepDescendants(feature);
    internal->ActivateInternal();
  } else {
    internal->InActivateInternal();
  }
  return S_OK;
}

HRESULT SwitchActivable(const QORBaseUnknown_var& feature, unsigned char activate) {
  const auto activable = As<QORIKweActivable>(feature);
  if (!activable) return E_FAIL;
  if (activate) MarkBRepDescendants(feature);
  activable->SetActivity(QORKnqValue::Boolean(activate != 0));
  return S_OK;
}

void WarnActivityListeners(const QORBaseUnknown_var& feature) {
  const auto dispatcher = As<QORIZviGlobalDispatcher>(feature);
  // Without a dispatcher there is nobody to warn, and the switch still counts as done.
  if (!dispatcher) return;
  QORZvrWarning warning(kActivityWarning, dispatcher);
  QORZvrGlobalDispatcher::WarnListenersFromSpecifiedWarning(&warning);
}

HRESULT StatusOfMechanicalProperties(const QORBaseUnknown_var& feature, unsigned char& active) {
  const auto properties = As<QORIMechanicalProperties>(feature);
  if (!properties) return E_FAIL;
  // The value is written before the S_FALSE cases are tested, so an undefined plane or an exempt
  // feature reports its raw activity along with S_FALSE. Callers have to test for S_OK exactly, as
  // HasInactiveStatus does, for SUCCEEDED would let both through.
  active = properties->IsInactive() == 0 ? 1 : 0;
  if (IsUndefinedPlane(feature)) return S_FALSE;
  return IsExemptUnderFather(feature) ? S_FALSE : S_OK;
}

HRESULT StatusOfInternal(const QORBaseUnknown_var& feature, unsigned char& active) {
  const auto internal = As<QORIActivateInternal>(feature);
  if (!internal) return E_FAIL;
  // Starting from -1 turns a call that succeeds without writing a state into a failure. The scale
  // is the reverse of `active`: state 0 gives 1 and state 1 gives 0.
  int state = -1;
  if (FAILED(internal->GetActivityState(state)) || (state != 0 && state != 1)) return E_FAIL;
  active = state == 0 ? 1 : 0;
  return S_OK;
}

HRESULT StatusOfActivable(const QORBaseUnknown_var& feature, unsigned char& active) {
  const auto activable = As<QORIKweActivable>(feature);
  QORKnqValue value;
  // A value of another kind than boolean is a failure, not an inactive feature, and `active` then
  // stays as the caller set it.
  if (!activable || FAILED(activable->GetActivity(value)) || value.Kind() != QORKnqKind::Boolean) return E_FAIL;
  active = value.AsBoolean() ? 1 : 0;
  return S_OK;
}

/// A feature of a chain of shapes in a solid environment, or in a wireframe-and-surface one.
bool InSolidEnvironment(const QORIMf3DBehavior_var& behavior) {
  return FAILED(behavior->IsAShape()) && SUCCEEDED(behavior->IsASolid());
}

/// Whether the feature's environment keeps it active whatever its parameter says.
bool ActiveByEnvironment(QORBaseUnknown* feature) {
  const QORBaseUnknown_var handle(feature);
  const auto behavior = As<QORIMf3DBehavior>(handle);
  // Both interfaces are needed; a feature that lacks one is judged by its parameter alone.
  if (!As<QORIShapeInOutAccess>(handle) || !behavior) return false;
  if (InSolidEnvironment(behavior)) {
    unsigned char kept = 0;
    // A solid kept with its result still feeds the chain, so it reads as active even when its
    // parameter is false.
    return SUCCEEDED(QORZvrActivityServices::GetSolidDeactivateWithResult(handle, kept)) && kept;
  }
  if (SUCCEEDED(behavior->IsAShape())) {
    int level = 2;
    QORZvrActivityServices::GetActivityLevel(handle, level);
    // For a wireframe shape the plugs decide. Level 2 means that the first out plug is not linked
    // to the first in plug, so a false parameter counts only once the bypass is in place.
    return level == 2;
  }
  return false;
}

/// The object that a change of activity is read from and told to: the base of an extension, or the feature.
QORBaseUnknown_var ActivityHolder(const QORBaseUnknown_var& feature) {
  const auto extension = As<QORIOsmExtension>(feature);
  const QORISpecObject_var base = extension ? extension->GetExtendedObject() : QORISpecObject_var();
  if (base) return base;
  return As<QORISpecObject>(feature);
}

/// Values the parameter as `active` when it says otherwise.
void ValuateActivity(const QORIKnqParm_var& parameter, bool active) {
  if (!parameter) return;
  // IsTrue reads a non-boolean value as false, so such a parameter is left alone when `active` is
  // false and valuated when it is true. An equal value is not written, which spares the
  // subscribers a change that is none.
  if (QORZvrActivity::IsTrue(parameter) != active) parameter->ValuateBoolean(active);
}

/// The virtual Activate of the object's implementation: the solid base's own, else the host's.
void ActivateImplementation(const QORBaseUnknown_var& object) {
  const auto spec = As<QORISpecObject>(object);
  if (!spec) return;
  if (auto* solid = dynamic_cast<QORMfSolidGeom*>(spec.Get()))
    solid->Activate();
  else
    spec->Activate(1);
}

void ActivateExtensions(const QORISpecObject_var& feature) {
  const auto extendable = As<QORIOsmExtendable>(feature);
  std::unique_ptr<QORListValQORBaseUnknown_var> extensions;
  // The list is owned by the local pointer and goes with it. A feature that cannot be extended, or
  // whose extensions cannot be listed, is passed over without an error.
  if (!extendable || FAILED(extendable->ListExtensions(QORISpecObject::IID(), extensions)) || !extensions) return;
  for (const QORBaseUnknown_var& extension : *extensions) ActivateImplementation(extension);
}

void MarkFatherForRebuild(const QORISpecObject_var& feature, bool wireframe) {
  // The father of a wireframe shape is not marked; for any other feature it is marked on
  // activation and deactivation alike.
  if (wireframe) return;
  if (const QORISpecObject_var father = feature->GetFather()) father->MarkForRebuild();
}

bool IsWireframeShape(const QORBaseUnknown_var& feature) {
  const auto behavior = As<QORIMf3DBehavior>(feature);
  return As<QORIShapeInOutAccess>(feature) && behavior && SUCCEEDED(behavior->IsAShape());
}

}  // namespace

namespace QORZvrActivity {

// The parameter must not be null, which is why callers test it first. They also have to tell a
// missing parameter, which means active, from a false one.
bool IsTrue(const QORIKnqParm_var& parameter) {
  const QORKnqValue value = parameter->Value();
  return value.Kind() == QORKnqKind::Boolean && value.AsBoolean();
}

void NotifyActivity(const QORBaseUnknown_var& feature, int active) {
  // The notifier gets the address of a local copy, valid only during the call. An object without
  // notifier is passed over in silence.
  if (const auto notifier = As<QORIZVNotifier>(ActivityHolder(feature))) notifier->IChangeActivity(&active);
}

ProcessedScope::ProcessedScope(QORBaseUnknown* feature) : feature_(feature) {
  QORZvrActivityServices::AddProcessedFeature(feature_);
}

ProcessedScope::~ProcessedScope() { QORZvrActivityServices::RemoveProcessedFeature(feature_); }

}  // namespace QORZvrActivity

// A feature that is no 3D element is carried by its mechanical properties before a knowledge
// activable. A 3D element that is no datum has only the mechanical properties. A datum goes
// through the internal activation if it is linked or imported, and otherwise has no carrier.
// S_FALSE means that there is nothing to switch, E_FAIL that an interface the case requires is
// absent.
HRESULT QORZvrActivityServices::ActivityInterface(const QORBaseUnknown_var& feature, QORIID& carrier) {
  // Gives the caller a defined identifier on the S_FALSE and E_FAIL paths as well.
  carrier = QORBaseUnknown::IID();
  const bool properties = static_cast<bool>(As<QORIMechanicalProperties>(feature));
  if (!As<QORI3DGeometricalElement>(feature)) {
    if (properties)
      carrier = QORIMechanicalProperties::IID();
    else if (As<QORIKweActivable>(feature))
      carrier = QORIKweActivable::IID();
    else
      return S_FALSE;
    return S_OK;
  }
  const auto behavior = As<QORIMf3DBehavior>(feature);
  if (!behavior) return E_FAIL;
  if (FAILED(behavior->IsADatum())) {
    if (!properties) return S_FALSE;
    carrier = QORIMechanicalProperties::IID();
    return S_OK;
  }
  if (As<QORIExternalLink>(feature)) {
    if (!As<QORIActivateInternal>(feature)) return E_FAIL;
    carrier = QORIActivateInternal::IID();
    return S_OK;
  }
  if (!As<QORIMechanicalImportInternal>(feature)) return S_FALSE;
  if (!properties) return E_FAIL;
  carrier = QORIActivateInternal::IID();
  return S_OK;
}

HRESULT QORZvrActivityServices::ActivityStatus(const QORBaseUnknown_var& feature, unsigned char& active) {
  QORIID carrier;
  const HRESULT chosen = ActivityInterface(feature, carrier);
  if (FAILED(chosen)) return E_FAIL;
  // Nothing has been written into `active` at this point, so a caller that reads it regardless of
  // the result must preset it, as HasInactiveStatus does with 1.
  if (chosen == S_FALSE) return S_FALSE;
  if (carrier == QORIMechanicalProperties::IID()) return StatusOfMechanicalProperties(feature, active);
  if (carrier == QORIActivateInternal::IID()) return StatusOfInternal(feature, active);
  if (carrier == QORIKweActivable::IID()) return StatusOfActivable(feature, active);
  return S_FALSE;
}

HRESULT QORZvrActivityServices::Activate(const QORBaseUnknown_var& feature) { return ManageActivation(feature, 1); }

HRESULT QORZvrActivityServices::InActivate(const QORBaseUnknown_var& feature) { return ManageActivation(feature, 0); }

HRESULT QORZvrActivityServices::ManageActivation(const QORBaseUnknown_var& feature, unsigned char activate) {
  QORIID carrier;
  const HRESULT chosen = ActivityInterface(feature, carrier);
  // A feature without carrier keeps this S_OK: having nothing to switch is no error, and only
  // E_FAIL from the choice or from the switch is reported.
  HRESULT result = S_OK;
  if (FAILED(chosen))
    result = E_FAIL;
  else if (chosen == S_OK && carrier == QORIMechanicalProperties::IID())
    result = SwitchMechanicalProperties(feature, activate);
  else if (chosen == S_OK && carrier == QORIActivateInternal::IID())
    result = SwitchInternal(feature, activate);
  else if (chosen == S_OK && carrier == QORIKweActivable::IID())
    result = SwitchActivable(feature, activate);
  // The warning goes out whatever the result, so a listener cannot take it as proof that the
  // activity changed and has to read the status.
  WarnActivityListeners(feature);
  return result;
}

void QORZvrActivityServices::ActivateFeature(const QORBaseUnknown_var& feature) {
  if (!feature) return;
  {
    // The block keeps the feature marked while its parameter and implementation change, and ends
    // before the notification. A notifier that asks IsInactiveFeature then gets an answer from the
    // parameter instead of the 0 given for every listed feature.
    const QORZvrActivity::ProcessedScope processed(feature.Get());
    QORIKnqParm_var parameter;
    GetParameter(As<QORISpecAttrAccess>(feature), parameter);
    ValuateActivity(parameter, true);
    // The host's own activation, not the solid base's override, which would come back here.
    if (auto* implementation = dynamic_cast<QORSpecObjectExt*>(As<QORISpecObject>(feature).Get()))
      implementation->QORSpecObjectExt::Activate(1);
  }
  QORZvrActivity::NotifyActivity(feature, 1);
}

// Mirrors ActivateFeature, except that no method of the implementation is called: only the
// parameter and the notifier learn of the deactivation.
void QORZvrActivityServices::InactivateFeature(const QORBaseUnknown_var& feature) {
  if (!feature) return;
  {
    const QORZvrActivity::ProcessedScope processed(feature.Get());
    QORIKnqParm_var parameter;
    GetParameter(As<QORISpecAttrAccess>(feature), parameter);
    ValuateActivity(parameter, false);
  }
  QORZvrActivity::NotifyActivity(feature, 0);
}

int QORZvrActivityServices::IsInactiveFeature(QORBaseUnknown* feature) {
  if (!feature) return 0;
  // The list comes first, so a feature in the middle of a switch reads as active whatever its
  // parameter says. The list holds identities, hence the Identity() here.
  if (LocateProcessedFeature(feature->Identity())) return 0;
  if (ActiveByEnvironment(feature)) return 0;
  QORIKnqParm_var parameter;
  // For an extension the parameter is that of its base, while the list and the environment were
  // tested on the object passed in.
  GetParameter(As<QORISpecAttrAccess>(ActivityHolder(QORBaseUnknown_var(feature))), parameter);
  return parameter && !QORZvrActivity::IsTrue(parameter) ? 1 : 0;
}

HRESULT QORZvrActivityServices::GetParameter(QORISpecAttrAccess_var access, QORIKnqParm_var& parameter) {
  if (!access || !As<QORIMechanicalProperties>(access)) return E_FAIL;
  // The first attribute that exists decides, even if it yields no parameter: with an unlinked
  // "UdfActivity" the other names are not tried and the result is still S_OK. Callers therefore
  // pass an empty handle and test it afterwards, and do not rely on the HRESULT.
  if (const QORISpecAttrKey_var udf = access->GetAttrKey(kUdfActivity)) {
    if (auto linked = LinkedParameter(access, udf)) parameter = linked;
  } else if (const QORISpecAttrKey_var activity = access->GetAttrKey(MaActivity)) {
    parameter = ParameterOfActivityAttribute(access, activity);
  } else if (const QORISpecAttrKey_var newer = access->GetAttrKey(MaNewActivity)) {
    parameter = QORKnq_GetParm(access, newer, 1);
  } else if (const QORISpecAttrKey_var old = access->GetAttrKey(kOldActivity)) {
    if (auto linked = LinkedParameter(access, old)) parameter = linked;
  }
  return S_OK;
}

HRESULT QORZvrActivityServices::SetParameter(QORISpecAttrAccess_var access, QORIKnqParm_var& parameter,
                                             unsigned char subscribe) {
  const auto feature = As<QORISpecObject>(access);
  if (!access || !feature) return E_FAIL;
  QORISpecAttrKey_var key = access->GetAttrKey(MaActivity);
  if (!key) key = access->GetAttrKey(MaNewActivity);
  // With a value in place nothing is made, and GetParameter does the search by its own order of
  // names, which begins with "UdfActivity".
  if (HasValue(access, key)) {
    const HRESULT found = GetParameter(access, parameter);
    if (subscribe && parameter) Subscribe(access, parameter);
    return found;
  }
  // The newer attribute is added only if neither name exists. An activity attribute without value
  // and without the newer one beside it ends at the next test, with S_OK and `parameter`
  // untouched.
  if (!key) feature->AddAttribute(MaNewActivity, QORAttr::Boolean, QORAttr::In);
  const QORISpecAttrKey_var newer = access->GetAttrKey(MaNewActivity);
  if (!newer) return S_OK;
  // A new activity starts at 1, so making the parameter does not deactivate the feature.
  if (!access->TestAttributeValue(newer)) access->SetBoolean(newer, 1);
  parameter = QORKnq_GetParm(access, newer, 1);
  if (subscribe && parameter) Subscribe(access, parameter);
  return S_OK;
}

HRESULT QORZvrActivityServices::GetActivityLevel(const QORBaseUnknown_var& feature, int& level) {
  // The level is always written: a missing parameter, missing plugs or an empty plug list leaves
  // 2, and the result is S_OK in each case.
  level = 2;
  QORIKnqParm_var parameter;
  GetParameter(As<QORISpecAttrAccess>(feature), parameter);
  const auto plugs = As<QORIShapeInOutPlugs>(feature);
  if (!parameter || !plugs) return S_OK;
  QORListValQORISpecAttribute_var in, out;
  if (FAILED(plugs->GetInOutPlugs(in, out)) || out.IsEmpty() || in.IsEmpty()) return S_OK;
  // The lists count from 1, so this compares only the first pair; with three out plugs, links of
  // the second and third do not change the level.
  const QORISpecAttribute_var linked = out[1]->GetConnectedAttribute(0);
  if (linked && linked == in[1]) level = 1;
  return S_OK;
}

void QORZvrActivityServices::AddProcessedFeature(QORBaseUnknown* feature) {
  if (!feature) return;
  auto& features = ProcessedFeatures();
  // The identity is entered once however often it is added, so a single removal takes it out, also
  // when two scopes are nested on the same feature.
  if (std::find(features.begin(), features.end(), feature->Identity()) == features.end())
    features.push_back(feature->Identity());
}

void QORZvrActivityServices::RemoveProcessedFeature(QORBaseUnknown* feature) {
  if (!feature) return;
  auto& features = ProcessedFeatures();
  const auto found = std::find(features.rbegin(), features.rend(), feature->Identity());
  // `found` runs backwards, and the base of its successor is the forward iterator to the same
  // element, which erase needs.
  if (found != features.rend()) features.erase(std::next(found).base());
}

int QORZvrActivityServices::LocateProcessedFeature(QORBaseUnknown* object) {
  const auto& features = ProcessedFeatures();
  const auto found = std::find(features.rbegin(), features.rend(), object);
  // Counts from the front although the search runs from the back: in a list of three, the last
  // entry gives 3 and the first 1, so 0 stays free for absent. The pointer is compared as it is,
  // so callers must pass an identity.
  return found == features.rend() ? 0 : static_cast<int>(features.rend() - found);
}

void QORZvrActivityServices::RespondingToChangeActivity(const QORISpecObject_var& feature,
                                                        QORNotification* notification) {
  const bool wireframe = IsWireframeShape(feature);
  if (!notification) QORMfRaiseNull(kSource, L"Event Data in QORZvrActivityServices::RespondingToChangeActivity");
  const auto parameter = As<QORIKnqParm>(NotifiedObject(notification));
  // A notification whose object is no knowledge parameter takes the inactive branch, just as a
  // false value does.
  const bool active = parameter && QORZvrActivity::IsTrue(parameter);
  // The mark covers the whole reaction, including the notification sent from within the reactions,
  // so IsInactiveFeature answers 0 until this method returns.
  const QORZvrActivity::ProcessedScope processed(feature.Get());
  MarkFatherForRebuild(feature, wireframe);
  const QORBaseUnknown_var object = feature;
  if (active) {
    ActivateImplementation(object);
    // The parameter is already true here, so a shape feature that finds the same one does not
    // valuate it again, which would announce another change. The plugs are restored last, after
    // the feature and its extensions are active.
    ManageActivation(object, 1);
    ActivateExtensions(feature);
    As<QORIMechanicalActivity>(object)->ReactWhenActivated();
  } else {
    As<QORIMechanicalActivity>(object)->ReactWhenInActivated();
  }
}

HRESULT QORZvrActivityServices::SetSolidDeactivateWithResult(QORBaseUnknown_var solid) {
  const auto behavior = As<QORIMf3DBehavior>(solid);
  const auto properties = As<QORIMechanicalProperties>(solid);
  // The mark has to be set while the solid is still active; once it is inactive the request is
  // refused.
  if (!behavior || FAILED(behavior->IsASolid()) || !properties || properties->IsInactive() != 0) return E_FAIL;
  const auto access = As<QORISpecAttrAccess>(solid);
  const QORISpecAttrKey_var keep = AttributeKeyOf(access, kFeatureKeep);
  if (!keep) return E_FAIL;
  // An attribute without value counts as 0, and the OR keeps the bits already there, so setting
  // the mark twice changes nothing.
  const std::int64_t flags = access->TestAttributeValue(keep) ? access->GetInteger(keep) : 0;
  access->SetInteger(keep, flags | QORZvlActivityServices::KeptResultBit);
  return S_OK;
}

HRESULT QORZvrActivityServices::GetSolidDeactivateWithResult(QORBaseUnknown_var solid, unsigned char& kept) {
  return QORZvlActivityServices::GetSolidDeactivateWithResult(solid, kept);
}

HRESULT QORZvrActivityServices::IsValid(const QORBaseUnknown_var& feature, int& finding) {
  if (!feature) return E_FAIL;
  const auto properties = As<QORIMechanicalProperties>(feature);
  const auto behavior = As<QORIMf3DBehavior>(feature);
  // The results 0 and 1 are plain numbers that both pass SUCCEEDED; E_FAIL comes only from a null
  // feature. Each test that does not hold ends with 0 and leaves `finding` untouched, so the
  // caller presets it.
  if (!properties || !behavior || properties->IsInactive() == 0 || FAILED(behavior->IsAShape())) return 0;
  if (QORZvrSetServices::IsInsideOrderedRoot(feature) != S_OK) return 0;
  if (QORZvrAbsorptionServices::IsAbsorbing(feature) != S_OK) return 0;
  const auto element = As<QORIGeometricalElement>(feature);
  // A shape that still has a body result is no finding, even if it is inactive and absorbs a
  // feature.
  if (!element || element->GetBodyResult()) return 0;
  finding = 1;
  return 1;
}

void QORZvrActivityServices::GetBaseObject(const QORIOsmExtension_var& extension, QORBaseUnknown_var& base) {
  if (!extension) {
    base = nullptr;
    return;
  }
  // A null extension clears `base`, but an extension without extended object leaves the value the
  // caller passed in.
  if (const QORISpecObject_var extended = extension->GetExtendedObject()) base = extended;
}
