#pragma once
// Colours kept on the naming nodes of the part.

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpGraph.h"

class QORZvrColorOnNodeServices {
 public:
  /// 1 when the colours of the feature's part live on naming nodes.
  static unsigned char COLORS_ON_NODES(const QORISpecObject_var& feature);

  /// S_OK when the colours of the feature's nodes may be managed now.
  static HRESULT IsThisFeatureReadyForManage(const QORBaseUnknown_var& feature);

  /// Values the absorbing and graphic properties of the feature's scope when they are not valued.
  static HRESULT UpdateMyNodeAndScopeProperty(const QORISpecObject_var& feature, bool flag);

  /// The switches of the part's colour synchronisation, from its naming graph.
  static HRESULT GetColorSynchroMode(const QORBaseUnknown_var& part, int& value);
  static HRESULT GetColorSynchroModeOnFeature(const QORBaseUnknown_var& part, int& value);
  static HRESULT GetColorSynchroModeOnSubElements(const QORBaseUnknown_var& part, int& value);
  /// Whether the part's graph keeps true colours: 0 or 1, negative when it cannot tell.
  static HRESULT GetTrueColorMode(const QORBaseUnknown_var& part, QORBrpGraph* graph, int option);
  /// How colours propagate from surface design to part design in the graph: 0 or 1.
  static HRESULT GetGraphHYXToJNWBreakPropagMode(const QORBaseUnknown_var& part, int& mode);

  /// Marks (or, per value, unmarks) the nodes of a scope as copy nodes of a generic copy.
  static HRESULT DeclaregenerCopyNodes(QORBrpScope* scope, int value);
  /// Marks the nodes of a transformation feature's scope as copy nodes.
  static HRESULT DeclaregenerCopyNodesForTransformationFeature(QORBrpScope* scope, int* count);
};
