// The children manager of aggregating features: the checked insertion of a child and what follows it
// (naming, colours, bodies change), removal, positions, roles and families of the children.

#include "Kivaform/MF0ROOT/QORMfRootDescendants.h"

#include <algorithm>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/MF0STARTUP/QORZVLinearityRulesExceptionsCollection.h"
#include "Kivaform/MF0STARTUP/QORZvrRenamingServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepSelSetServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

QOR_REGISTER(QORMfRootDescendants)
    .Kind(4)
    .Extends("MechanicalRoot", "Bloc", "Constraint", "WireframeFeature", "Geometrical2DWireFrame",
             "Geometrical3DWireFrame", "GeometricalSubElement", "FeatureAXIS", "FeatureEXTREMITY", "FeaturePOINTONEDGE",
             "FeaturePropagation", "FeatureSuperBRep", "FeaturePLANARSUBELEMENT")
    .Answers<QORIDescendants, QORINewDescendants>();

namespace {

constexpr const char* kSource = "Kivaform/MF0ROOT/src/QORMfRootDescendants";
constexpr const char* kFeatureList = "_FtrList";
/// The level of the aggregation rules at which fathers consult them.
constexpr int kRulesConsulted = 2;
/// The rules that an insertion asks for.
constexpr int kInsertionRules = 1;

bool IsFamily(int kind, int listKind) {
  return kind == QORAttr::Component || (kind == QORAttr::List && listKind == QORAttr::Component);
}
bool IsList(const QORISpecAttrKey_var& key) { return key && key->GetType() == QORAttr::List; }
bool IsUnique(const QORISpecAttrKey_var& key) { return key && key->GetType() == QORAttr::Component; }

/// All the descendants of a child, each after its own, through the family-aware children when it has them.
void AppendDescendants(const QORISpecObject_var& child, const char* interfaceName,
                       QORListValQORISpecObject_var& children) {
  if (const auto families = As<QORINewDescendants>(child))
    families->GetAllChildren(interfaceName, children);
  else if (const auto below = As<QORIDescendants>(child))
    children.Append(below->GetAllChildren(interfaceName));
}

}  // namespace

QORISpecObject_var QORMfRootDescendants::Feature() { return As<QORISpecObject>(Identity()); }
QORISpecAttrAccess_var QORMfRootDescendants::Access() { return As<QORISpecAttrAccess>(Identity()); }

// The aggregation rules.

HRESULT QORMfRootDescendants::CheckAggregationRules(const QORISpecObject_var& child, const QORISpecObject_var& father,
                                                    Verdict& verdict, int mode) {
  constexpr QORTrail trail{"QORMfRootDescendants::CheckAggregationRules"};
  if (!child || !father) return trail.Fail(100);
  verdict = RulesNotConsulted;
  const auto rules = As<QORIZviAggregationRules>(father);
  if (QORZvrLevelManagerCommon::ZVR_AggRules_BEHAVIOUR() != kRulesConsulted || mode == kWithoutRules || !rules)
    return S_OK;
  QORListValQORUnicodeString messages;
  if (rules->IsAggregationValidWithRules(child, &messages, kInsertionRules) == S_OK) {
    verdict = Accepted;
    return S_OK;
  }
  if (QORZvrLevelManagerCommon::ZVR_AggRules_TRACES()) {
    if (const auto traces = QORCreateInstance<QORIZviAggregationRulesTraces>("QOREZvrAggregationRulesTraces"))
      traces->TraceRefusal(child, father, messages);
    else
      QORSysBftier(3111,
                   "QORMfRootDescendants::CheckAggregationRules impossible d'utiliser les traces de  "
                   "QOREZvrAggregationRulesTraces",
                   0);
  }
  QORZVLinearityRulesExceptionsCollection exceptions(child, father);
  unsigned char accepted = 0;
  if (FAILED(exceptions.CheckRules(accepted))) return trail.Fail(200);
  verdict = accepted ? Accepted : Refused;
  return S_OK;
}

bool QORMfRootDescendants::MayInsert(const QORISpecObject_var& child, int mode, int refusalCode,
                                     const char* refusalText, const QORRaisePair& documentPair) {
  if (!child) return false;
  Verdict verdict = RulesNotConsulted;
  if (FAILED(CheckAggregationRules(child, Feature(), verdict, mode)) || verdict == Refused) {
    QORSysBftier(refusalCode, refusalText, 0);
    return false;
  }
  unsigned char same = 0;
  QORKivaInternalServices::AreObjectsInSameDocument(QORBaseUnknown_var(Identity()), child, same);
  if (!same) QORMfRaiseInternal(documentPair, kSource, L"the candidate component does not belong to the same document");
  return true;
}

// The core insertions.

HRESULT QORMfRootDescendants::Append(const QORISpecObject_var& child, const QORISpecAttrKey_var& family, int mode) {
  if (!family || !MayInsert(child, mode, 2997, "        QORMfRootDescendants::Append FAILED", QORRaiseSite::ErrorTrace))
    return E_FAIL;
  NameAfterFather(child);
  const auto access = Access();
  if (!IsList(family) && access->TestAttributeValue(family, 0))
    QORMfRaiseInternal(QORRaiseSite::ErrorTrace, kSource, L"another child has already the unique role in ");
  if (FAILED(access->SetSpecObject(family, child.Get(), 0))) return E_FAIL;
  UpdateColoursOfADatum(child);
  AfterInsertion(child);
  Rename(child, 0);
  DispatchBodiesChange(child);
  return S_OK;
}

HRESULT QORMfRootDescendants::Prepend(const QORISpecObject_var& child, const QORISpecAttrKey_var& family, int mode) {
  if (!family || !MayInsert(child, mode, 2999, "        QORMfRootDescendants::Prepend FAILED", QORRaiseSite::General))
    return E_FAIL;
  NameAfterFather(child);
  const auto access = Access();
  if (IsList(family)) {
    if (FAILED(access->SetSpecObject(family, child.Get(), 0))) return E_FAIL;
    access->MoveSpecObject(family, child.Get(), 1);
  } else {
    if (access->TestAttributeValue(family, 0))
      QORMfRaiseInternal(kSource, L"another child has already the unique role in ");
    if (FAILED(access->SetSpecObject(family, child.Get(), 0))) return E_FAIL;
  }
  AfterInsertion(child);
  Rename(child, 0);
  DispatchBodiesChange(child);
  return S_OK;
}

HRESULT QORMfRootDescendants::AddChild(const QORISpecObject_var& child, int position, const QORISpecAttrKey_var& family,
                                       int mode) {
  if (!family || !MayInsert(child, mode, 2998, "        QORMfRootDescendants::AddChild FAILED", QORRaiseSite::General))
    return E_FAIL;
  if (position == 0) return S_FALSE;
  if (position == 1) return Prepend(child, family, mode);
  NameAfterFather(child);
  const auto access = Access();
  if (IsUnique(family) && access->TestAttributeValue(family, 0))
    QORMfRaiseInternal(kSource, L"another child has already the unique role in family ");
  if (FAILED(access->SetSpecObject(family, child.Get(), 0))) return E_FAIL;
  if (IsList(family) && position <= access->GetListSize(family)) access->MoveSpecObject(family, child.Get(), position);
  AfterInsertion(child);
  Rename(child, 1);
  DispatchBodiesChange(child);
  return S_OK;
}

/// The child takes this root's naming father, so that a child without a name of its own is named among the
/// features of the whole part. It is set before the child is stored: a refusal of a unique role keeps it.
void QORMfRootDescendants::NameAfterFather(const QORISpecObject_var& child) {
  child->SetAutoNameFather(GetAutoNameFather());
}

/// The father's model events reach the child, and the father's notifier and the selection sets hear of it.
void QORMfRootDescendants::AfterInsertion(const QORISpecObject_var& child) {
  if (const auto events = As<QORIModelEvents>(Identity())) events->ConnectTo(child->Identity());
  if (const auto notifier = As<QORIZVNotifier>(Identity())) notifier->IAppend(child.Get());
  QORZvrBRepSelSetServices::ProcessOnGeometricalElementCreated(child);
}

/// With colours on naming nodes, a datum that enters a geometrical set gets the set's colours.
void QORMfRootDescendants::UpdateColoursOfADatum(const QORISpecObject_var& child) {
  const auto feature = Feature();
  if (!QORZvrColorOnNodeServices::COLORS_ON_NODES(feature)) return;
  const auto behaviour = As<QORIMf3DBehavior>(child);
  if (!behaviour || FAILED(behaviour->IsADatum())) return;
  if (QORZvrSetServices::IsAGSOrAnOGS(QORBaseUnknown_var(Identity()), 0) == S_OK)
    QORZvrColorOnNodeServices::UpdateMyNodeAndScopeProperty(child, 1);
}

void QORMfRootDescendants::Rename(const QORISpecObject_var& child, int flag) {
  const auto feature = Feature();
  const bool root = feature->IsSubTypeOf("MechanicalRoot") && !(flag == 1 && feature->IsSubTypeOf("Sketch"));
  const bool renames = root || feature->IsSubTypeOf("WireframeFeature") ||
                       feature->IsSubTypeOf("Geometrical3DWireframe") ||
                       feature->IsSubTypeOf("MechanicalShapeFeature") || feature->IsSubTypeOf("GeometricalElement3D");
  if (!renames) return;
  QORUnicodeString name;
  QORZvrRenamingServices::CheckAndChangeFeatureName(child, name);
}

void QORMfRootDescendants::DispatchBodiesChange(const QORISpecObject_var& child) {
  const auto request = As<QORIPartRequest>(Identity());
  if (!request || !As<QORIBasicTool>(child)) return;
  if (QORCallbackManager* callbacks = GetDefaultCallbackManager(Identity()))
    callbacks->DispatchCallbacks(request->GetBodiesChangeEventName(), Identity(), nullptr);
}

// On the default family.

QORISpecAttrKey_var QORMfRootDescendants::GetDefaultFamilyKey() {
  const auto access = Access();
  const auto key = access ? QORKeySetKivo::GetKeyMechanicalFeature_FtrList(access) : QORISpecAttrKey_var();
  return key ? key : GetFamilyKey(QORUnicodeString(kFeatureList));
}

HRESULT QORMfRootDescendants::Append(const QORISpecObject_var& child) {
  return Append(child, GetDefaultFamilyKey(), 0);
}
HRESULT QORMfRootDescendants::Prepend(const QORISpecObject_var& child) {
  return Prepend(child, GetDefaultFamilyKey(), 0);
}
HRESULT QORMfRootDescendants::AddChild(const QORISpecObject_var& child, int position) {
  return AddChild(child, position, GetDefaultFamilyKey(), 0);
}

HRESULT QORMfRootDescendants::RemoveChild(const QORISpecObject_var& child) {
  if (!child) return E_FAIL;
  const auto father = child->GetFather();
  const auto feature = Feature();
  if (father && father == feature)
    feature->RemoveComponent(child);
  else if (father)
    QORMfRaiseInternal(kSource, L"the feature does not belong to the current family");
  if (const auto notifier = As<QORIZVNotifier>(Identity())) notifier->IRemove(child.Get());
  return S_OK;
}

int QORMfRootDescendants::GetPosition(const QORISpecObject_var& child) {
  return GetPosition(child, GetDefaultFamilyKey());
}

HRESULT QORMfRootDescendants::SetPosition(const QORISpecObject_var& child, int position) {
  const auto family = GetRoleKey(child);
  if (!family || !IsList(family)) return E_FAIL;
  const auto access = Access();
  const int size = access->GetListSize(family);
  const HRESULT moved = access->MoveSpecObject(family, child.Get(), std::clamp(position, 1, size));
  if (const auto notifier = As<QORIZVNotifier>(Identity())) notifier->IChangeComponent(child.Get());
  return moved;
}

QORISpecObject_var QORMfRootDescendants::GetChildAtPosition(int position) {
  return GetChild(position, GetDefaultFamilyKey());
}

int QORMfRootDescendants::GetNumberOfChildren() { return GetNumberOfChildren(GetDefaultFamilyKey()); }

// By family.

QORISpecAttrKey_var QORMfRootDescendants::FamilyNamed(const QORUnicodeString& family) {
  const auto access = Access();
  return AttributeKeyOf(access, family.ConvertToChar().c_str());
}

HRESULT QORMfRootDescendants::Append(const QORISpecObject_var& child, const QORUnicodeString& family) {
  return Append(child, GetFamilyKey(family), 0);
}
HRESULT QORMfRootDescendants::Prepend(const QORISpecObject_var& child, const QORUnicodeString& family) {
  return Prepend(child, GetFamilyKey(family), 0);
}
HRESULT QORMfRootDescendants::AddChild(const QORISpecObject_var& child, int position, const QORUnicodeString& family) {
  return AddChild(child, position, GetFamilyKey(family), 0);
}

int QORMfRootDescendants::GetPosition(const QORISpecObject_var& child, const QORUnicodeString& family) {
  const auto key = FamilyNamed(family);
  return key ? GetPosition(child, key) : 0;
}

int QORMfRootDescendants::GetPosition(const QORISpecObject_var& child, const QORISpecAttrKey_var& family) {
  if (IsUnique(family)) return 1;
  if (!IsList(family) || !child) return 0;
  return Access()->LocateSpecObject(family, child.Get());
}

QORISpecObject_var QORMfRootDescendants::GetChild(int position, const QORUnicodeString& family) {
  const auto key = FamilyNamed(family);
  return key ? GetChild(position, key) : QORISpecObject_var();
}

QORISpecObject_var QORMfRootDescendants::GetChild(int position, const QORISpecAttrKey_var& family) {
  return family ? Access()->GetSpecObject(family, position) : QORISpecObject_var();
}

int QORMfRootDescendants::GetNumberOfChildren(const QORUnicodeString& family) {
  const auto key = FamilyNamed(family);
  return key ? GetNumberOfChildren(key) : 0;
}

int QORMfRootDescendants::GetNumberOfChildren(const QORISpecAttrKey_var& family) {
  if (IsList(family)) return Access()->GetListSize(family);
  if (IsUnique(family)) return Access()->TestAttributeValue(family, 0) ? 1 : 0;
  return 0;
}

QORISpecAttrKey_var QORMfRootDescendants::GetFamilyKey(const QORUnicodeString& family) {
  if (const auto key = FamilyNamed(family)) return key;
  const std::string name = family.ConvertToChar();
  const int quality = name == kFeatureList ? QORAttr::Neutral : QORAttr::In;
  if (const auto feature = Feature()) feature->AddAttribute(name.c_str(), QORAttr::List, QORAttr::Component, quality);
  return FamilyNamed(family);
}

QORISpecAttrKey_var QORMfRootDescendants::GetRoleKey(const QORISpecObject_var& child) {
  if (!child) return {};
  const auto feature = Feature();
  for (const auto& link : child->InverseAttrLink(QORIDescendants::InterfaceName(), "", "")) {
    if (!IsFamily(link->GetType(), link->GetListType())) continue;
    if (link->GetOwner() != feature) QORMfRaiseInternal(kSource, L"the object has a role in another family ");
    return Access()->GetAttrKey(link->GetName().c_str());
  }
  return {};
}

void QORMfRootDescendants::ListFamilyKeys(QORListValQORISpecAttrKey_var& families) {
  const auto access = Access();
  if (!access) return;
  for (const auto& key : access->ListAttrKeys())
    if (IsFamily(key->GetType(), key->GetListType())) families.Append(key);
}

QORUnicodeString QORMfRootDescendants::GetRole(const QORISpecObject_var& child) {
  const auto key = GetRoleKey(child);
  if (!key) QORMfRaiseInternal(kSource, L"Invalid role for the child ");
  return QORUnicodeString(key->GetName().c_str());
}

void QORMfRootDescendants::ListFamilies(QORListValQORUnicodeString& families) {
  QORListValQORISpecAttrKey_var keys;
  ListFamilyKeys(keys);
  for (const auto& key : keys) families.Append(QORUnicodeString(key->GetName().c_str()));
}

void QORMfRootDescendants::ChangeRole(const QORISpecObject_var& child, const QORUnicodeString& family) {
  const auto from = GetRoleKey(child);
  if (!from) return;
  const auto to = GetFamilyKey(family);
  if (!to) return;
  child->ChangeFather(from, Feature(), to);
}

// Listings.

QORListValQORISpecObject_var QORMfRootDescendants::GetDirectChildren(const char* interfaceName) {
  const auto feature = Feature();
  return feature ? feature->ListComponents(interfaceName) : QORListValQORISpecObject_var();
}

void QORMfRootDescendants::GetDirectChildren(const char* interfaceName, QORListValQORISpecObject_var& children) {
  children.Append(GetDirectChildren(interfaceName));
}

QORListValQORISpecObject_var QORMfRootDescendants::GetAllChildren(const char* interfaceName) {
  QORListValQORISpecObject_var all;
  GetAllChildren(interfaceName, all);
  return all;
}

void QORMfRootDescendants::GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children) {
  const auto feature = Feature();
  if (!feature) return;
  const auto answering = feature->ListComponents(interfaceName);
  for (const auto& component : feature->ListComponents(QORBaseUnknown::InterfaceName())) {
    AppendDescendants(component, interfaceName, children);
    if (answering.Locate(component)) children.Append(component);
  }
}

/// The values of a family (every one of a list, the value of a unique role), each after its descendants when
/// asked.
void QORMfRootDescendants::AppendFamilyValues(const char* interfaceName, QORListValQORISpecObject_var& children,
                                              const QORISpecAttrKey_var& family, bool withDescendants) {
  const auto access = Access();
  if (!access || !family) return;
  QORListValQORISpecObject_var values;
  if (IsList(family))
    for (int position = 1; position <= access->GetListSize(family); ++position)
      values.Append(access->GetSpecObject(family, position));
  else if (IsUnique(family))
    values.Append(access->GetSpecObject(family, 0));
  // The family holds components of this feature: those that answer are among its components that answer.
  const auto answering = Feature()->ListComponents(interfaceName);
  for (const auto& child : values) {
    if (!child) continue;
    if (withDescendants) AppendDescendants(child, interfaceName, children);
    if (answering.Locate(child)) children.Append(child);
  }
}

void QORMfRootDescendants::ListChildren(const char* interfaceName, QORListValQORISpecObject_var& children,
                                        const QORISpecAttrKey_var& family) {
  AppendFamilyValues(interfaceName, children, family, false);
}

void QORMfRootDescendants::ListChildren(const char* interfaceName, QORListValQORISpecObject_var& children,
                                        const QORUnicodeString& family) {
  if (const auto key = FamilyNamed(family)) ListChildren(interfaceName, children, key);
}

void QORMfRootDescendants::GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children,
                                          const QORUnicodeString& family) {
  if (const auto key = FamilyNamed(family)) AppendFamilyValues(interfaceName, children, key, true);
}

// The father that children name themselves after.

QORISpecObject_var QORMfRootDescendants::GetAutoNameFather() {
  if (const auto cached = autoNameFather_.Get()) return As<QORISpecObject>(cached);
  const auto linkable = As<QORILinkableObject>(Identity());
  const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto roots = document ? As<QORIDocRoots>(document) : QORIDocRoots_var();
  const auto products = roots ? roots->GiveDocRoots() : QORListValQORBaseUnknown_var();
  if (products.IsEmpty()) return {};
  QORBaseUnknown_var father = products[1];
  const auto properties = As<QORIProduct>(father) ? As<QORIProperty>(father) : QORIProperty_var();
  if (properties && properties->HasProperty("FromQORPart")) {
    const auto container = As<QORIPrtContainer>(document->Container("QORPrtCont"));
    const auto part = container ? container->GetPart() : QORISpecObject_var();
    father = part;
  }
  autoNameFather_ = QORBaseUnknown_WR(father.Get());
  return As<QORISpecObject>(father);
}
