#pragma once
// Questions on how the part of a feature shows its visual properties.

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORZvrVisPropServices {
 public:
  QORZvrVisPropServices() = delete;

  /// 1 when the feature's part shows each body as a bag that holds its aggregated ordered geometrical sets
  /// (its visualization behaviour is 2), else 0 (also for no feature).
  static unsigned char IsBagRepForAggregatedOGSActivated(const QORISpecObject_var& feature);
  /// The colour (type 0), opacity (1) or both (11) that the node's colour attribute takes into account;
  /// E_FAIL for a node without one.
  static HRESULT GetVisPropertiesFromNode(QORBrpObject* node, QORVisPropertiesValues& values, QORVisPropertyType type);
  /// Copies the graphic properties valuated on the source onto the target, property type by type; with a
  /// colour flag other than 1 the target's face colour and opacity are reset instead.
  static HRESULT ReportGraphicProperties(const QORISpecObject_var& source, const QORISpecObject_var& target,
                                         unsigned char colourFlag);
  /// 1 when the object's late type is a kind of pattern, wireframe transformation or scaling, or mirror;
  /// 0 otherwise and for no object.
  static int IsATransformationFeature(QORBaseUnknown_var& object);
};
