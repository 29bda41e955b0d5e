// The node of a feature access in the specification tree: its update takes the access's icon, hides the node
// of an access not shown, and refreshes the node's name and icon.

#include "Kivaform/QORZvrBrepAccess/QORFeatureAccessNode.h"

#include "Kivaform/QORZvrBrepAccess/QORFeatureAccessImpl.h"

QOR_REGISTER(QORFeatureAccessNode)
    .Kind(2)
    .Base("QORNodeExtension")
    .Component("Kivaform")
    .Declares("QORFeatureAccessImpl_node", "QORNavigNode")
    .Extends("QORFeatureAccessImpl_node")
    .Answers<QORINavigElement, QORINavigModify>();

void QORFeatureAccessNode::UpdateElem(QORNavigInstance* instance) {
  const QORIGraphNode_var node = GraphNode();
  auto* access = instance && instance->GetReference()
                     ? dynamic_cast<QORFeatureAccessImpl*>(instance->GetReference()->GetImpl(0))
                     : nullptr;
  if (access && node) {
    QORString icon = node->GetIconName();
    access->GetIconName(icon);
    node->SetIconName(icon);
    if (!access->GetShown()) node->ShowElement(0);
  }
  if (node) {
    node->RefreshName(0);
    node->RefreshIcon(0);
  }
  if (auto* navigation = dynamic_cast<QORNavigNode*>(Identity()))
    if (QORNavigController* controller = navigation->GetController()) controller->SetDepth(0);
}
