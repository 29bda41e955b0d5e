#pragma once
// Puts graphic properties on the nodes of one scope with a priority and an owner: a property already on a
// node is replaced only by one of at least its priority, or by its own owner.

#include <memory>

#include "Host/Naming/QORBrpPriorityAndOwnerAttr.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"

class QORBrpScope;

class QORBrpVisuAttributeOnNodeComputer {
 public:
  /// The properties that the computer puts on nodes.
  enum QORBrpAttributeOnNodeType : int { ColorAttribute = 2, OpacityAttribute = 3 };

  /// A computer for the scope; E_FAIL and none without a scope.
  static HRESULT CreateQORBrpVisuAttributeOnNodeComputer(QORBrpScope* scope,
                                                         std::unique_ptr<QORBrpVisuAttributeOnNodeComputer>& computer);

  QORBrpScope* GetScope() const { return scope_; }

  /// Puts the buffered colour (type BufferedColor) or opacity (BufferedOpacity) of `attribute` on the node,
  /// under `owner`'s priority and owner. S_OK when it was written, S_FALSE when the node keeps a property
  /// of a higher priority from another owner or `attribute` has no such value; E_INVALIDARG for a null node
  /// or attribute, a node of another graph or another type.
  HRESULT PutVisuAttributeOnNode(QORBrpObject* node, const QORBrpVisuAttributeOnNode* attribute,
                                 const QORBrpPriorityAndOwnerAttr& owner,
                                 QORBrpPriorityAndOwnerAttr::QORBrpPAOType type) const;

 private:
  explicit QORBrpVisuAttributeOnNodeComputer(QORBrpScope* scope) : scope_(scope) {}
  QORBrpScope* scope_ = nullptr;
};
