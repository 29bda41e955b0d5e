#pragma once
// What the naming graph of a part tells about the results of its features: the nodes or cells of a
// geometrical element's result that come from a feature, and the nodes of a scope that derive from a node.

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// The modeler's operator that maps the nodes of a scope onto the nodes they became; the part's answer uses
/// it as it is given.
class QORZvrUnGroupOperator;

class QORINamingPart : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINamingPart);

 public:
  /// The cells of the nodes of the search scope (the result-out scope of `object` when null) that derive from
  /// the node of `feature`'s scope (`nodeScope` when given). `table`, when given, tells nodes to leave out.
  virtual HRESULT GetCellsFromNode(QORBrpObject* node, const QORISpecObject_var& feature,
                                   const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& cells,
                                   QORBrpScope* nodeScope, QORBrpScope* searchScope, QORBrpBucketTable* table) = 0;
  /// The nodes themselves.
  virtual HRESULT GetNodesFromNode(QORBrpObject* node, const QORISpecObject_var& feature,
                                   const QORBaseUnknown_var& object, QORListPtrQORBrpObject& nodes,
                                   QORBrpScope* nodeScope, QORBrpScope* searchScope, QORBrpBucketTable* table) = 0;
  /// The cells of `element`'s result that come from `feature`.
  virtual HRESULT GetCellsFromFeature(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                      QORListValQORBaseUnknown_var& cells, QORZvrUnGroupOperator* ungroup) = 0;
  /// The nodes of `element`'s result that come from `feature`.
  virtual HRESULT GetNodesFromFeature(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                      QORListPtrQORBrpObject& nodes) = 0;
};
using QORINamingPart_var = QORHandle<QORINamingPart>;
