// The modeler's parameter publishers.

#include "Kivaform/KnowledgeIntegration/QORMfParmPublishers.h"

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORIObjectRightsRuntime.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORZvrProviderServices.h"
#include "Host/Frame/QORRecord.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Knowledge/QORIParmProvider.h"
#include "Host/Knowledge/QORKnqAttributeParm.h"
#include "Host/Knowledge/QORKnqPublishedParms.h"
#include "Host/Knowledge/QORKnqStoppingVisitor.h"
#include "Host/Knowledge/QORStdRecursiveVisitor.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"

// Lists and walks the children of features, of parts, bodies and sets, and of mechanical elements.
// Children live in two stores, features among the descendants and parameters among the published
// ones; AddChild and TakeChild choose the store, and the walks written here read features first.
// Features add favourite sketches and literals, parts add materials and provided parameters. A
// visit that fails ends the walk, so helpers return false and callers must test that before going
// on to the next source. For recursion, features call the publishers below them, while the other
// two wrap the visitor in the platform's recursive one.
QOR_REGISTER(QORMfOtherParmPublisherExt)
    .Kind(3)
    .Base("QORKnqFeature")
    .Extends("MechanicalContextualFeature", "MechanicalInternalFeature", "MechanicalShapeFeature", "WireframeFeature",
             "Geometrical2DWireFrame", "Geometrical3DWireFrame", "GeometricalElement3D", "GeometricalSubElement",
             "FeatureAXIS", "FeatureEXTREMITY", "FeaturePOINTONEDGE", "FeaturePropagation", "FeatureSuperBRep",
             "Sketch")
    .Component("Kivaform")
    .Answers<QORIParmPublisher, QORIAllowUserInfo>();
QOR_REGISTER(QORMfPartParmPublisherExt)
    .Kind(3)
    .Base("QORKnqFeature")
    .Extends("MechanicalPart", "MechanicalTool", "WFSTool", "HybridBody", "ToolBox", "MechanicalSet")
    .Component("Kivaform")
    .Answers<QORIParmPublisher, QORIAttributesDescription, QORIDynamicAttributes, QORIAllowUserInfo>();
QOR_REGISTER(QORZvrMechanicalElementParmPublisherExt)
    .Kind(3)
    .Base("QORKnqFeature")
    .Extends("MechanicalElement")
    .Component("Kivaform")
    .Answers<QORIParmPublisher, QORIAttributesDescription, QORIDynamicAttributes, QORIAllowUserInfo>();

namespace {

/// The depth to which the platform's recursive visitor walks a part.
constexpr int kRecursiveDepth = 100;

/// True while a captured or replayed session was recorded by software that let the platform visit. A
/// session that recorded no level is taken as one of the current software.
bool VisitsAsRecorded() {
  // Without a main record the answer is false, and the walks written here are used. A recorded
  // level of 0 gives true; a level of 1 gives false.
  const QORRecord* record = QORRecord::GetMain();
  return record && record->GetSoftwareRecordLevel("IADRecordLevel", 1) < 1;
}

/// Visits the objects that are parameters or publishers; false when a visit ended the walk.
bool VisitParametersAndPublishers(const QORListValQORBaseUnknown_var& objects, const QORIVisitor_var& visitor) {
  // An object that is neither is passed over and does not end the walk. An empty list gives true,
  // so the caller goes on to its next source.
  for (const QORBaseUnknown_var& object : objects)
    if ((As<QORIKnqParm>(object) || As<QORIParmPublisher>(object)) && FAILED(visitor->Visit(object))) return false;
  return true;
}

QORListValQORBaseUnknown_var AsObjects(const QORListValQORISpecObject_var& features) {
  QORListValQORBaseUnknown_var objects;
  for (const QORISpecObject_var& feature : features) objects.Append(feature);
  return objects;
}

/// Publishes a child: a feature among the descendants, a parameter among the published parameters (a
/// parameter is no feature, so it cannot be a descendant). True for a parameter.
bool AddChild(QORBaseUnknown* owner, const QORBaseUnknown_var& child) {
  if (const auto parameter = As<QORIKnqParm>(child)) {
    QORKnqPublishedParms::Publish(owner, parameter);
    return true;
  }
  // An owner without descendants does not take the feature, and the result is false then too: it
  // tells a parameter from anything else, not whether the child was stored.
  const auto descendants = As<QORIDescendants>(owner);
  if (const auto feature = As<QORISpecObject>(child); descendants && feature) descendants->Append(feature);
  return false;
}

bool TakeChild(QORBaseUnknown* owner, const QORBaseUnknown_var& child) {
  if (const auto parameter = As<QORIKnqParm>(child)) {
    QORKnqPublishedParms::Withdraw(owner, parameter);
    return true;
  }
  const auto descendants = As<QORIDescendants>(owner);
  if (const auto feature = As<QORISpecObject>(child); descendants && feature) descendants->RemoveChild(feature);
  return false;
}

/// The parameters published on the object: the children of its that are parameters.
QORListValQORBaseUnknown_var PublishedParameters(QORBaseUnknown* owner) { return QORKnqPublishedParms::List(owner); }

}  // namespace

// ---- Features ----

QORListValQORISpecObject_var QORMfOtherParmPublisherExt::FavouriteSketches() {
  QORListValQORISpecObject_var sketches;
  const auto properties = As<QORIShapeFeatureProperties>(Identity());
  QORListValQORIZviMechanicalFeature_var favourites;
  // An object without shape properties, or one whose call fails, counts as having no favourites,
  // so the listings go on with the descendants alone.
  if (!properties || FAILED(properties->GiveMeYourFavoriteSketches(favourites))) return sketches;
  for (const auto& sketch : favourites)
    if (const auto feature = As<QORISpecObject>(sketch)) sketches.Append(feature);
  return sketches;
}

// Each candidate is listed before what it publishes, and its publisher is asked whether or not the
// candidate itself passed the filter. A "Solid" that publishes two matching children thus adds
// those two and not itself.
void QORMfOtherParmPublisherExt::Publish(const QORListValQORISpecObject_var& candidates, const char* interfaceName,
                                         QORListValQORISpecObject_var& children) {
  for (const QORISpecObject_var& child : candidates) {
    if (!child) continue;
    const QORBaseUnknown_var object = child;
    // Solids and knowledge relations stand for nothing of their own, but what they publish is shown.
    if (Answers(object, interfaceName) && !As<QORIKnqRelation>(object) && ImplementationClass(child) != "Solid")
      children.Append(child);
    if (const auto publisher = As<QORIParmPublisher>(object)) publisher->GetAllChildren(interfaceName, children);
  }
}

// The result is not limited to one level, since Publish also adds what each publishing child
// lists. Descendants are asked for as plain features rather than by `interfaceName`, so that a
// child failing the interface can still contribute what lies below it.
void QORMfOtherParmPublisherExt::GetDirectChildren(const char* interfaceName, QORListValQORISpecObject_var& children) {
  const auto descendants = As<QORIDescendants>(Identity());
  QORListValQORISpecObject_var candidates =
      descendants ? descendants->GetDirectChildren(QORISpecObject::InterfaceName()) : QORListValQORISpecObject_var();
  // A value of 0 adds the favourite sketches, and any other value leaves them out. Missing
  // settings or a failed read count as 0.
  int incremental = 0;
  if (const auto* knowledge = QORSettingRepository::Find("Knowledge"))
    if (FAILED(knowledge->ReadSetting("PreviousIncremental", incremental))) incremental = 0;
  if (incremental == 0)
    for (const QORISpecObject_var& sketch : FavouriteSketches()) candidates.Append(sketch);
  Publish(candidates, interfaceName, children);
}

void QORMfOtherParmPublisherExt::GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children) {
  const auto descendants = As<QORIDescendants>(Identity());
  if (!descendants) return;
  QORListValQORISpecObject_var candidates = descendants->GetDirectChildren(QORISpecObject::InterfaceName());
  // A favourite may also be a descendant; the test keeps it, and all that it publishes, from being
  // listed twice here.
  for (const QORISpecObject_var& sketch : FavouriteSketches())
    if (!candidates.Locate(sketch)) candidates.Append(sketch);
  Publish(candidates, interfaceName, children);
}

// AddChild returns true for a parameter only, which is why the parameter handle below needs no
// test. The instance is told after the parameter has been published, so it can already be found
// when the notice goes out.
void QORMfOtherParmPublisherExt::Append(const QORBaseUnknown_var& child) {
  if (!AddChild(Identity(), child)) return;
  const auto instance = As<QORIInstance>(Identity());
  if (!instance) return;
  const auto parameter = As<QORIKnqParm>(child);
  instance->AdviseDynamicAttributeAdded(parameter->GetName(), As<QORIValue>(parameter));
}

// The notice follows the withdrawal, when the parameter is no longer published on the feature; its
// name and value are therefore read through the caller's handle.
void QORMfOtherParmPublisherExt::RemoveChild(const QORBaseUnknown_var& child) {
  if (!TakeChild(Identity(), child)) return;
  const auto instance = As<QORIInstance>(Identity());
  if (!instance) return;
  const auto parameter = As<QORIKnqParm>(child);
  instance->AdviseDynamicAttributeRemoved(parameter->GetName(), As<QORIValue>(parameter));
}

// Visits each child before what lies below it, and the published parameters last. False means that
// the walk was ended, and the caller must then leave out the literals. With `recursive` at 0 the
// publishers below are not entered, but the components of a child that publishes nothing are still
// visited.
bool QORMfOtherParmPublisherExt::VisitOwnChildren(QORKnqStoppingVisitor& watch, int recursive) {
  const auto visitor = As<QORIVisitor>(&watch);
  // A publisher below ends only its own walk on a refusal; the shared watch tells this one to end too.
  const auto visitBelow = [&](const QORIParmPublisher_var& publisher) {
    if (recursive && publisher) publisher->VisitChildren(visitor, 1);
    return !watch.Stopped();
  };
  QORListValQORISpecObject_var children;
  GetDirectChildren(QORISpecObject::InterfaceName(), children);
  for (const QORISpecObject_var& child : children) {
    const QORBaseUnknown_var object = child;
    const auto publisher = As<QORIParmPublisher>(object);
    if (FAILED(visitor->Visit(object))) return false;
    // A publisher shows its own content through VisitChildren, so its components are not visited
    // here as well.
    if (publisher) {
      if (!visitBelow(publisher)) return false;
      continue;
    }
    for (const QORISpecObject_var& component : child->ListComponents(QORISpecObject::InterfaceName())) {
      const QORBaseUnknown_var part = component;
      if (FAILED(visitor->Visit(part)) || !visitBelow(As<QORIParmPublisher>(part))) return false;
    }
  }
  // The parameters published on the feature are among its children.
  return VisitParametersAndPublishers(PublishedParameters(Identity()), visitor);
}

void QORMfOtherParmPublisherExt::VisitChildren(const QORIVisitor_var& visitor, int recursive) {
  if (!visitor) return;
  // VisitChildren returns no status, so the watch is what remembers a refusal. Both walks go
  // through it, and the test before the literals then holds for the platform's walk too.
  const auto watch = QORKnqStoppingVisitor::Over(visitor);
  if (VisitsAsRecorded())
    QORKnqBasicAdapter::VisitChildren(As<QORIVisitor>(watch), recursive);
  else if (!VisitOwnChildren(*watch, recursive))
    return;
  if (!watch->Stopped()) VisitLiterals(As<QORIVisitor>(watch), recursive);
}

// Literals need attribute access, and mechanical imports get none. A "Solid" is also left out when
// IsADatum answers with a success code; a feature of any other class passes whatever its behaviour
// says.
bool QORMfOtherParmPublisherExt::HasLiterals() {
  if (!As<QORISpecAttrAccess>(Identity()) || As<QORIMechanicalImportInternal>(Identity())) return false;
  const auto spec = As<QORISpecObject>(Identity());
  const auto behaviour = As<QORIMf3DBehavior>(Identity());
  return !(ImplementationClass(spec) == "Solid" && behaviour && SUCCEEDED(behaviour->IsADatum()));
}

void QORMfOtherParmPublisherExt::VisitLiterals(const QORIVisitor_var& visitor, int recursive) {
  if (!HasLiterals()) return;
  // HasLiterals has already required this interface, so the handle is used below without a test.
  const auto access = As<QORISpecAttrAccess>(Identity());
  // Each literal stands in for an older attribute: a feature that still values the older one has none.
  // A valued "Activity" ends the groups.
  const struct {
    const char* valued;
    const char* literal;
    bool stops;
  } groups[] = {
      {MaActivity, MaNewActivity, false}, {"mode", "mode_integer", false}, {"Activity", "activity_boolean", true}};
  // With only "mode" valued, the first and third groups are reached, and one visit follows. With
  // only "Activity" valued, the first two are reached before the loop breaks, and the visit still
  // takes place. With all three valued nothing is reached, and there is no visit.
  bool reached = false;
  for (const auto& group : groups) {
    const auto valued = access->GetAttrKey(group.valued);
    if (valued && access->TestAttributeValue(valued)) {
      if (group.stops) break;
      continue;
    }
    reached = true;
    // The returned parameter is not kept: the call is made for its effect, and the visit after the
    // loop finds the literal.
    if (const auto literal = access->GetAttrKey(group.literal)) QORKnq_GetParm(access, literal, 1);
  }
  // The visit lists every literal made so far, so one visit serves all the groups reached: a visit per
  // group would hand the same parameters to the visitor again.
  if (reached) QORKnq_VisitNewLitt(Identity(), visitor, 0, recursive);
}

// ---- Parts, bodies and sets ----

bool QORMfPartParmPublisherExt::IsHidden() {
  // Only a part can be hidden, and only when its document answers with a right of exactly 0.
  // `right` starts at 1, and a missing document, a missing rights interface or a failed call all
  // leave the part shown.
  if (!As<QORIPrtPart>(Identity())) return false;
  const auto linkable = As<QORILinkableObject>(Identity());
  const auto rights = linkable ? As<QORIObjectRightsRuntime>(linkable->GetDocument()) : QORIObjectRightsRuntime_var();
  int right = 1;
  return rights && SUCCEEDED(rights->GetRight(right, 0)) && right == 0;
}

// Looks in the document's compound container for the first container of the material class and
// appends those of its materials that are features and answer the interface. The search ends with
// that container, even when it gives nothing.
void QORMfPartParmPublisherExt::AppendMaterials(const char* interfaceName, QORListValQORISpecObject_var& children) {
  const auto linkable = As<QORILinkableObject>(Identity());
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const QORBaseUnknown_var compound = document ? document->GetCompoundContainer() : QORBaseUnknown_var();
  const auto members = As<QORIContainer>(compound);
  if (!members) return;
  for (const QORBaseUnknown_var& member : members->ListMembers(QORIContainer::InterfaceName())) {
    const auto container = As<QORIContainer>(member);
    const auto* meta = member ? member->GetImpl(1)->GetMetaObject() : nullptr;
    // The name becomes a std::string because comparing two character pointers would compare
    // addresses, not text.
    if (!container || !meta || std::string(meta->GetName()) != "QORMaterialCont") continue;
    for (const QORBaseUnknown_var& material : container->ListMembers("QORIMaterialFeature"))
      if (const auto feature = As<QORISpecObject>(material); feature && Answers(material, interfaceName))
        children.Append(feature);
    return;
  }
}

// Materials are not among the descendants, so a part adds them here, after its own children. The
// listing of all children and the walk both start from this method and so include them.
void QORMfPartParmPublisherExt::GetDirectChildren(const char* interfaceName, QORListValQORISpecObject_var& children) {
  if (IsHidden()) return;
  if (const auto descendants = As<QORIDescendants>(Identity()))
    for (const QORISpecObject_var& child : descendants->GetDirectChildren(interfaceName)) children.Append(child);
  if (As<QORIPrtPart>(Identity())) AppendMaterials(interfaceName, children);
}

void QORMfPartParmPublisherExt::GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children) {
  if (IsHidden()) return;
  QORListValQORISpecObject_var direct;
  // The children are asked for as plain features and filtered afterwards. A body that does not
  // answer `interfaceName` is then left out itself, while the matching features it publishes are
  // kept.
  GetDirectChildren(QORISpecObject::InterfaceName(), direct);
  for (const QORISpecObject_var& child : direct) {
    const QORBaseUnknown_var object = child;
    if (Answers(object, interfaceName)) children.Append(child);
    if (const auto publisher = As<QORIParmPublisher>(object)) publisher->GetAllChildren(interfaceName, children);
  }
}

void QORMfPartParmPublisherExt::Append(const QORBaseUnknown_var& child) { AddChild(Identity(), child); }

void QORMfPartParmPublisherExt::RemoveChild(const QORBaseUnknown_var& child) { TakeChild(Identity(), child); }

// A part answers 0; the bodies, tools and sets that share this class answer 1.
int QORMfPartParmPublisherExt::AllowUserAppend() { return As<QORIPrtPart>(Identity()) ? 0 : 1; }

QORListValQORBaseUnknown_var QORMfPartParmPublisherExt::ProvidedParameters(const char* interfaceName) {
  QORListValQORBaseUnknown_var parameters;
  QORListValQORBaseUnknown_var providers;
  if (!As<QORILinkableObject>(Identity()) || FAILED(QORZvrProviderServices::ListProvidersFromObject(
                                                 QORBaseUnknown_var(Identity()), QORIParmProvider::IID(), providers)))
    return parameters;
  // A provider that cannot be used is passed over, so its failure does not cost the parameters of
  // the others. The product is looked up inside the loop, which spares a part without providers
  // that lookup.
  for (const QORBaseUnknown_var& candidate : providers) {
    const auto provider = As<QORIParmProvider>(candidate);
    if (!provider) continue;
    QORISpecObject_var product;
    try {
      product = As<QORISpecObject>(QORZvrGetProductsFromPart(As<QORIPrtPart>(Identity())));
    } catch (const QORThrown& thrown) {
      // Only a QORError, or a kind of it, is absorbed and flushed before the next provider is
      // tried. Anything else is thrown on, and VisitChildren does not catch it.
      if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
      thrown.Flush();
      continue;
    }
    if (!product) continue;
    QORListValQORBaseUnknown_var given;
    if (FAILED(provider->GetParameters(interfaceName, given, product->GetImpl(1)))) continue;
    for (const QORBaseUnknown_var& parameter : given)
      if (Answers(parameter, interfaceName)) parameters.Append(parameter);
  }
  return parameters;
}

// Goes through children and materials, then published parameters, then, for a part only, provided
// parameters. Each source is read only if the visitor has not ended the walk in the one before.
void QORMfPartParmPublisherExt::VisitChildren(const QORIVisitor_var& visitor, int recursive) {
  if (!visitor || IsHidden()) return;
  // This comes before the recursive case, so that a session recorded at level 0 hands `recursive`
  // unchanged to the platform's walk.
  if (VisitsAsRecorded()) {
    QORKnqBasicAdapter::VisitChildren(visitor, recursive);
    return;
  }
  // The inner call passes 0 and so cannot enter this branch again; going deeper is left to the
  // wrapping visitor, with 100 as its depth.
  if (recursive) {
    // A recursive visit is one flat visit through the platform's recursive visitor.
    VisitChildren(As<QORIVisitor>(QORMake<QORStdRecursiveVisitor>(visitor, kRecursiveDepth)), 0);
    return;
  }
  QORListValQORISpecObject_var children;
  GetDirectChildren(QORISpecObject::InterfaceName(), children);
  if (!VisitParametersAndPublishers(AsObjects(children), visitor)) return;
  if (!VisitParametersAndPublishers(PublishedParameters(Identity()), visitor)) return;
  if (As<QORIPrtPart>(Identity()))
    VisitParametersAndPublishers(ProvidedParameters(QORBaseUnknown::InterfaceName()), visitor);
}

// ---- Mechanical elements ----

QORISpecAttrKey_var QORZvrMechanicalElementParmPublisherExt::CompAttrKey() {
  return AttributeKeyOf(QORBaseUnknown_var(Identity()), "_FtrList");
}

// Walks like a part, but without the hidden test, the recorded walk and the provided parameters. A
// recursive call runs this method once more with 0, through a visitor that carries the depth of
// 100.
void QORZvrMechanicalElementParmPublisherExt::VisitChildren(const QORIVisitor_var& visitor, int recursive) {
  if (!visitor) return;
  if (recursive) {
    VisitChildren(As<QORIVisitor>(QORMake<QORStdRecursiveVisitor>(visitor, kRecursiveDepth)), 0);
    return;
  }
  QORListValQORISpecObject_var children;
  GetDirectChildren(QORISpecObject::InterfaceName(), children);
  // A refusal among the children returns here, so the published parameters are not offered to a
  // visitor that has ended the walk.
  if (!VisitParametersAndPublishers(AsObjects(children), visitor)) return;
  VisitParametersAndPublishers(PublishedParameters(Identity()), visitor);
}
