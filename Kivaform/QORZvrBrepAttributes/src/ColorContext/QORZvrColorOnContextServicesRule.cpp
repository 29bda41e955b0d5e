// The priority rule of the colour-on-context component: a node takes its property from its higher father
// while the graphic-property continuity holds, and from the visual scope of its feature otherwise.

#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifGP_GN.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnScopeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNSubElemHelper.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrColorOnContextServicesImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr const char* kTrace = "TRACES_ZVR_GP_GN_COLOR_ALGO";
// A father at or above this priority hands its property down whatever the scope holds, and a node
// at or above it is not overwritten by PutScopeGPOnNode.
constexpr std::uint16_t kNodeOwnPriority = 60;
/// The colour software level from which propagation first types the scopes it crosses for colour.
constexpr int kTypedPropagationLevel = 200;

bool IsCovering(const QORBrpObject* node) { return QORMfGNServices::GetReportType(node) == MfNodeCovering; }

// The node is dereferenced, so it must not be null. GetNodeNewProperty traces the father only when
// parentComputer is set, which implies that there is a father.
void TraceCase(const char* text, const QORBrpObject* node, const char* reason) {
  ZvrTraceObject::Trace(kTrace, "%s%u%s", text, node->GetKey(), reason);
}

}  // namespace

// Any failure gives 0, the lowest priority, so a property that cannot be read loses every
// comparison made with the result.
std::uint16_t QORZvrColorOnContextServicesImpl::ComputedPriority(Computer* computer, QORBrpObject* node, int property,
                                                                 QORBrpScope* scope) {
  if (!computer || !node) return 0;
  QORBrpVisuAttributeOnNode_var attribute;
  PAO owner;
  if (FAILED(computer->GetComputedVisuAttribute(scope, node, property, attribute, owner))) return 0;
  return QORZvlColor::ManagePriorityLegacy(owner.GetPriority());
}

// Clears the context first, so nothing of an earlier node remains. If creating the computer fails,
// the father is already filled in, which is why callers test the computer as well as the father.
HRESULT QORZvrColorOnContextServicesImpl::BuildParentContext(QORBrpObject* node, ParentContext& parent) {
  parent = ParentContext();
  if (FAILED(QORZvrGPGNSubElemHelper(node).GetHigherFatherNode(parent.father)) || !parent.father) return E_FAIL;
  if (FAILED(QORZvrColorOnContextServices::CreateComputerForParentNode(featureScope_, computer_.get(), parent.father,
                                                                       parent.computer, parent.scope, newAlgorithm_)))
    return E_FAIL;
  return S_OK;
}

// Chooses where a node's property comes from. With continuity, modification nodes take it from the
// father, and copies and coverings weigh the father against the scope. All other nodes get the
// scope's property.
HRESULT QORZvrColorOnContextServicesImpl::GetNodeNewProperty(QORBrpObject* node, int type, int) {
  if (!node || !computer_) return E_INVALIDARG;
  // Buffered types are folded onto the plain ones because PutScopeGPOnNode does nothing for any
  // other type.
  if (type == Computer::BufferedColorAttribute) type = Computer::ColorAttribute;
  if (type == Computer::BufferedOpacityAttribute) type = Computer::OpacityAttribute;

  const bool hasFathers = !node->GetFathers().empty();
  // Storage for the context that ParentOf may build and return a pointer to; it must live as long
  // as parent is used.
  ParentContext own;
  ParentContext* parent = hasFathers ? ParentOf(node, own) : nullptr;
  const bool continuity = KeepsContinuity(node, parent);
  QORBrpObject* father = parent ? parent->father : nullptr;
  Computer* parentComputer = parent && parent->father ? parent->computer.get() : nullptr;

  // Copies and coverings are excluded here even when they are modification nodes, so that they
  // reach the priority comparison below.
  if (continuity && node->IsAModificationNode() && hasFathers && !node->IsACopyNode() && !IsCovering(node)) {
    TraceCase("QORZvrColorOnContextServicesImpl::GetNodeNewProperty : CAS 1 : Traitement du noeud : ", node,
              " On ne casse pas la continuite et on est Modif ");
    // Without a father's computer the node is left as it is; this case does not fall back to the
    // scope.
    if (parentComputer) {
      PropagateToChild(father, node, type);
      TraceCase("", father, " -> On prend les GPs du noeud ");
    }
    return S_OK;
  }
  if (continuity && (node->IsACopyNode() || IsCovering(node)))
    return TakeFromCopiedOrCovered(node, father, parentComputer, type);
  // Reached when continuity is broken, and also for nodes that are neither copies, coverings nor
  // modification nodes with fathers.
  PutScopeGPOnNode(node, type);
  TraceCase("QORZvrColorOnContextServicesImpl::GetNodeNewProperty : CAS 3 : Traitement du noeud : ", node,
            " -> On prend les GPs de notre scope");
  return S_OK;
}

QORZvrColorOnContextServicesImpl::ParentContext* QORZvrColorOnContextServicesImpl::ParentOf(QORBrpObject* node,
                                                                                            ParentContext& own) {
  // The cached context is used only when complete, and it is not checked against the node. Whoever
  // fills it must make sure that it fits the nodes asked about next.
  if (cachedParent_.father && cachedParent_.scope && cachedParent_.computer) return &cachedParent_;
  // The result is not tested: the caller sees a failed build as a missing father or computer.
  BuildParentContext(node, own);
  return &own;
}

bool QORZvrColorOnContextServicesImpl::KeepsContinuity(QORBrpObject* node, const ParentContext* parent) {
  // Starts at 1, so a node without a known father counts as having the same colour type, and
  // BreaksGPForDifferentFeatureType then keeps the continuity.
  unsigned char sameColourType = 1;
  if (parent && parent->father) QORZvrGPGNSubElemHelper(node).IsSameColorTypeAs(featureScope_, sameColourType);
  return continuityMode_ == NoGPBreak || (continuityMode_ == BreaksGPForDifferentFeatureType && sameColourType == 1);
}

HRESULT QORZvrColorOnContextServicesImpl::TakeFromCopiedOrCovered(QORBrpObject* node, QORBrpObject* father,
                                                                  Computer* parentComputer, int type) {
  TraceCase("QORZvrColorOnContextServicesImpl::GetNodeNewProperty : CAS 2 : Traitement du noeud : ", node,
            " On ne casse pas la continuite et on est IsACopy ou Covering");
  const std::uint16_t fatherPriority = parentComputer ? ComputedPriority(parentComputer, father, type) : 0;
  // A father at 60 wins without the scope being asked.
  if (parentComputer && fatherPriority >= kNodeOwnPriority) {
    PropagateToChild(father, node, type);
    TraceCase("QORZvrColorOnContextServicesImpl::GetNodeNewProperty : CAS 2a : Traitement du noeud : ", node,
              " -> On prend les GPs du noeud ");
    return S_OK;
  }
  // The father must be strictly stronger. Father 40 against scope 20 propagates from the father;
  // 40 against 40 falls through to the scope.
  if (ScopeOwnerPriority(type) < fatherPriority && parentComputer) {
    PropagateToChild(father, node, type);
    TraceCase("QORZvrColorOnContextServicesImpl::GetNodeNewProperty : CAS 2b : Traitement du noeud : ", node,
              " -> On prend les GPs du noeud ");
    return S_OK;
  }
  PutScopeGPOnNode(node, type);
  TraceCase("QORZvrColorOnContextServicesImpl::GetNodeNewProperty : CAS 2c : Traitement du noeud : ", node,
            " -> On prend les GPs de notre scope");
  return S_OK;
}

// Gives 0 when the scope has no owner for the property, so any father with a priority above 0
// beats it.
std::uint16_t QORZvrColorOnContextServicesImpl::ScopeOwnerPriority(int type) {
  unsigned int owner = 0;
  QORVisPropertiesValues values;
  QORZvrColorOnScopeServices::GetScopePropertyOwner(
      visualScope_, static_cast<Computer::QORBrpAttributeOnNodeType>(type), owner, values);
  std::uint32_t number = owner;
  std::uint16_t ownerPriority = 0;
  if (owner != 0) QORZvrColorOnNodeServices::GetOwnerPriorityFromDiezele(number, ownerPriority, feature_);
  return ownerPriority;
}

// Without an explicit computer the context's own is used. That is the child's side;
// GetNodeNewProperty uses the parent's computer only to read the father's priority.
HRESULT QORZvrColorOnContextServicesImpl::PropagateToChild(QORBrpObject* father, QORBrpObject* child, int type,
                                                           unsigned char* changed, Computer* computer) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::PropagateToChild"};
  if (!computer) computer = computer_.get();
  if (!computer) return trail.Fail(100);
  if (!father || !child) return trail.Fail(300, E_INVALIDARG);
  // The returned types are dropped because the calls are made for their effect on the scopes,
  // before the propagation runs. Only from this level on does a child without a scope make the
  // method fail.
  if (configuration_ && QORZvlSoftModifGP_GN::GetZvrSoftModifValueInConfig(*configuration_) >= kTypedPropagationLevel) {
    QORBrpScope* scope = child->GetScope();
    if (!scope) return trail.Fail(400);
    QORZvlColor::GetScopeTypeForColor(scope);
    for (QORBrpScope* parentScope : scope->GetListScopesParents()) QORZvlColor::GetScopeTypeForColor(parentScope);
  }
  // Receives the changed mark when the caller did not ask for it.
  unsigned char local = 0;
  return computer->PropagateBrpVisuAttribute(father, child, type, changed ? *changed : local);
}

// Writes the visual scope's property on the node under the scope's owner. It returns S_OK without
// writing when the type is neither plain colour nor plain opacity, when the scope has no owner or
// when the node's own property is stronger.
HRESULT QORZvrColorOnContextServicesImpl::PutScopeGPOnNode(QORBrpObject* node, int type) {
  if (!visualScope_ || !computer_ || !node) return E_INVALIDARG;
  if (type != Computer::ColorAttribute && type != Computer::OpacityAttribute) return S_OK;
  unsigned int owner = 0;
  QORVisPropertiesValues values;
  QORZvrColorOnScopeServices::GetScopePropertyOwner(
      visualScope_, static_cast<Computer::QORBrpAttributeOnNodeType>(type), owner, values);
  if (owner == 0) return S_OK;
  // Only the node's priority counts here, not the scope owner's: a node at 40 is overwritten and
  // one at 60 is kept.
  if (ComputedPriority(computer_.get(), node, type) >= kNodeOwnPriority) return S_OK;

  std::uint32_t number = owner;
  std::uint16_t priority = 0;
  QORZvrColorOnNodeServices::GetOwnerPriorityFromDiezele(number, priority, feature_);
  const bool colour = type == Computer::ColorAttribute;
  // The attribute carries the number and priority of the scope's owner, not those of the current
  // feature, so later priority comparisons see where the value came from.
  const PAO attribute(owner, priority, colour ? PAO::Color : PAO::Opacity);
  const QORBrpVisuAttributeOnNode_var onNode = GetOrGenerateVisuAttributeOnNodeForColor(node);
  if (!onNode) return E_FAIL;
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  if (colour) {
    values.GetColor(red, green, blue);
    onNode->SetComputedValue(QORBrpVisuAttributeOnNode::Color, {red, green, blue}, 0);
  } else {
    values.GetOpacity(opacity);
    onNode->SetComputedValue(QORBrpVisuAttributeOnNode::Opacity, {}, opacity);
  }
  // The value set above is handed over together with its owner here; the early returns before this
  // point leave the computer untouched.
  return computer_->PutVisuAttributeOnNode(node, onNode.Get(), attribute);
}
