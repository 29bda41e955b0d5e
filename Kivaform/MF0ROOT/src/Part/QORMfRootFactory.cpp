// The making of a part document's root features: the part with its properties, product and defaults,
// bodies, geometrical sets and tool boxes in or after a destination, and their algorithm configurations.

#include "Kivaform/MF0ROOT/QORMfRootFactory.h"

#include <source_location>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORGnVersionManagement.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORParmDictionary.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Configuration/QORIZviAlgoConfigs.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIZviNewPartApplication.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Product/QORIProduct.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"

// Creates the root features of a part document inside the container that it extends. CreatePart
// builds the part and then, in a fixed order, its bodies, sets, product, default values,
// properties and configurations, because later steps read what earlier ones stored. Bodies and
// sets go through CreateInDestination, which instantiates, checks the destination's rules, inserts
// and updates; the "after" forms first turn a neighbour into a father and a position. Refusals are
// raised as exceptions, and some public operations turn them into a status. The backward-save mode
// and the level settings decide which types and configurations are used.
QOR_REGISTER(QORMfRootFactory)
    .Kind(4)
    .Extends("QORFeatCont")
    .Answers<QORIMechanicalRootFactory, QORIMechanicalRootFactoryPriv>();

namespace {

constexpr const char* kSource = "Kivaform/MF0ROOT/src/QORMfRootFactory";

/// The type names that the factory takes besides start-up names.
constexpr const char* kGeometricalSet = "WFSTool";
// This name is no catalogue entry of its own: CreateInDestination makes a plain set and then
// switches its type to ordered.
constexpr const char* kOrderedGeometricalSet = "OGS";
constexpr const char* kGeometricalSetStartUp = "Open_body";
constexpr const char* kHybridBody = "HybridBody";
constexpr const char* kToolBox = "ToolBox";

/// The first release of generation Lumo that holds hybrid bodies; saving for an older one makes bodies.
constexpr int kFirstHybridRelease = 14;
/// A set type of QORIWFSTool.
constexpr int kOrderedSet = 1;

/// The part-infrastructure settings that add sets to a new part.
constexpr const char* kSetInNewPart = "GeometricalSetInNewPart";
constexpr const char* kOrderedSetInNewPart = "OrderedGeometricalSetInNewPart";

/// The three parameters of the part properties: name, magnitude, key getter.
struct PropertyParameter {
  const wchar_t* name;
  const char* magnitude;
  QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&);
};
// The keys are the ones under which the part-properties feature looks up its parameters, so an
// entry missing here would make its getter answer 0.0.
constexpr PropertyParameter kPropertyParameters[] = {
    {L"Volume", "VOLUME", &QORKeySetKivo::GetKeyMechanicalPartPropertiesVolume},
    {L"Mass", "MASS", &QORKeySetKivo::GetKeyMechanicalPartPropertiesMass},
    {L"WetArea", "AREA", &QORKeySetKivo::GetKeyMechanicalPartPropertiesWetArea},
};
/// The flag that marks a parameter as one the part computes.
constexpr int kComputedParameter = 1;

/// A setting of the part infrastructure; a failed read counts as false.
bool SettingIsOn(const QORIZviPartInfrastructureSettingAtt_var& settings, const char* name) {
  // Both a missing settings object and a failed read give false, so a new part then simply gets no
  // extra set.
  unsigned char value = 0;
  return settings && SUCCEEDED(settings->GetSetting(name, value)) && value;
}

/// The release of the targeted version label, `kFirstHybridRelease` when it cannot be read.
int TargetedRelease() {
  // An unreadable label counts as the first hybrid release. MainBodyType compares with "less
  // than", so such a target still gets a hybrid body.
  const int release = QORGnVersionManagement::ReleaseNumber(QORGnVersionManagement::GetTargetedVersion());
  return release < 0 ? kFirstHybridRelease : release;
}

/// The type of a body: a hybrid body wherever the level allows them.
const char* BodyType() { return QORUILevelManager::IRD_FULLHYBRIDBODY() ? kHybridBody : MfTool; }

/// The same, except when saving for a Lumo release without hybrid bodies.
const char* MainBodyType() {
  // The level is asked first: without hybrid bodies the backward-save mode makes no difference.
  if (!QORUILevelManager::IRD_FULLHYBRIDBODY()) return MfTool;
  // Both conditions are needed. With a Lumo target of release 13 the main body is an MfTool; with
  // release 14, or in another save mode, it is a hybrid body.
  const bool oldLumo = QORGnVersionManagement::GetBackwardSaveMode() == QORGnVersionManagement::Lumo &&
                       TargetedRelease() < kFirstHybridRelease;
  return oldLumo ? MfTool : kHybridBody;
}

/// Whether a backward save still targets a release that keeps algorithm configurations.
bool TargetKeepsConfigurations() {
  const QORString target = QORGnVersionManagement::GetTargetedVersion();
  switch (QORGnVersionManagement::GetBackwardSaveMode()) {
    case QORGnVersionManagement::None:
      return true;
    case QORGnVersionManagement::Lumo:
      // Only -1, an older target, drops the configurations; a target equal to the named release
      // keeps them.
      return QORGnVersionManagement::Compare(target, "VELOXLumoR24") != -1;
    case QORGnVersionManagement::Teka:
      return QORGnVersionManagement::Compare(target, "VELOXTekaR216") != -1;
    default:
      // A save mode not named above is treated as a target without configurations.
      return false;
  }
}

/// Raises from the line of its caller, so that each refusal says where it was made.
[[noreturn]] void RaiseInvalidDestination(const wchar_t* text,
                                          std::source_location where = std::source_location::current()) {
  // The default argument is evaluated at the call, so the line raised is that of the refusing
  // statement and not this one.
  QORMfRaise<QORMfErrInvalidDestination>(QORRaiseSite::Error, kSource, static_cast<int>(where.line()),
                                         QORUnicodeString(text));
}

/// Whether the destination's rules accept the new feature; a destination without rules accepts nothing.
bool RulesAccept(const QORISpecObject_var& destination, const QORISpecObject_var& feature) {
  // Only S_OK accepts; another success code such as S_FALSE counts as a refusal.
  const auto rules = As<QORIZviAggregationRules>(destination);
  return rules && rules->IsAggregationValid(feature, nullptr) == S_OK;
}

// Position 0 means "at the end". Another position is the place of the existing child to follow:
// with 2, the feature becomes child 3.
void Insert(const QORIDescendants_var& children, const QORISpecObject_var& feature, std::uint32_t position) {
  if (position != 0)
    children->AddChild(feature, static_cast<int>(position) + 1);
  else
    children->Append(feature);
}

// Removes a feature that was instantiated but will not be inserted, so that it does not stay in
// the container without a father.
void Discard(const QORISpecObject_var& feature) {
  if (const auto lifeCycle = As<LifeCycleObject>(feature)) lifeCycle->remove(0);
}

// Tells whether the destination is one of the two bodies that the part keeps for external
// references; CreateAfterDestination refuses to place anything after them.
bool IsBodyForExternalReferences(const QORISpecObject_var& part, const QORISpecObject_var& destination) {
  const auto prtPart = As<QORIPrtPart>(part);
  if (!prtPart) return false;
  const auto external = prtPart->GetBodyForExternalReferences();
  const auto isolated = prtPart->GetBodyForIsolatedExternalReferences();
  return (external && external == destination) || (isolated && isolated == destination);
}

}  // namespace

QORIContainer_var QORMfRootFactory::Container() { return As<QORIContainer>(Identity()); }

// Asks the container each time instead of keeping the part, so the handle is empty until the
// container has one.
QORISpecObject_var QORMfRootFactory::Part() {
  const auto container = As<QORIPrtContainer>(Identity());
  return container ? container->GetPart() : QORISpecObject_var();
}

// Does nothing when there is no part management or no feature, so callers need not test the result
// of a creation first.
void QORMfRootFactory::MakeCurrent(const QORISpecObject_var& feature) {
  const auto management = As<QORIPrtManagement>(Part());
  if (management && feature) management->SetCurrentTool(As<QORIBasicTool>(feature));
}

// Creation inside or after a destination.

QORISpecObject_var QORMfRootFactory::CreateInDestination(const char* type, const QORUnicodeString& name,
                                                         const QORISpecObject_var& destination,
                                                         std::uint32_t position) {
  if (!destination) RaiseInvalidDestination(L"No destination");
  const auto children = As<QORIDescendants>(destination);
  if (!children) RaiseInvalidDestination(L"Destination can t aggregate new tool");
  // Compared as text, because two equal literals need not share an address.
  const bool ordered = std::string_view(type) == kOrderedGeometricalSet;
  // Type, catalogue and start-up name can all differ. "OGS" is looked up in catalogue "WFSTool"
  // under "Open_body" and becomes ordered below; "HybridBody" is used unchanged for both.
  const char* catalog = ordered ? kGeometricalSet : type;
  const char* startUpName = std::string_view(catalog) == kGeometricalSet ? kGeometricalSetStartUp : catalog;
  const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), startUpName, catalog, Container());
  QORISpecObject_var feature = startUp ? startUp->Instanciate(name, Container(), 0) : QORISpecObject_var();
  // The type is set before the rules are asked, so that they judge an ordered set as ordered.
  if (ordered && feature)
    if (const auto set = As<QORIWFSTool>(feature)) set->SetType(kOrderedSet);
  // The rules need an actual feature to judge, so it is instantiated first and removed again when
  // it is refused.
  if (!feature || !RulesAccept(destination, feature)) {
    Discard(feature);
    RaiseInvalidDestination(L"Invalid aggregation.");
  }
  Insert(children, feature, position);
  // The notice and the update follow the insertion, so both find the feature already under its
  // father.
  if (const auto notifier = As<QORIZVNotifier>(feature)) notifier->IAmCreated();
  feature->Update(QORBaseUnknown_var());
  return feature;
}

// Finds the father and place of the destination and hands over to CreateInDestination. If the
// destination is the third child, position 3 is passed and the new feature becomes child 4.
QORISpecObject_var QORMfRootFactory::CreateAfterDestination(const char* type, const QORUnicodeString& name,
                                                            const QORISpecObject_var& destination) {
  if (!destination) QORMfRaiseInternal(kSource, L"No destination");
  const auto part = Part();
  if (IsBodyForExternalReferences(part, destination)) QORMfRaiseInternal(kSource, L"Invalid destination");
  QORISpecObject_var father = destination->GetFather();
  // Only the part itself may lack a father. It then serves as the father, so the feature goes into
  // the part and not after it.
  if (!father) {
    if (!part || destination != part) QORMfRaiseInternal(kSource, L"No father");
    father = part;
  }
  const auto children = As<QORIDescendants>(father);
  // When the father has no children interface the position is 0, and CreateInDestination raises
  // the refusal.
  const int position = children ? children->GetPosition(destination) : 0;
  return CreateInDestination(type, name, father, static_cast<std::uint32_t>(position));
}

QORISpecObject_var QORMfRootFactory::CreateSet(const char* type, const QORUnicodeString& name,
                                               const QORISpecObject_var& destination, std::uint32_t position) {
  try {
    // QORMfAfterDestination is a marker and not a place: it selects the "after" path and must not
    // reach Insert as a number.
    return position == QORMfAfterDestination ? CreateAfterDestination(type, name, destination)
                                             : CreateInDestination(type, name, destination, position);
  } catch (const QORThrown& thrown) {
    // Raised again from here, so the error carries this site while keeping the thrown error as its
    // content.
    QORMfRaise(QORRaiseSite::Error, kSource, __LINE__, *thrown.Get());
  }
}

// Has no handler of its own: the tool operations let a refusal pass to their caller, while the
// body operations with a status catch it. The position is ignored when after is true.
QORISpecObject_var QORMfRootFactory::CreateBody(const char* type, const QORUnicodeString& name,
                                                const QORISpecObject_var& destination, std::uint32_t position,
                                                bool after) {
  return after ? CreateAfterDestination(type, name, destination)
               : CreateInDestination(type, name, destination, position);
}

// The operations.

QORIMechanicalTool_var QORMfRootFactory::CreateMainTool(const QORUnicodeString& name) {
  const auto body = CreateInDestination(MainBodyType(), name, Part(), 0);
  MakeCurrent(body);
  return As<QORIMechanicalTool>(body);
}

// The level alone chooses the type here, without regard to a backward save as for the main body.
// The new body becomes the current tool.
QORISpecObject_var QORMfRootFactory::CreateToolInDestination(const QORUnicodeString& name,
                                                             const QORISpecObject_var& destination,
                                                             std::uint32_t position) {
  const auto body = CreateBody(BodyType(), name, destination, position, false);
  MakeCurrent(body);
  return body;
}

QORISpecObject_var QORMfRootFactory::CreateToolAfterDestination(const QORUnicodeString& name,
                                                                const QORISpecObject_var& destination) {
  const auto body = CreateBody(BodyType(), name, destination, 0, true);
  MakeCurrent(body);
  return body;
}

// Unlike the tool operations, this leaves the current tool as it was.
QORISpecObject_var QORMfRootFactory::CreateGeometricalSetInDestination(const QORUnicodeString& name,
                                                                       const QORISpecObject_var& destination,
                                                                       std::uint32_t position) {
  return CreateSet(kGeometricalSet, name, destination, position);
}

QORISpecObject_var QORMfRootFactory::CreateGeometricalSetAfterDestination(const QORUnicodeString& name,
                                                                          const QORISpecObject_var& destination) {
  return CreateSet(kGeometricalSet, name, destination, QORMfAfterDestination);
}

// A refused destination leaves this method as an exception from CreateSet, not as E_FAIL, so
// callers must be ready for both.
HRESULT QORMfRootFactory::CreateGeometricalSet(const QORUnicodeString& name, const QORISpecObject_var& destination,
                                               QORISpecObject_var& set, std::uint32_t position) {
  set = CreateSet(kGeometricalSet, name, destination, position);
  return set ? S_OK : E_FAIL;
}

HRESULT QORMfRootFactory::CreateOrderedGeometricalSet(const QORUnicodeString& name,
                                                      const QORISpecObject_var& destination, QORISpecObject_var& set,
                                                      std::uint32_t position) {
  set = CreateSet(kOrderedGeometricalSet, name, destination, position);
  return set ? S_OK : E_FAIL;
}

// The caller picks the type through the flag, and the level is not asked. A refusal is flushed and
// reported as E_FAIL with an empty body, and the current tool does not change.
HRESULT QORMfRootFactory::CreateBodyInDestination(const QORUnicodeString& name, const QORISpecObject_var& destination,
                                                  std::uint32_t position, bool hybrid, QORISpecObject_var& body) {
  body = QORISpecObject_var();
  try {
    body = CreateBody(hybrid ? kHybridBody : MfTool, name, destination, position, false);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    body = QORISpecObject_var();
    return E_FAIL;
  }
  return body ? S_OK : E_FAIL;
}

HRESULT QORMfRootFactory::CreateBodyAfterDestination(const QORUnicodeString& name,
                                                     const QORISpecObject_var& destination, bool hybrid,
                                                     QORISpecObject_var& body) {
  // Emptied at the start, so that the caller's old handle is not mistaken for a result when the
  // creation fails.
  body = QORISpecObject_var();
  try {
    body = CreateBody(hybrid ? kHybridBody : MfTool, name, destination, 0, true);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    body = QORISpecObject_var();
    return E_FAIL;
  }
  return body ? S_OK : E_FAIL;
}

HRESULT QORMfRootFactory::CreateToolBox(const QORUnicodeString& name, const QORISpecObject_var& father,
                                        QORISpecObject_var& toolBox) {
  toolBox = QORISpecObject_var();
  // A tool box goes only into the part or into another tool box; any other father, or none, gives
  // E_FAIL before anything is created.
  const bool canHold = father && (As<QORIPrtPart>(father) || father->IsSubTypeOf(kToolBox));
  const auto children = canHold ? As<QORIDescendants>(father) : QORIDescendants_var();
  if (!children) return E_FAIL;
  const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), kToolBox, kToolBox, Container());
  toolBox = startUp ? startUp->Instanciate(name, Container(), 0) : QORISpecObject_var();
  if (!toolBox) return E_FAIL;
  // A box that its father's rules refuse is not left behind, and that is no success.
  if (FAILED(children->Append(toolBox))) {
    if (const auto life = As<LifeCycleObject>(toolBox)) life->remove(0);
    toolBox = QORISpecObject_var();
    return E_FAIL;
  }
  return S_OK;
}

// The part and its initial content.

QORIPrtPart_var QORMfRootFactory::CreatePart(const QORUnicodeString& name, bool productFlag) {
  const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), MfPart, MfPart, Container());
  const QORISpecObject_var part = startUp ? startUp->Instanciate(name, Container(), 0) : QORISpecObject_var();
  // Without a part nothing below can work, so this raises, whereas a missing optional piece
  // further down is merely skipped.
  if (!part) QORMfRaiseNull(kSource, L"MechanicalPart");

  const auto settings = QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl");
  QORISpecObject_var set;
  // Created before the main body, so the set stands ahead of it among the part's children.
  if (SettingIsOn(settings, kSetInNewPart)) set = CreateInDestination(kGeometricalSet, QORUnicodeString(), part, 0);

  const auto mainBody = As<QORISpecObject>(CreateMainTool(QORUnicodeString()));
  const auto access = As<QORISpecAttrAccess>(part);
  // Recorded now because AddPartProperties asks the part for its main tool, and the properties
  // later find the body to measure through this same attribute.
  if (const auto key = QORKeySetKivo::GetKeyMechanicalPartMainTool(access))
    access->SetSpecObject(key, mainBody.Get(), 0);
  if (const auto management = As<QORIPrtManagement>(part)) {
    // The last call wins: with a set in the new part, the set ends up as the current feature and
    // not the body.
    management->SetCurrentFeature(mainBody);
    if (set) management->SetCurrentFeature(set);
  }

  AddProduct(part, name, productFlag);
  AddDefaultValuesBag(part);
  AddPartProperties(part);

  // The ordered set goes inside the main body and not under the part, and only where the level
  // allows hybrid bodies. When created, it takes over as the current feature.
  if (QORUILevelManager::IRD_FULLHYBRIDBODY() && SettingIsOn(settings, kOrderedSetInNewPart)) {
    const auto ordered = CreateInDestination(kOrderedGeometricalSet, QORUnicodeString(), mainBody, 0);
    if (const auto management = As<QORIPrtManagement>(part); ordered && management)
      management->SetCurrentFeature(ordered);
  }

  if (!QORZvrLevelManagerCommon::NEW_PART_WITHOUT_REFPLANE())
    if (const auto newPart = As<QORIZviNewPartApplication>(part)) newPart->InitNewPart();

  if (TargetKeepsConfigurations()) InitAlgorithmConfigurations(part);
  ActivateTekaColors();
  if (const auto behaviours = As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part)) behaviours->ComputeVisuBehavior();

  // A single update at the end covers everything that was attached to the part above.
  part->Update(QORBaseUnknown_var());
  return As<QORIPrtPart>(part);
}

// Gives the part its product. Each missing piece, from the document to the product, ends the
// method quietly, and the part then stays without one.
void QORMfRootFactory::AddProduct(const QORISpecObject_var& part, const QORUnicodeString& name, bool productFlag) {
  const auto linkable = As<QORILinkableObject>(part);
  const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  if (!document) return;
  const auto roots = document->ListMembers(QORIContainer::InterfaceName());
  // The list counts from 1, so this takes the first root container of the document.
  const auto pieces = roots.IsEmpty() ? QORIAsmPiecesFactory_var() : As<QORIAsmPiecesFactory>(roots[1]);
  if (!pieces) return;
  const auto product = pieces->CreateProduct(name, productFlag ? 1 : 0);
  if (!product) return;
  const auto session = As<QORIProductInSession>(product);
  // The part is attached as a shape representation first, because the session calls below work on
  // the representations the product already has.
  product->AddShapeRepresentation(linkable.Get(), QORUnicodeString(), 1);
  if (session) {
    session->ActivateShapeRepresentation(QORUnicodeString());
    QORUnicodeString representation;
    // The active name is read back and activated under that name; the change is announced only
    // when the name could be read.
    if (session->GetActiveShapeRepresentationName(representation) == S_OK) {
      session->ActivateShapeRepresentation(representation);
      session->ShapeRepresentationsChanged(1, 1);
    }
  }
  if (const auto properties = As<QORIProperty>(product)) {
    properties->SetProperty("FromQORPart", std::int64_t{1});
    properties->SetProperty("IsRoot", std::int64_t{1});
  }
  product->SetPartNumber(name);
}

// The bag is tied to the part only through its attribute and is not added to the part's children.
// Without a start-up the part simply has no bag.
void QORMfRootFactory::AddDefaultValuesBag(const QORISpecObject_var& part) {
  const auto startUp =
      FindStartUp(QORISpecObject::InterfaceName(), MfDefaultValuesBag, MfDefaultValuesBag, Container());
  if (!startUp) return;
  const auto bag = startUp->Instanciate(QORUnicodeString(), Container(), 0);
  const auto access = As<QORISpecAttrAccess>(part);
  if (const auto key = bag ? QORKeySetKivo::GetKeyMechanicalPart_DefaultValuesObject(access) : QORISpecAttrKey_var())
    access->SetSpecObject(key, bag.Get(), 0);
}

// Makes the properties feature with its parameters, links it to the main body's result, and
// attaches it to the part as both a child and an attribute.
void QORMfRootFactory::AddPartProperties(const QORISpecObject_var& part) {
  const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), MfPartProperties, MfPartProperties, Container());
  if (!startUp) return;
  const auto properties = startUp->Instanciate(QORUnicodeString(L"MechanicalPartProperties"), Container(), 0);
  if (!properties) return;
  const auto access = As<QORISpecAttrAccess>(properties);

  // Parameters are no features here: they belong to the properties as their owner.
  if (const auto parameters = As<QORIKnqParmFactory>(Container())) {
    for (const PropertyParameter& entry : kPropertyParameters) {
      // Each dimension starts at 0.0; the number comes later, when the properties are measured and
      // stored.
      const auto parameter = parameters->CreateDimension(QORUnicodeString(entry.name),
                                                         QORParmDictionary::FindMagnitude(entry.magnitude), 0.0);
      // One parameter that cannot be made does not stop the others; its key stays unset.
      if (!parameter) continue;
      parameter->SetFlag(kComputedParameter);
      parameter->SetOwner(properties.Get());
      // This link is what the properties feature follows to read and write the value.
      if (const auto key = entry.key(access)) access->SetExternalObject(key, parameter.Get(), 0);
    }
  }

  const auto prtPart = As<QORIPrtPart>(part);
  const auto mainBody = prtPart ? As<QORISpecObject>(prtPart->GetMainTool()) : QORISpecObject_var();
  if (const auto resultIn = QORKeySetKivo::GetKeyMechanicalPartPropertiesResultIN(access); mainBody && resultIn) {
    // A hybrid body is linked as the input itself. Any other body is linked through its result
    // attribute, so the input follows whatever that attribute holds.
    if (mainBody->IsSubTypeOf(kHybridBody)) {
      access->SetSpecObject(resultIn, mainBody.Get(), 0);
    } else if (const auto bodyAccess = As<QORISpecAttrAccess>(mainBody)) {
      if (const auto resultOut = QORKeySetKivo::GetKeyMechanicalToolResultOUT(bodyAccess))
        access->SetLinkedAttribute(resultIn, bodyAccess->GetAttribute(resultOut).Get(), 0);
    }
  }

  if (const auto children = As<QORIDescendants>(part)) children->Append(properties);
  const auto partAccess = As<QORISpecAttrAccess>(part);
  if (const auto key = QORKeySetKivo::GetKeyMechanicalPart_PartProperties(partAccess))
    partAccess->SetSpecObject(key, properties.Get(), 0);
  // Updated only after the parameters, the input and the father are in place.
  properties->Update(QORBaseUnknown_var());
}

// Each configuration is started only when the part supports it, independently of the others.
void QORMfRootFactory::InitAlgorithmConfigurations(const QORISpecObject_var& part) {
  if (const auto visu = As<QORIZviAlgoConfigForVisu3D>(part)) visu->InitConfig();
  if (const auto attributes = As<QORIZviAlgoConfigForApplicativeAttributes>(part)) attributes->InitConfig();
  if (const auto graphics = As<QORIZviAlgoConfigForGP>(part)) graphics->InitConfig();
}

void QORMfRootFactory::ActivateTekaColors() {
  // Applies only while saving for Lumo, and the next test also drops targets older than the named
  // release; an equal one passes.
  if (QORGnVersionManagement::GetBackwardSaveMode() != QORGnVersionManagement::Lumo) return;
  if (QORGnVersionManagement::Compare(QORGnVersionManagement::GetTargetedVersion(), "VELOXLumoR25") == -1) return;
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(Container());
  // The graph itself must also report a document of this kind, so an ordinary one keeps its
  // colours as they are.
  if (graph && graph->IsTekatoLumoDocument()) graph->ActivateTekaColorsAlgorithm();
}
