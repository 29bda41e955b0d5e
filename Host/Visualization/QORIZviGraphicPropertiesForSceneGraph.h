#pragma once
// The scene graph's side of graphic properties on naming nodes: after colours changed on nodes, or on the
// nodes of a whole feature, the scene graph redraws what shows them. This host draws nothing: it records
// each refresh in the live visualization recorders.

#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviGraphicPropertiesForSceneGraph : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGraphicPropertiesForSceneGraph);

 public:
  /// Redraws the nodes of the feature for the property type (QORVisPropertyType; 11 all).
  virtual HRESULT RefreshSceneGraphNodes(const QORBaseUnknown_var& feature, const QORListPtrQORBrpObject& nodes,
                                         int type) = 0;
  /// Redraws every node of the feature for the property type, in the mode given (2: the nodes' colours were
  /// computed again).
  virtual HRESULT RefreshSceneGraphFeature(const QORBaseUnknown_var& feature, int type, int mode) = 0;
};
using QORIZviGraphicPropertiesForSceneGraph_var = QORHandle<QORIZviGraphicPropertiesForSceneGraph>;

class QORIZviGraphicPropertiesForSceneGraphFactory {
 public:
  /// The scene-graph object of the feature's document; E_FAIL and none for no feature.
  static HRESULT CreateZvrGraphicPropertiesForSceneGraphFactory(const QORBaseUnknown_var& feature,
                                                                QORIZviGraphicPropertiesForSceneGraph_var& object);
};
