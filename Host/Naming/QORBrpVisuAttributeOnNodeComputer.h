#pragma once
// Reads, puts, propagates and removes the graphic properties of the nodes of one naming graph, each with a
// priority and an owner. A node shows its computed value of a property when it has one (set in a context, or
// propagated from a father), else its own buffered value; the priority and owner say who set what it shows.
// The computer also keeps, in its graph's data, which scopes put graphic properties of their own whatever
// their fathers show.

#include <memory>

#include "Host/Naming/QORBrpPriorityAndOwnerAttr.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Runtime/QORList.h"

class QORBrpGraph;
class QORBrpScope;
using QORListPtrQORBrpScope = QORList<QORBrpScope*>;

class QORBrpVisuAttributeOnNodeComputer {
 public:
  /// The properties that the computer handles: the shown colour and opacity, and the node's own (buffered)
  /// colour and opacity; Both stands for colour and opacity together.
  enum QORBrpAttributeOnNodeType : int {
    BothAttributes = 0,
    ColorAttribute = 2,
    OpacityAttribute = 3,
    BufferedColorAttribute = 4,
    BufferedOpacityAttribute = 5
  };

  /// A computer for the scope; E_FAIL and none without a scope.
  static HRESULT CreateQORBrpVisuAttributeOnNodeComputer(QORBrpScope* scope,
                                                         std::unique_ptr<QORBrpVisuAttributeOnNodeComputer>& computer);
  /// A computer for the graph, working in no scope of its own; E_FAIL and none without a graph.
  static HRESULT CreateComputerForGraph(QORBrpGraph* graph,
                                        std::unique_ptr<QORBrpVisuAttributeOnNodeComputer>& computer);

  /// The scope the computer was made for; null for a computer of a whole graph.
  QORBrpScope* GetScope() const { return scope_; }
  QORBrpGraph* GetGraph() const { return graph_; }

  /// Puts the buffered colour (type BufferedColor) or opacity (BufferedOpacity) of `attribute` on the node,
  /// under `owner`'s priority and owner. S_OK when it was written, S_FALSE when the node keeps a property
  /// of a higher priority from another owner or `attribute` has no such value; E_INVALIDARG for a null node
  /// or attribute, a node of another graph or another type.
  HRESULT PutVisuAttributeOnNode(QORBrpObject* node, const QORBrpVisuAttributeOnNode* attribute,
                                 const QORBrpPriorityAndOwnerAttr& owner,
                                 QORBrpPriorityAndOwnerAttr::QORBrpPAOType type) const;
  /// Stores `attribute` on the node as it stands, the property that `owner`'s type names (colour or
  /// buffered colour, opacity or buffered opacity) now set by `owner`. A buffered property drops the value
  /// computed for the node, so that the node shows its own. No priority is compared: the caller decided.
  /// E_INVALIDARG for a null node or attribute, a node of another graph or an owner of another type.
  HRESULT PutVisuAttributeOnNode(QORBrpObject* node, const QORBrpVisuAttributeOnNode* attribute,
                                 const QORBrpPriorityAndOwnerAttr& owner) const;

  /// The node's colour attribute and the priority and owner of what it shows of the property (ColorAttribute
  /// or OpacityAttribute; the buffered kinds read the same); S_FALSE, an empty attribute and no owner, when
  /// the node has no attribute. A node shows one value whatever the scope that asks, so `scope` only names
  /// the context. E_INVALIDARG for a null node, a node
  /// of another graph or another property; E_FAIL for an unreadable attribute.
  HRESULT GetComputedVisuAttribute(QORBrpScope* scope, QORBrpObject* node, int property,
                                   QORBrpVisuAttributeOnNode_var& attribute, QORBrpPriorityAndOwnerAttr& owner) const;

  /// Gives the child what the father shows of the property, as the child's computed value with the father's
  /// priority and owner (nothing shown gives the child nothing); `changed` is 1 when the child now shows
  /// something else. E_INVALIDARG for a null node or another property.
  HRESULT PropagateBrpVisuAttribute(QORBrpObject* father, QORBrpObject* child, int property,
                                    unsigned char& changed) const;
  /// Takes back from the child what it took from the node: when the child's property has the node's priority
  /// and owner, its computed value and owner are dropped and `removed` is 1.
  HRESULT RemovePropagatedBrpVisuAttribute(QORBrpObject* node, QORBrpObject* child, int property,
                                           unsigned char& removed) const;
  /// Removes the property from the node: its computed value and owner, and for a buffered kind its own value.
  /// S_FALSE when the node has no attribute.
  HRESULT RemoveBrpVisuAttribute(QORBrpObject* node, int property) const;

  /// The scopes among `scope` and its ancestors, nearest first, that list the node.
  HRESULT GetAncestorsOwningNode(QORBrpObject* node, QORBrpScope* scope, QORListPtrQORBrpScope& scopes) const;

  /// Marks the scope as one that puts graphic properties of its own, in the mode given (1 always, 2 across
  /// colour types); the mark is kept in the graph's data. E_INVALIDARG for a null scope or another mode.
  static HRESULT MarkScopeAsAGPPutter(QORBrpScope* scope, int mode);
  static HRESULT RemoveScopeGPPutterInfo(QORBrpScope* scope);
  /// The scope's mode; S_FALSE and 0 for an unmarked scope.
  static HRESULT GetScopeGPPutterMode(const QORBrpScope* scope, int& mode);

 private:
  QORBrpVisuAttributeOnNodeComputer(QORBrpGraph* graph, QORBrpScope* scope) : graph_(graph), scope_(scope) {}
  bool Handles(const QORBrpObject* node) const;

  QORBrpGraph* graph_ = nullptr;
  QORBrpScope* scope_ = nullptr;
};
