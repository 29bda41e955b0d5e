// The graphic property computer of a naming graph: putting, propagating and removing properties of nodes.

#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"

#include <array>
#include <string>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpScope.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;
using Computer = QORBrpVisuAttributeOnNodeComputer;

/// The colour or opacity of the node attribute that a computer property stands for; -1 for none.
int NodePropertyOf(int property) {
  // The plain and the buffered form lead to the same node property; a caller that treats them
  // differently has to test the original value itself.
  switch (property) {
    case Computer::ColorAttribute:
    case Computer::BufferedColorAttribute:
      return QORBrpVisuAttributeOnNode::Color;
    case Computer::OpacityAttribute:
    case Computer::BufferedOpacityAttribute:
      return QORBrpVisuAttributeOnNode::Opacity;
    default:
      return -1;
  }
}

/// The colour or opacity that a priority-and-owner type sets, and whether it is the node's own value.
int NodePropertyOf(PAO::QORBrpPAOType type, bool& buffered) {
  buffered = type == PAO::BufferedColor || type == PAO::BufferedOpacity;
  if (type == PAO::Color || type == PAO::BufferedColor) return QORBrpVisuAttributeOnNode::Color;
  if (type == PAO::Opacity || type == PAO::BufferedOpacity) return QORBrpVisuAttributeOnNode::Opacity;
  return -1;
}

/// What a node shows of one property: the value (when it shows one) and who set it.
struct Shown {
  // S_FALSE stands for no value shown, in which case the colour and opacity stay at zero and two
  // empty results compare equal.
  HRESULT found = S_FALSE;
  std::array<unsigned int, 3> colour{};
  unsigned int opacity = 0;
  PAO owner;
  // The owner takes part in the comparison, so a new owner or priority counts as a change even
  // when the value is the same.
  bool operator==(const Shown&) const = default;
};

Shown ShownOf(const QORBrpVisuAttributeOnNode* attribute, int property) {
  Shown shown;
  if (!attribute) return shown;
  shown.found = property == QORBrpVisuAttributeOnNode::Color
                    ? attribute->GetColor(shown.colour[0], shown.colour[1], shown.colour[2])
                    : attribute->GetOpacity(shown.opacity);
  shown.owner = attribute->GetPriorityAndOwner(property);
  return shown;
}

// The scope's key makes the name distinct within the graph: key 12 gives GPPutterScope12.
std::string PutterKey(const QORBrpScope* scope) { return "GPPutterScope" + std::to_string(scope->GetKey()); }

}  // namespace

HRESULT Computer::CreateQORBrpVisuAttributeOnNodeComputer(QORBrpScope* scope, std::unique_ptr<Computer>& computer) {
  computer.reset();
  if (!scope) return E_FAIL;
  // The graph is taken from the scope, and Handles then accepts only nodes of that graph.
  computer.reset(new Computer(scope->GetGraph(), scope));
  return S_OK;
}

HRESULT Computer::CreateComputerForGraph(QORBrpGraph* graph, std::unique_ptr<Computer>& computer) {
  computer.reset();
  if (!graph) return E_FAIL;
  computer.reset(new Computer(graph, nullptr));
  return S_OK;
}

bool Computer::Handles(const QORBrpObject* node) const { return node && node->GetGraph() == graph_; }

// Sets one own value on the node if its priority allows, keeping the rest of the stored attribute.
// S_FALSE means that nothing was written, either because the present owner outranks the new one or
// because the given attribute has no own value for the property.
HRESULT Computer::PutVisuAttributeOnNode(QORBrpObject* node, const QORBrpVisuAttributeOnNode* attribute,
                                         const PAO& owner, PAO::QORBrpPAOType type) const {
  if (!Handles(node) || !attribute) return E_INVALIDARG;
  int property = 0;
  if (type == PAO::BufferedColor)
    property = QORBrpVisuAttributeOnNode::Color;
  else if (type == PAO::BufferedOpacity)
    property = QORBrpVisuAttributeOnNode::Opacity;
  else
    return E_INVALIDARG;

  const QORBrpVisuAttributeOnNode_var onNode = GetOrGenerateVisuAttributeOnNodeForColor(node);
  if (!onNode) return E_FAIL;
  const PAO current = onNode->GetPriorityAndOwner(property);
  // Owner 0 counts as nobody, so two unowned values are not taken for the same owner.
  const bool sameOwner = current.GetOwner() != 0 && current.GetOwner() == owner.GetOwner();
  // An equal priority is enough to replace the value. Against a current priority of 5, another
  // owner is refused with 3 and accepted with 5, while the same owner may go down to 3.
  if (current.GetPriority() > owner.GetPriority() && !sameOwner) return S_FALSE;
  if (onNode->TakeBufferedValue(property, *attribute) != S_OK) return S_FALSE;
  // A computed value left in place would hide the own value just taken.
  onNode->ResetValue(property);
  onNode->SetPriorityAndOwner(property, PAO(owner.GetOwner(), owner.GetPriority(), type));
  return SetVisuAttributeOnNodeForColor(node, onNode.Get());
}

// Unlike the overload with a type, this replaces the node's whole stored attribute by a copy of
// the given one, without comparing priorities. The type inside owner chooses the property whose
// owner is recorded.
HRESULT Computer::PutVisuAttributeOnNode(QORBrpObject* node, const QORBrpVisuAttributeOnNode* attribute,
                                         const PAO& owner) const {
  if (!Handles(node) || !attribute) return E_INVALIDARG;
  bool buffered = false;
  const int property = NodePropertyOf(owner.GetType(), buffered);
  if (property < 0) return E_INVALIDARG;
  QORBrpVisuAttributeOnNode_var stored(new QORBrpVisuAttributeOnNode(*attribute));
  // For a buffered type the computed value is dropped, so that the own value shows.
  if (buffered) stored->ResetValue(property);
  stored->SetPriorityAndOwner(property, owner);
  return SetVisuAttributeOnNodeForColor(node, stored.Get());
}

HRESULT Computer::GetComputedVisuAttribute(QORBrpScope* scope, QORBrpObject* node, int property,
                                           QORBrpVisuAttributeOnNode_var& attribute, PAO& owner) const {
  attribute = nullptr;
  owner = PAO();
  const int nodeProperty = NodePropertyOf(property);
  if (!Handles(node) || nodeProperty < 0) return E_INVALIDARG;
  const HRESULT found = GetVisuAttributeOnNodeForColor(node, attribute);
  // With nothing stored this returns S_FALSE, a null attribute and a default owner; unreadable
  // data returns its failure.
  if (found != S_OK) return found;
  owner = attribute->GetPriorityAndOwner(nodeProperty);
  return S_OK;
}

// Gives the child what the father shows, whether computed or own, as a computed value together
// with the father's owner and priority. The child's own value stays underneath. If the father
// shows 255, 0, 0, a first call stores it and sets changed to 1; a second call finds the same
// value and owner, writes nothing and leaves changed at 0.
HRESULT Computer::PropagateBrpVisuAttribute(QORBrpObject* father, QORBrpObject* child, int property,
                                            unsigned char& changed) const {
  changed = 0;
  const int nodeProperty = NodePropertyOf(property);
  if (!Handles(father) || !Handles(child) || nodeProperty < 0) return E_INVALIDARG;
  QORBrpVisuAttributeOnNode_var fatherAttribute;
  if (FAILED(GetVisuAttributeOnNodeForColor(father, fatherAttribute))) return E_FAIL;
  const Shown given = ShownOf(fatherAttribute.Get(), nodeProperty);
  QORBrpVisuAttributeOnNode_var childAttribute = GetOrGenerateVisuAttributeOnNodeForColor(child);
  if (!childAttribute) return E_FAIL;
  // Taken before the edits below, which alter the same object.
  const Shown before = ShownOf(childAttribute.Get(), nodeProperty);
  if (given.found == S_OK)
    childAttribute->SetComputedValue(nodeProperty, given.colour, given.opacity);
  else
    childAttribute->ResetValue(nodeProperty);
  childAttribute->SetPriorityAndOwner(nodeProperty, given.owner);
  if (ShownOf(childAttribute.Get(), nodeProperty) == before) return S_OK;
  changed = 1;
  return SetVisuAttributeOnNodeForColor(child, childAttribute.Get());
}

// Undoes a propagation only where the child's owner and priority are still those of the node. A
// child since given a value by someone else is left alone, with S_FALSE. The node's own record
// must therefore still be in place when this is called.
HRESULT Computer::RemovePropagatedBrpVisuAttribute(QORBrpObject* node, QORBrpObject* child, int property,
                                                   unsigned char& removed) const {
  removed = 0;
  const int nodeProperty = NodePropertyOf(property);
  if (!Handles(node) || !Handles(child) || nodeProperty < 0) return E_INVALIDARG;
  QORBrpVisuAttributeOnNode_var nodeAttribute, childAttribute;
  if (FAILED(GetVisuAttributeOnNodeForColor(node, nodeAttribute)) ||
      FAILED(GetVisuAttributeOnNodeForColor(child, childAttribute)))
    return E_FAIL;
  // Failures have already returned, so null here means that the child has nothing stored.
  if (!childAttribute) return S_FALSE;
  const PAO given = nodeAttribute ? nodeAttribute->GetPriorityAndOwner(nodeProperty) : PAO();
  const PAO taken = childAttribute->GetPriorityAndOwner(nodeProperty);
  // The test for owner 0 keeps two unowned values from matching each other.
  if (taken.GetOwner() == 0 || taken.GetOwner() != given.GetOwner() || taken.GetPriority() != given.GetPriority())
    return S_FALSE;
  // The child's own value, if it has one, shows again from here.
  childAttribute->ResetValue(nodeProperty);
  childAttribute->SetPriorityAndOwner(nodeProperty, PAO());
  removed = 1;
  return SetVisuAttributeOnNodeForColor(child, childAttribute.Get());
}

HRESULT Computer::RemoveBrpVisuAttribute(QORBrpObject* node, int property) const {
  const int nodeProperty = NodePropertyOf(property);
  if (!Handles(node) || nodeProperty < 0) return E_INVALIDARG;
  QORBrpVisuAttributeOnNode_var attribute;
  const HRESULT found = GetVisuAttributeOnNodeForColor(node, attribute);
  if (found != S_OK) return found;
  attribute->ResetValue(nodeProperty);
  // The plain properties drop only the computed value, while the buffered ones drop the node's own
  // value too. The owner is cleared in both cases.
  if (property == BufferedColorAttribute || property == BufferedOpacityAttribute)
    attribute->ResetBufferedValue(nodeProperty);
  attribute->SetPriorityAndOwner(nodeProperty, PAO());
  return SetVisuAttributeOnNodeForColor(node, attribute.Get());
}

HRESULT Computer::GetAncestorsOwningNode(QORBrpObject* node, QORBrpScope* scope, QORListPtrQORBrpScope& scopes) const {
  if (!Handles(node) || !scope) return E_INVALIDARG;
  // Matches are appended without clearing the list first, the scope itself ahead of its ancestors.
  if (scope->Holds(node)) scopes.Append(scope);
  QORListPtrQORBrpScope ancestors;
  scope->GetAncestorsScope(ancestors);
  for (QORBrpScope* ancestor : ancestors)
    if (ancestor->Holds(node)) scopes.Append(ancestor);
  return S_OK;
}

HRESULT Computer::MarkScopeAsAGPPutter(QORBrpScope* scope, int mode) {
  // Only 1 and 2 are accepted, which leaves 0 free to mean an unmarked scope in
  // GetScopeGPPutterMode.
  if (!scope || !scope->GetGraph() || (mode != 1 && mode != 2)) return E_INVALIDARG;
  _SEQUENCE_octet value;
  QORBrpWrite(mode, value);
  // The mark is kept in the graph's data under the scope's key, not in the scope.
  return scope->GetGraph()->PutData(PutterKey(scope), value);
}

HRESULT Computer::RemoveScopeGPPutterInfo(QORBrpScope* scope) {
  if (!scope || !scope->GetGraph()) return E_INVALIDARG;
  // The result of the removal is not examined, so S_OK does not tell whether the scope was marked.
  scope->GetGraph()->RemoveData(PutterKey(scope));
  return S_OK;
}

HRESULT Computer::GetScopeGPPutterMode(const QORBrpScope* scope, int& mode) {
  mode = 0;
  if (!scope || !scope->GetGraph()) return E_INVALIDARG;
  _SEQUENCE_octet value;
  // No mark is a normal answer: S_FALSE, with mode left at 0.
  if (FAILED(scope->GetGraph()->GetData(PutterKey(scope), value))) return S_FALSE;
  return QORBrpRead(value, mode);
}
