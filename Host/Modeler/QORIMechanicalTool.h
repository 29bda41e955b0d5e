#pragma once
// Bodies and sets: the body interfaces that their features see, and the requests of the part about them.

#include "Host/Features/QORISpecObject.h"

/// A body or a set of the part.
class QORIBasicTool : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBasicTool);
};
using QORIBasicTool_var = QORHandle<QORIBasicTool>;

/// The shape features of a body.
class QORIMechanicalTool : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalTool);

 public:
  virtual QORISpecObject_var GetLastShapeFeature() = 0;
  virtual QORISpecObject_var GetFirstShapeFeature() = 0;
  virtual QORISpecObject_var GetLastUpdatedSolid() = 0;
};
using QORIMechanicalTool_var = QORHandle<QORIMechanicalTool>;

/// Plugs a body's shape features into its chain of results.
class QORIMfTool : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfTool);

 public:
  virtual void ConnectOutputPlugs(const QORISpecObject_var& child) = 0;
  virtual void ConnectInputPlugs(const QORISpecObject_var& child) = 0;
};
using QORIMfTool_var = QORHandle<QORIMfTool>;

/// A feature that belongs to a body of shape features.
class QORIShapeFeatureBody : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIShapeFeatureBody);

 public:
  /// The body of shape features that holds the feature.
  virtual QORISpecObject_var GetBody() = 0;
};
using QORIShapeFeatureBody_var = QORHandle<QORIShapeFeatureBody>;

/// What a father of bodies asks: the name of the event sent when its direct bodies change.
class QORIPartRequest : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPartRequest);

 public:
  virtual const char* GetDirectBodiesChangeEventName() = 0;
};
using QORIPartRequest_var = QORHandle<QORIPartRequest>;
