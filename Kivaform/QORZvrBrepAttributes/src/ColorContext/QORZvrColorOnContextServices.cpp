// The node-by-node decisions of colours on naming nodes: display and overwrite of a node's property, the
// computers of its context, the propagation to children, and the records of nodes in their context.

#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextServices.h"

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextNodesAndScope.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextScopeGroups.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNSubElemHelper.h"

namespace {

using Computer = QORBrpVisuAttributeOnNodeComputer;
using Attribute = QORBrpVisuAttributeOnScope;
using PAO = QORBrpPriorityAndOwnerAttr;

constexpr const char* kColorOnContextServices = "ZvrColorOnContextServices";
/// Priorities from which a node's own property shows whatever the context, and of a sub-element's colour.
constexpr std::uint16_t kDelegatePriority = 70;
// Serves SubElementNodeTakes as the dividing line for faces and sub-elements: below it a property
// is taken, above it refused, and exactly on it the colour manager is asked.
constexpr std::uint16_t kSubElementPriority = 80;
// At this priority CanIDisplayMyNodeProperty lets the property show if its owner and the scope
// have the same default colour type.
constexpr std::uint16_t kFeaturePriority = 40;
// At this priority the owner number is compared with the key of the node itself, not with that of
// a feature.
constexpr std::uint16_t kNodeOwnPriority = 60;
/// The manager lists a B-rep feature's nodes in its second mode.
constexpr int kManagerNodesMode = 2;
/// A scope whose flag has this bit takes no propagated properties.
constexpr std::uint32_t kNoPropagationFlag = 0x04;

std::int16_t Mapped(std::uint16_t priority) {
  return static_cast<std::int16_t>(QORZvlColor::ManagePriorityLegacy(priority));
}

/// The owner of a scope's property (colour from index 1, opacity from index 0); 0 when it has none.
std::uint32_t ScopeOwner(const QORBrpScope* scope, QORVisPropertyType type) {
  const auto attribute = scope->GetVisuAttribute();
  std::uint32_t owner = 0;
  if (attribute) attribute->GetUIntValue(type == QORVPColor ? Attribute::ColorOwner : Attribute::OpacityOwner, owner);
  return owner;
}

int ComputerPropertyOf(QORVisPropertyType type) {
  return type == QORVPColor ? Computer::ColorAttribute : Computer::OpacityAttribute;
}

/// Whether the features of number `owner` and the scope have the same type for colour.
bool SameColourTypeAsOwner(QORBrpScope* scope, std::uint32_t owner) {
  QORVisPropertiesValues values;
  QORZvrBehaviorType ownerType = 0, scopeType = 0;
  // The owner is only a number, so it has to be looked up in the naming context of the scope's own
  // feature before its scope, taken in the same graph, can be asked for a type.
  const auto context = NamingContextOf(As<QORISpecObject>(QORZvlGNServices::FindFeatureFromSpecID(scope)));
  const QORBaseUnknown_var feature =
      context ? QORMfBRepServices::FindFeature(owner, context, QORMfBRepServices::FindAlways, 0) : QORBaseUnknown_var();
  // Only the types matter; the colour values are fetched because the call returns them too. Both
  // types start at 0, so one that the call leaves unset is compared as 0.
  QORZvlColor::GetDefaultColor(QORZvlGNServices::GetScope(feature, scope->GetGraph(), 0), values, ownerType);
  QORZvlColor::GetDefaultColor(scope, values, scopeType);
  return ownerType == scopeType;
}

/// The node of the walk up from the record's node whose context decides whether the record's property
/// shows: the last father that took the property from the same owner.
struct WalkEnd {
  QORBrpObject* node = nullptr;
  std::unique_ptr<Computer> computer;
  QORBrpScope* scope = nullptr;
};

// Always returns S_OK; the caller learns from `end` whether the walk got anywhere, because
// end.node is still the start and end.computer null when no father qualified. For a start with
// owner 12 and two modification fathers above it with owners 12 and 15, the walk ends on the first
// father.
HRESULT WalkUpToOwner(Computer* computer, QORBrpScope* scope, QORBrpObject* start, std::uint32_t owner,
                      QORVisPropertyType type, unsigned char flag, WalkEnd& end) {
  end.node = start;
  QORBrpObject* current = start;
  // The bound ends the walk even if the father links never run out.
  for (int depth = 0; current && depth < 10000; ++depth) {
    QORBrpObject* father = nullptr;
    if (FAILED(QORZvrGPGNSubElemHelper(current).GetHigherFatherNode(father)) || !father) return S_OK;
    std::unique_ptr<Computer> fatherComputer;
    QORBrpScope* fatherScope = nullptr;
    // Each step asks from the context of the last accepted father; only the first step uses the
    // computer and scope of the caller. The pointer stays valid because end.computer is replaced
    // only after the father has been tested.
    Computer* askedComputer = end.computer ? end.computer.get() : computer;
    QORBrpScope* askedScope = end.scope ? end.scope : scope;
    if (FAILED(QORZvrColorOnContextServices::CreateComputerForParentNode(askedScope, askedComputer, father,
                                                                         fatherComputer, fatherScope, flag)))
      return S_OK;
    QORBrpVisuAttributeOnNode_var attribute;
    PAO fatherOwner;
    fatherComputer->GetComputedVisuAttribute(nullptr, father, ComputerPropertyOf(type), attribute, fatherOwner);
    // Tested before `end` is changed, so a father that took the property from another owner is
    // never recorded.
    if (fatherOwner.GetOwner() != owner) return S_OK;
    // Node, computer and scope move together, because the caller goes on with all three as one
    // context.
    end.node = father;
    end.computer = std::move(fatherComputer);
    end.scope = fatherScope;
    // A father that is not a modification node can still be the end of the walk, but nothing above
    // it is looked at.
    if (!father->IsAModificationNode()) return S_OK;
    current = father;
  }
  return S_OK;
}

/// A node with two or more fathers: a modification node takes the property that its higher father gives,
/// any other node a property of at least its priority.
HRESULT OverwritesOnSeveralFathers(QORBrpObject* node, std::int16_t currentPriority, std::int16_t newPriority,
                                   QORBrpObject* source, unsigned char& canOverwrite) {
  // For a modification node the priorities play no part: only a source with the key of its higher
  // father is accepted, so with a null source the answer stays 0.
  if (node->IsAModificationNode()) {
    QORBrpObject* father = nullptr;
    if (FAILED(QORZvrGPGNSubElemHelper(node).GetHigherFatherNode(father)) || !father) return E_FAIL;
    if (source && source->GetKey() == father->GetKey()) canOverwrite = 1;
  }
  // Equality is enough here, whoever the owners are: a current priority of 60 gives way to a new
  // 60, but not to a new 40.
  if (!canOverwrite && !node->IsAModificationNode() && currentPriority <= newPriority) canOverwrite = 1;
  return S_OK;
}

/// A face or sub-element node at equal priority from another owner: a property below the sub-elements'
/// priority is taken, one at it too unless the current owner is a B-rep feature whose colour manager lists
/// the node; one above it is not taken.
unsigned char SubElementNodeTakes(QORBrpObject* node, const QORIContainer_var& container,
                                  const QORBaseUnknown_var& owning, std::uint32_t currentOwner,
                                  std::int16_t newPriority) {
  // The caller comes here only when both priorities are equal, so newPriority also stands for the
  // current one. A priority of 60 is taken and one of 90 refused without any lookup; only 80 goes
  // on to the manager.
  const auto subElement = static_cast<std::int16_t>(kSubElementPriority);
  if (newPriority < subElement) return 1;
  if (newPriority > subElement) return 0;
  const auto naming = As<QORINamingContext>(container);
  const auto brep =
      As<QORIMfBRep>(naming ? QORMfBRepServices::FindFeature(currentOwner, naming, QORMfBRepServices::FindAlways, 0)
                            : QORBaseUnknown_var());
  QORIZviFtrBRepManagerForZVD_var manager;
  if (brep && SUCCEEDED(QORZviFtrBRepManagerForZVDFactory::CreateFtrBRepManagerForZVDFactory(owning, kManagerNodesMode,
                                                                                             manager))) {
    QORListPtrQORBrpObject designated;
    // Locate gives 0 for a node that is not in the list. If the current owner is not a B-rep
    // feature, or the manager cannot be made or cannot list its nodes, the property is taken.
    if (SUCCEEDED(manager->GetNodesOfBRepFeature(brep, designated, 1)) && designated.Locate(node) != 0) return 0;
  }
  return 1;
}

/// The number of the master of the feature that owns a node's scope, through the result it gives.
std::uint32_t MasterNumberOf(const QORBaseUnknown_var& owning) {
  // The master found first is kept unless its result behaviour really gives a feature; then the
  // master of that feature replaces it.
  QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(owning);
  if (const auto result = As<QORIMfResultBehaviour>(master)) {
    QORISpecObject_var given;
    if (SUCCEEDED(result->GetResultFeature(given)) && given)
      master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(given);
  }
  return QORZvlGNServices::GetDiezele(master);
}

/// Any other node at equal priority: the master of the node's feature wins, then the owner lower in the
/// specification tree, then the owner that the feature's delegation names as the giver of its nodes' property.
unsigned char OwnerTakesOver(const QORIContainer_var& container, const QORBaseUnknown_var& owning,
                             std::uint32_t currentOwner, std::uint32_t newOwner) {
  // The master comes before any order in the tree. With master 30, a new owner 30 wins even
  // against an owner lower in the tree, and a current owner 30 keeps its property against every
  // other owner.
  const std::uint32_t masterNumber = MasterNumberOf(owning);
  if (newOwner == masterNumber) return 1;
  if (currentOwner == masterNumber) return 0;
  // Only the order counts: the order leaves 0 exactly when the two owners cannot be ordered (an owner missing
  // or no order between them), and then the delegation decides.
  int order = 0;
  QORZvrColorOnNodeServices::IsFirstFeatureLowerInSpecTree(nullptr, newOwner, currentOwner, order, container);
  // An order of 1 or more means that the new owner is lower and takes over; a negative one means
  // that the current owner is lower and stays.
  if (order >= 1) return 1;
  if (order != 0) return 0;
  const auto delegation = As<QORIZviVisPropertiesDelegation>(owning);
  const auto naming = As<QORINamingContext>(container);
  QORBaseUnknown_var giver =
      naming ? QORMfBRepServices::FindFeature(currentOwner, naming, QORMfBRepServices::FindAlways, 0)
             : QORBaseUnknown_var();
  // The host's delegation takes the current owner's feature and answers, in its place, the feature that
  // gives the nodes their property.
  return delegation && SUCCEEDED(delegation->GetFeatureThatGivesMyNodesItsProperty(giver)) &&
                 QORZvlGNServices::GetDiezele(giver) == newOwner
             ? 1
             : 0;
}

}  // namespace

// First tests the property against the given scope and the scope of the node's master feature. If
// that fails and the node is a modification node, it repeats the test on the father where the
// property came from. canDisplay is cleared at the start, so it is 0 after an error.
HRESULT QORZvrColorOnContextServices::CanIDisplayMyNodeProperty(Computer* computer, QORBrpScope* scope,
                                                                QORZvrColorOnContextGPSingleton* record,
                                                                QORVisPropertyType type, unsigned char& canDisplay,
                                                                unsigned char flag) {
  canDisplay = 0;
  if (!computer || !scope || !record || !record->GetObject()) return E_FAIL;
  QORBrpObject* node = record->GetObject();
  QORBrpScope* nodeScope = node->GetScope();
  const QORISpecObject_var master =
      QORZvlGNServices::GetMasterFeature(QORZvlGNServices::FindFeatureFromSpecID(nodeScope), 0);
  QORBrpScope* second = nullptr;
  if (master) QORZvlColor::GetFtrScopeForVisuAttAccordingFtrType(master, second);
  // The node's own scope stands in when there is no master feature or the master names no scope
  // for its visual attributes.
  if (!second) second = nodeScope;
  if (!second) return E_FAIL;
  if (!scope->GetVisuAttribute() || !second->GetVisuAttribute()) return E_FAIL;

  const std::uint32_t owner = record->GetOwner(type);
  const std::uint16_t priority = record->GetPriority(type);
  // A record without an attribute has owner 0, and ScopeOwner also gives 0 for a scope without an
  // owner, so the two match and the property shows. Priorities below 70 other than 40 and 60 can
  // show only through such an owner match.
  if (priority >= kDelegatePriority || ScopeOwner(scope, type) == owner || ScopeOwner(second, type) == owner)
    canDisplay = 1;
  else if (priority == kFeaturePriority)
    canDisplay = SameColourTypeAsOwner(scope, owner) ? 1 : 0;
  else if (priority == kNodeOwnPriority)
    canDisplay = owner == node->GetKey() ? 1 : 0;
  if (canDisplay || !node->IsAModificationNode()) return S_OK;

  WalkEnd end;
  WalkUpToOwner(computer, scope, node, owner, type, flag, end);
  // Without progress the recursion below would ask the same question again for the same node; this
  // test is what makes each round start higher up.
  if (end.node == node || !end.computer) return S_OK;
  // A temporary record puts the same owner and priority on the father. If node 8 took a property
  // of priority 60 from owner 5, the test fails on node 8, but succeeds once the walk reaches
  // father 5, whose key equals the owner.
  QORZvrColorOnContextGPSingleton father(end.node);
  QORBrpPriorityAndOwnerAttr* attribute = nullptr;
  record->GetPAO(type, attribute);
  father.SetPAO(type, attribute);
  // `end` owns the computer passed on and must stay alive until the recursive call returns.
  return CanIDisplayMyNodeProperty(end.computer.get(), end.scope, &father, type, canDisplay, flag);
}

HRESULT QORZvrColorOnContextServices::CanPropertyOnNodeBeOverWrittenWithNewProperty(QORBrpObject* node, PAO* current,
                                                                                    PAO* proposed,
                                                                                    unsigned char& canOverwrite,
                                                                                    QORBrpObject* source) {
  if (!node || !proposed) return E_FAIL;
  canOverwrite = 0;
  // A node without a current property counts as owner 0 with priority 0, so a proposal whose
  // mapped priority is above 0 wins at once.
  const std::uint32_t currentOwner = current ? current->GetOwner() : 0;
  const std::int16_t currentPriority = current ? Mapped(current->GetPriority()) : 0;
  const std::uint32_t newOwner = proposed->GetOwner();
  const std::int16_t newPriority = Mapped(proposed->GetPriority());
  if (node->GetFathers().size() >= 2)
    return OverwritesOnSeveralFathers(node, currentPriority, newPriority, source, canOverwrite);

  // For a node with fewer than two fathers the higher mapped priority wins, and an owner may
  // always renew its own property at the same priority. 60 replaces 40, and 40 does not replace
  // 60.
  if (currentPriority < newPriority || (currentPriority == newPriority && currentOwner == newOwner)) canOverwrite = 1;
  // Only a tie between two different owners goes on from here, for example 60 from owner 7 against
  // 60 from owner 9.
  if (canOverwrite || currentPriority != newPriority || currentOwner == newOwner) return S_OK;
  const QORIContainer_var container = QORZvlGNServices::FindSpecContainer(node->GetGraph());
  // Without a container the owners cannot be looked up, so the current property stays, and this is
  // not reported as an error.
  if (!container) return S_OK;
  const QORBaseUnknown_var owning = QORZvlGNServices::FindFeatureFromSpecID(node->GetScope());
  const int nodeType = QORReportGNAccess::GetNodeType(node);
  canOverwrite = nodeType == 0 || nodeType == 4
                     ? SubElementNodeTakes(node, container, owning, currentOwner, newPriority)
                     : OwnerTakesOver(container, owning, currentOwner, newOwner);
  return S_OK;
}

HRESULT QORZvrColorOnContextServices::WillPropertyOnNodeBeErased(PAO* onNode, PAO* context, unsigned char& erased) {
  if (!onNode || !context) return E_INVALIDARG;
  // Two properties without an owner both have number 0 and must not count as the same owner.
  // `erased` is written only for a yes, so the caller has to set it to 0 beforehand.
  if (onNode->GetOwner() != 0 && onNode->GetOwner() == context->GetOwner()) erased = 1;
  return S_OK;
}

HRESULT QORZvrColorOnContextServices::CreateComputerForNodeOnCreatingScope(QORBrpObject* node,
                                                                           std::unique_ptr<Computer>& computer,
                                                                           unsigned char flag) {
  if (!node) return E_FAIL;
  const QORBaseUnknown_var feature = QORZvlGNServices::FindFeatureFromSpecID(node->GetScope());
  if (!feature) return E_FAIL;
  // Only a flag of exactly 1 ties the computer to the node's scope; with any other value it gets a
  // null scope and the flag 0.
  return QORZvlColor::CreateQORBrpVisuAttributeOnNodeComputer(
      flag == 1 ? node->GetScope() : nullptr, QORZvlGNServices::GetSpecContainer(feature), computer, flag == 1 ? 1 : 0);
}

HRESULT QORZvrColorOnContextServices::CreateComputerForParentNode(QORBrpScope* scope, Computer* computer,
                                                                  QORBrpObject* node,
                                                                  std::unique_ptr<Computer>& parentComputer,
                                                                  QORBrpScope*& parentScope, unsigned char flag) {
  if (!node || !scope || !computer) return E_INVALIDARG;
  QORListPtrQORBrpScope owning;
  computer->GetAncestorsOwningNode(node, scope, owning);
  // The list counts from 1, so this is its first ancestor. If the computer finds no ancestor
  // owning the node, the node's own scope is used.
  QORBrpScope* owningScope = !owning.IsEmpty() && owning[1] ? owning[1] : node->GetScope();
  const QORBaseUnknown_var feature = QORZvlGNServices::FindFeatureFromSpecID(owningScope);
  if (!feature) return E_FAIL;
  const HRESULT created = QORZvlColor::CreateQORBrpVisuAttributeOnNodeComputer(
      owningScope, QORZvlGNServices::GetSpecContainer(feature), parentComputer, flag);
  if (FAILED(created)) return created;
  // Set only after the computer exists, so on failure the caller's scope is unchanged.
  parentScope = owningScope;
  return S_OK;
}

// Looks at the direct sons only and adds to the caller's list without emptying it. Going deeper
// means calling it again for each child.
HRESULT QORZvrColorOnContextServices::GetChildrenToPropagateTo(QORBrpObject* node, QORListPtrQORBrpObject& children) {
  if (!node) return E_INVALIDARG;
  for (QORBrpObject* child : node->GetSons()) {
    if (!child || !(child->IsAModificationNode() || child->IsACopyNode())) continue;
    const QORBrpScope* scope = child->GetScope();
    // A child without a scope is dropped. Only the one bit counts: a status of 0x05 contains 0x04
    // and blocks the child, while 0x03 lets it through.
    if (scope && (scope->GetStatus() & kNoPropagationFlag) == 0) children.Append(child);
  }
  return S_OK;
}

HRESULT QORZvrColorOnContextServices::GetGPOnContext(QORBrpScope* scope, QORListPtrQORBrpObject& nodes,
                                                     QORZvrColorOnContextGPRecords* records) {
  constexpr QORTrail trail{"QORZvrColorOnContextServices::GetGPOnContext"};
  // An empty list succeeds before the other arguments are looked at, so a null scope or null
  // records go unnoticed in that case.
  if (nodes.IsEmpty()) return S_OK;
  if (!scope || !records) return trail.Fail(100);
  const QORBaseUnknown_var feature = QORZvlGNServices::FindFeatureFromSpecID(scope);
  if (!feature) return trail.Fail(200);

  unsigned char usable = 1;
  const auto delegation = As<QORIZviVisPropertiesDelegation>(feature);
  // The given scope is set aside only if the delegation answers exactly S_OK and clears `usable`.
  // Each node is then computed in its own scope, and nodes without one get no record.
  if (delegation && delegation->CanBeUsedForContextualSelection(usable) == S_OK && usable == 0) {
    QORZvrColorOnContextScopeGroups groups;
    groups.GroupNodesByScope(nodes);
    for (int position = 1; position <= groups.Count(); ++position) {
      QORZvrColorOnContextNodesAndScope* group = nullptr;
      if (SUCCEEDED(groups.GetGroup(position, group)) && group)
        if (FAILED(ComputeGroupInScope(group->GetScope(), *group, *records))) return E_FAIL;
    }
    return S_OK;
  }
  const HRESULT computed = ComputeGroupInScope(scope, nodes, *records);
  return computed == E_OUTOFMEMORY ? trail.Fail(300) : computed;
}

// Fails only when the component cannot be created. The nodes are computed together and then asked
// for one by one; a node without a result is passed over, so there may be fewer records than
// nodes.
HRESULT QORZvrColorOnContextServices::ComputeGroupInScope(QORBrpScope* scope, QORListPtrQORBrpObject& nodes,
                                                          QORZvrColorOnContextGPRecords& records) {
  const auto component = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices);
  if (!component) return E_OUTOFMEMORY;
  component->SetComputeOnMasterFeature(0);
  component->Init(QORZvlGNServices::FindFeatureFromSpecID(scope), QORVPAllPropertyType, 0, 0);
  component->ComputeGPOnNodes(nodes);
  for (QORBrpObject* node : nodes) {
    if (!node) continue;
    // Starts at null for each node, so the result of the node before cannot be taken for this one.
    QORZvrColorOnContextGPSingleton* computed = nullptr;
    if (SUCCEEDED(component->GetComputedGPOfNode(node, computed)) && computed)
      records.push_back(std::make_unique<QORZvrColorOnContextGPSingleton>(
          static_cast<const QORZvrColorOnContextGPSingleton*>(computed)));
  }
  return S_OK;
}

HRESULT QORZvrColorOnContextServices::GetGPOnContext(QORListPtrQORBrpObject& nodes,
                                                     QORZvrColorOnContextGPRecords* records) {
  constexpr QORTrail trail{"QORZvrColorOnContextServices::GetGPOnContext"};
  // An empty list is an error here, whereas the overload with a scope accepts it.
  if (nodes.IsEmpty() || !records) return trail.Fail(100);
  QORZvrColorOnContextScopeGroups groups;
  if (FAILED(groups.GroupNodesByScope(nodes))) return trail.Fail(200);
  for (int position = 1; position <= groups.Count(); ++position) {
    QORZvrColorOnContextNodesAndScope* group = nullptr;
    // The result of a group is not looked at: a group that fails adds fewer records or none, and
    // the following groups are still computed. The group itself serves as the list of nodes.
    if (SUCCEEDED(groups.GetGroup(position, group)) && group) GetGPOnContext(group->GetScope(), *group, records);
  }
  return S_OK;
}
