// What the part works on: its current feature, its current tool, its elected feature and its main body.

#include <optional>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORIMechanicalStartUpsFactory.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Modeler/Visualization/QORIMfViewManager.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/MF0ROOT/QORMfPartManage.h"
#include "Kivaform/MF0STARTUP/QORZvrGlobalDispatcher.h"

namespace {

// Changes what the part works on and keeps the dependent records in step. A feature to be made
// current is first checked, then replaced by the feature or set that may stand as current, stored,
// and announced to the notifier and the listeners. The elected feature is held twice, behind a
// relay feature and in an attribute of the part. Changing the main body also carries its view
// records across and redirects the part properties to the new result.
constexpr const char* kRelay = "RelayToElectedFeature";
constexpr const char* kRelayLink = "AttrRelayToElectedFeature";
/// The warnings of a change of the current feature.
constexpr QORZvrWarningType kMadeCurrent = 1;
constexpr QORZvrWarningType kCurrentFeatureChanged = 2;
/// The attribute mode that the part gives its relay attribute.
constexpr int kRelayMode = 1;

bool InSameDocument(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) {
  const auto a = As<QORILinkableObject>(first);
  const auto b = As<QORILinkableObject>(second);
  // Two objects without a document do not count as sharing one: the first must have a document and
  // the second must be linkable.
  const auto document = a ? a->GetDocument() : QORHandle<QORDocument>();
  return document && b && document == b->GetDocument();
}

/// Knowledge objects may be current; of mechanical features, only those that a user edits in a body.
bool MayBeCurrent(const QORISpecObject_var& feature) {
  // Tested first, because a relation or parameter that is not a mechanical feature would be
  // refused by the next line.
  if (As<QORIKnqRelation>(feature) || As<QORIKnqParm>(feature)) return true;
  if (!As<QORIMechanicalFeature>(feature) || As<QORIPrtPart>(feature) || As<QORISketchElement>(feature)) return false;
  if (feature->IsSubTypeOf(MfConstraint) || feature->IsSubTypeOf(MfBrep)) return false;
  return !feature->Identity()->IsAKindOf("QORTechnoResultOutput");
}

// Compares with S_OK, since S_FALSE is a success code too and SUCCEEDED would take that "no" for a
// "yes".
bool AnswersYes(HRESULT answer) { return answer == S_OK; }
QORBaseUnknown_var Object(const QORISpecObject_var& feature) { return feature; }
bool IsUnorderedGeometricalSet(const QORISpecObject_var& feature) {
  return AnswersYes(QORZvlSetServices::IsAGS(Object(feature), 0));
}

/// Sets and the functional geometry set stand for themselves, unless they are geometrical sets.
bool StandsForItself(const QORISpecObject_var& feature) {
  const bool set =
      AnswersYes(QORZvlSetServices::IsASet(Object(feature))) || feature->IsSubTypeOf("MainFunctionalSetWFSGeom");
  // An element that passes the set test but is a geometrical set goes on through the father rules
  // of CurrentCandidate.
  return set && !AnswersYes(QORZvlSetServices::IsAGSOrAnOGS(Object(feature), 2));
}

/// The first feature of the container named as the relay.
QORISpecObject_var FindRelay(const QORIContainer_var& container) {
  if (!container) return {};
  // The name is converted once, outside the loop over the members.
  const std::wstring name = QORUnicodeString(kRelay).Str();
  for (const auto& member : container->ListMembers(QORISpecObject::InterfaceName()))
    if (const auto feature = As<QORISpecObject>(member); feature && feature->GetName().Str() == name) return feature;
  return {};
}

}  // namespace

QORISpecObject_var QORMfPartManage::CurrentCandidate(const QORISpecObject_var& feature) {
  QORISpecObject_var candidate = feature;
  // Comes before any look at the father, so a set that stands for itself is accepted even without
  // one.
  if (StandsForItself(candidate)) return candidate;
  QORISpecObject_var father = candidate->GetFather();
  if (!father) return {};
  // A private set is stepped over: it takes the feature's place as candidate, and its own father
  // is the one judged below.
  if (AnswersYes(QORZvlSetServices::IsAPrivateSet(Object(father)))) {
    candidate = father;
    father = father->GetFather();
    if (!father) return {};
  }
  if (father->IsSubTypeOf("RootFunctionalSet")) {
    // Directly under a root functional set the candidate stands. If that root is also an unordered
    // geometrical set, the father of the root replaces it, when there is one.
    if (IsUnorderedGeometricalSet(father))
      if (const auto grandfather = father->GetFather()) candidate = grandfather;
    return candidate;
  }
  // Picking an element inside an unordered geometrical set makes the set current, not the element.
  if (IsUnorderedGeometricalSet(father)) return father;
  // Something placed directly under the part that does not stand for itself yields no candidate,
  // and the current feature stays as it was.
  if (As<QORIPrtPart>(father)) return {};
  // In a deeper tree the first public tool above decides: an unordered geometrical set becomes
  // current itself, while any other tool lets the candidate be current within it.
  const auto tool = QORZvlGNServices::GetFirstPublicToolFather(Object(candidate));
  if (!tool) return {};
  return IsUnorderedGeometricalSet(tool) ? tool : candidate;
}

void QORMfPartManage::SetCurrentFeature(const QORISpecObject_var& feature) {
  // An empty feature, one from another document or one of an unsuitable kind is ignored without an
  // error, and the current feature is unchanged.
  if (!feature || !InSameDocument(QORBaseUnknown_var(Identity()), Object(feature)) || !MayBeCurrent(feature)) return;
  const auto candidate = CurrentCandidate(feature);
  if (!candidate) return;
  // Read before the attribute is overwritten. Through the fallback of GetCurrentFeature, the
  // notifier receives the main tool as previous when nothing was current yet.
  const auto previous = GetCurrentFeature();
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = access ? QORKeySetKivo::GetKeyMechanicalPartCurrentFeature(access) : QORISpecAttrKey_var();
  if (!key) return;
  access->SetSpecObject(key, candidate.Get(), 0);
  if (const auto notifier = As<QORIZVNotifier>(Identity())) notifier->IChangeCurrent(previous.Get(), candidate.Get());
  // Passes the feature asked for, not the candidate. If an element is picked in a set, the set is
  // stored as current but the second warning goes out from the element.
  WarnListeners(feature);
}

/// The listeners of the part hear that its current feature changed, those of the feature that it was made
/// current.
void QORMfPartManage::WarnListeners(const QORISpecObject_var& feature) {
  // The part's listeners are warned before those of the feature. Either warning is skipped when
  // its object has no dispatcher.
  if (const auto dispatcher = As<QORIZviGlobalDispatcher>(Identity())) {
    QORZvrWarning changed(kCurrentFeatureChanged, dispatcher);
    QORZvrGlobalDispatcher::WarnListenersFromSpecifiedWarning(&changed);
  }
  if (const auto dispatcher = As<QORIZviGlobalDispatcher>(feature)) {
    QORZvrWarning madeCurrent(kMadeCurrent, dispatcher);
    QORZvrGlobalDispatcher::WarnListenersFromSpecifiedWarning(&madeCurrent);
  }
}

void QORMfPartManage::SetCurrentTool(const QORIBasicTool_var& tool) { SetCurrentFeature(As<QORISpecObject>(tool)); }

QORIBasicTool_var QORMfPartManage::GetCurrentTool() {
  // Reads the attribute directly, so without a current feature the answer is empty and not the
  // main tool.
  QORISpecObject_var object = Attribute(&QORKeySetKivo::GetKeyMechanicalPartCurrentFeature);
  if (!object) return {};
  // Climbs to the nearest tool, passing over a WFSMultiSel even though it may answer as a tool.
  // With a pad in a body as current feature, the pad is no tool, so the loop stops at the body.
  while (!As<QORIBasicTool>(object) || object->IsSubTypeOf("WFSMultiSel")) {
    const auto father = object->GetFather();
    // At the top of the tree the climb ends with object still set, and the conversion below
    // decides whether it is a tool.
    if (!father) break;
    object = father;
  }
  return As<QORIBasicTool>(object);
}

HRESULT QORMfPartManage::SetElectedFeature(const QORISpecObject_var& feature) {
  // An empty feature is accepted and clears the election. A feature is refused when its 3D
  // behaviour answers E_FAIL; one without that interface goes through.
  if (const auto behaviour = feature ? As<QORIMf3DBehavior>(feature) : QORIMf3DBehavior_var();
      behaviour && behaviour->IsAShape() == E_FAIL)
    return E_FAIL;
  const auto container = Part()->GetFeatContainer();
  QORISpecObject_var relay = FindRelay(container);
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto relayKey = QORKeySetKivo::GetKeyMechanicalPartRelayToElectedFeature(access);
  // The relay is made on the first election and found by name afterwards. Clearing does not create
  // one.
  if (!relay && feature) {
    QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), kRelay, kRelay, container);
    // The start-up already in the container is preferred; the factory is asked when there is none.
    if (!startUp)
      if (const auto factory = As<QORIMechanicalStartUpsFactory>(container))
        startUp = factory->GetRelayToElectedFeatureStartUp(container);
    relay = startUp ? startUp->Instanciate(QORUnicodeString(kRelay), container, 0) : QORISpecObject_var();
    if (relay && relayKey) access->SetSpecObject(relayKey, relay.Get(), 0);
  }
  const auto link = relay ? relay->GetAttribute(kRelayLink) : QORISpecAttribute_var();
  // Nothing below is written without a link, so the relay and the part's own attribute do not come
  // to disagree. Clearing a part that has no relay ends here with E_FAIL.
  if (!link) return E_FAIL;
  if (feature)
    link->SetObject(feature.Get(), 0);
  else
    link->Unset(0);
  // This second record is the one GetElectedFeature reads, so it has to follow each change of the
  // relay's link.
  if (const auto elected = QORKeySetKivo::GetKeyMechanicalPartElectedFeature(access)) {
    if (feature)
      access->SetSpecObject(elected, feature.Get(), 0);
    else
      access->UnsetAttributeValue(elected, 0);
  }
  if (relayKey) access->SetAttributeMode(relayKey, kRelayMode);
  return S_OK;
}

namespace {
/// The views of a part as its main body records them, kept while the part changes main body.
struct RememberedViews {
  // The active and deleted names are drawn from views, and one view may be in both lists.
  QORListValQORUnicodeString views, active, deleted;
  QORUnicodeString current;
  // Tells a current view that could not be read from one that was, since the string alone does not
  // show it.
  bool hasCurrent = false;
};

std::optional<RememberedViews> RememberViews(const QORIMfViewManager_var& manager) {
  // No manager gives no record at all. A manager without views gives an empty record, and
  // restoring that changes nothing.
  if (!manager) return std::nullopt;
  RememberedViews remembered;
  manager->GetViews(remembered.views);
  if (remembered.views.IsEmpty()) return remembered;
  remembered.hasCurrent = SUCCEEDED(manager->GetCurrentView(remembered.current));
  for (const auto& view : remembered.views) {
    if (manager->IsActiveView(view)) remembered.active.Append(view);
    if (manager->IsDeletedView(view)) remembered.deleted.Append(view);
  }
  return remembered;
}

void RestoreViews(const QORIMfViewManager_var& manager, const RememberedViews& remembered) {
  // Views are added before they are made current, activated or deleted, because those steps refer
  // to them by name. With views A, B and C, A current and C deleted, all three are added, A
  // becomes current and C is deleted last.
  for (const auto& view : remembered.views) manager->AddView(view);
  if (remembered.hasCurrent) manager->SetCurrentView(remembered.current);
  for (const auto& view : remembered.active) manager->ActivateView(view);
  for (const auto& view : remembered.deleted) manager->DeleteView(view);
}
}  // namespace

void QORMfPartManage::SetMainTool(const QORIBasicTool_var& tool) {
  const auto body = As<QORISpecObject>(tool);
  if (!body) return;
  // Has to be read before the attribute is overwritten below, or the old body and its views can no
  // longer be reached.
  const QORISpecObject_var old = Attribute(&QORKeySetKivo::GetKeyMechanicalPartMainTool);
  // The records live on the main body: carried onto the same body they would be written twice.
  const auto remembered =
      old && !(old == body) ? RememberViews(As<QORIMfViewManager>(old)) : std::optional<RememberedViews>();
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (const auto key = QORKeySetKivo::GetKeyMechanicalPartMainTool(access)) access->SetSpecObject(key, body.Get(), 0);
  // Follows the switch of the main body, so that the part properties do not keep reading the
  // result of the old one.
  ResultFromMainBody(body);
  // Restores when there was a different old body with a view manager and the new body has one too.
  // On the first main body there is nothing to carry.
  if (const auto manager = As<QORIMfViewManager>(body); remembered && manager) RestoreViews(manager, *remembered);
}

/// The part properties read the result of the main body: a hybrid body itself, else its result.
void QORMfPartManage::ResultFromMainBody(const QORISpecObject_var& body) {
  const auto properties = As<QORISpecObject>(GetPartProperties());
  const auto access = properties ? As<QORISpecAttrAccess>(properties) : QORISpecAttrAccess_var();
  const auto resultIn = access ? QORKeySetKivo::GetKeyMechanicalPartPropertiesResultIN(access) : QORISpecAttrKey_var();
  // A part without properties, or properties without this key, keeps its new main body and skips
  // the redirection.
  if (!resultIn) return;
  if (body->IsSubTypeOf("HybridBody")) {
    access->SetSpecObject(resultIn, body.Get(), 0);
    return;
  }
  const auto bodyAccess = As<QORISpecAttrAccess>(body);
  const auto resultOut = bodyAccess ? QORKeySetKivo::GetKeyMechanicalToolResultOUT(bodyAccess) : QORISpecAttrKey_var();
  // Links attribute to attribute, where the hybrid case stores the body as the value. A body
  // without a result attribute leaves the previous link in place.
  if (resultOut) access->SetLinkedAttribute(resultIn, bodyAccess->GetAttribute(resultOut).Get(), 0);
}
