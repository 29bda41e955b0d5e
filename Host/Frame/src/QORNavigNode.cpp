// The node of the specification tree as the frame shows it.

#include "Host/Frame/QORNavigNode.h"

QOR_REGISTER(QORNavigNode).Answers<QORIGraphNode>();
// The base of node extensions; libraries bind their own classes to the node types of their elements.
QOR_REGISTER(QORNodeExtension).Kind(2).Answers<QORINavigElement, QORINavigModify>();

QORNavigNode::QORNavigNode(const char* elementClass, QORNavigController* controller) : controller_(controller) {
  const std::string name = std::string(elementClass ? elementClass : "") + "_node";
  // The library that extends the nodes of its elements declares their type; others are plain nodes.
  const QORLateType* type = QORLateType::Find(name.c_str());
  if (!type || !type->Parent()) QORLateType::Declare(name.c_str(), "QORNavigNode");
  SetLateType(QORLateType::Intern(name.c_str()));
}

void QORNodeExtension::UpdateElem(QORNavigInstance*) {
  if (const QORIGraphNode_var node = GraphNode()) {
    node->RefreshName(0);
    node->RefreshIcon(0);
  }
}
