/*
 * Puts a buffered color or opacity on a node, provided the owner already recorded there does not
 * outrank the new one. The factory refuses a null scope, which lets the later calls use the scope
 * untested; the node must be of the same graph. One attribute object per node serves both
 * properties, each with its own priority and owner, and it is stored back at the end.
 */
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"

HRESULT QORBrpVisuAttributeOnNodeComputer::CreateQORBrpVisuAttributeOnNodeComputer(
    QORBrpScope* scope, std::unique_ptr<QORBrpVisuAttributeOnNodeComputer>& computer) {
  computer.reset();
  if (!scope) return E_FAIL;
  computer.reset(new QORBrpVisuAttributeOnNodeComputer(scope));
  return S_OK;
}

HRESULT QORBrpVisuAttributeOnNodeComputer::PutVisuAttributeOnNode(
    QORBrpObject* node, const QORBrpVisuAttributeOnNode* attribute, const QORBrpPriorityAndOwnerAttr& owner,
    QORBrpPriorityAndOwnerAttr::QORBrpPAOType type) const {
  if (!node || !attribute || node->GetGraph() != scope_->GetGraph()) return E_INVALIDARG;
  int property = 0;
  if (type == QORBrpPriorityAndOwnerAttr::BufferedColor)
    property = QORBrpVisuAttributeOnNode::Color;
  else if (type == QORBrpPriorityAndOwnerAttr::BufferedOpacity)
    property = QORBrpVisuAttributeOnNode::Opacity;
  else
    return E_INVALIDARG;

  const QORBrpVisuAttributeOnNode_var onNode = GetOrGenerateVisuAttributeOnNodeForColor(node);
  if (!onNode) return E_FAIL;
  const QORBrpPriorityAndOwnerAttr current = onNode->GetPriorityAndOwner(property);
  // Owner 0 means none, so two values without an owner are not taken as having the same one.
  const bool sameOwner = current.GetOwner() != 0 && current.GetOwner() == owner.GetOwner();
  // With priority 5 on the node, a value of priority 3 is refused unless its owner is the same; an
  // equal priority replaces.
  if (current.GetPriority() > owner.GetPriority() && !sameOwner) return S_FALSE;
  // Comes before the owner is changed, so that a value not taken leaves the recorded priority and
  // owner as they were.
  if (onNode->TakeBufferedValue(property, *attribute) != S_OK) return S_FALSE;
  onNode->ResetValue(property);
  onNode->SetPriorityAndOwner(property, QORBrpPriorityAndOwnerAttr(owner.GetOwner(), owner.GetPriority(), type));
  return SetVisuAttributeOnNodeForColor(node, onNode.Get());
}
