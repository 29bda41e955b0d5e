#pragma once
// The node-by-node decisions of colours on naming nodes: whether a node's stored property may be shown in a
// context or overwritten by a new one, the node-attribute computers of a node's context, the children a
// property propagates to, and the graphic-property records of nodes in their context for any caller.

#include <memory>

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpPriorityAndOwnerAttr.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Visualization/QORVisTypes.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"

class QORBrpScope;
class QORZvrColorOnContextGPSingleton;

class QORZvrColorOnContextServices {
 public:
  QORZvrColorOnContextServices() = delete;

  /// `canDisplay` 1 when the property stored on the record's node may be shown in the context of the scope.
  static HRESULT CanIDisplayMyNodeProperty(QORBrpVisuAttributeOnNodeComputer* computer, QORBrpScope* scope,
                                           QORZvrColorOnContextGPSingleton* record, QORVisPropertyType type,
                                           unsigned char& canDisplay, unsigned char flag);
  /// `canOverwrite` 1 when the proposed property may replace the node's current one; `source` is the node
  /// the proposal comes from, when it comes from one.
  static HRESULT CanPropertyOnNodeBeOverWrittenWithNewProperty(QORBrpObject* node, QORBrpPriorityAndOwnerAttr* current,
                                                               QORBrpPriorityAndOwnerAttr* proposed,
                                                               unsigned char& canOverwrite, QORBrpObject* source);
  /// `erased` 1 when the node's property was set by the owner of the context; left as it was otherwise.
  static HRESULT WillPropertyOnNodeBeErased(QORBrpPriorityAndOwnerAttr* onNode, QORBrpPriorityAndOwnerAttr* context,
                                            unsigned char& erased);
  /// A computer for the node's creating scope (flag 1), or for the container of that scope's feature.
  static HRESULT CreateComputerForNodeOnCreatingScope(QORBrpObject* node,
                                                      std::unique_ptr<QORBrpVisuAttributeOnNodeComputer>& computer,
                                                      unsigned char flag);
  /// A computer for the scope that owns the node among the scope and its ancestors (the node's own scope
  /// when none does), with that scope.
  static HRESULT CreateComputerForParentNode(QORBrpScope* scope, QORBrpVisuAttributeOnNodeComputer* computer,
                                             QORBrpObject* node,
                                             std::unique_ptr<QORBrpVisuAttributeOnNodeComputer>& parentComputer,
                                             QORBrpScope*& parentScope, unsigned char flag);
  /// Appends the node's modification and copy children whose scope takes propagated properties.
  static HRESULT GetChildrenToPropagateTo(QORBrpObject* node, QORListPtrQORBrpObject& children);
  /// Appends the records of the nodes, each computed in the context of its own scope.
  static HRESULT GetGPOnContext(QORListPtrQORBrpObject& nodes, QORZvrColorOnContextGPRecords* records);
  /// Appends the records of the nodes computed in the context of the scope.
  static HRESULT GetGPOnContext(QORBrpScope* scope, QORListPtrQORBrpObject& nodes,
                                QORZvrColorOnContextGPRecords* records);

 private:
  static HRESULT ComputeGroupInScope(QORBrpScope* scope, QORListPtrQORBrpObject& nodes,
                                     QORZvrColorOnContextGPRecords& records);
};
