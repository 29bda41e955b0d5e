#pragma once
// The visualization's side of a change of graphic properties on a solid: the views that show the solid are
// told of the new values. This host draws nothing: the visualizations told keep what they received.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORIZviGraphicPropertiesForVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGraphicPropertiesForVisu);

 public:
  /// The view whose visualizations the next refresh tells.
  virtual HRESULT SetViewName(const QORUnicodeString& view) = 0;
  /// Tells the visualization (the feature's own when none is given), and that of the second feature when
  /// one is given, that the feature's properties are now the values. E_INVALIDARG for no feature, E_FAIL
  /// when nothing could be told.
  virtual HRESULT RefreshGraphicProperties(const QORISpecObject_var& feature, const QORI3DGeoVisu_var& visualization,
                                           const QORISpecObject_var& second, const QORVisPropertiesValues& values) = 0;
};
using QORIZviGraphicPropertiesForVisu_var = QORHandle<QORIZviGraphicPropertiesForVisu>;

class QORZviGraphicPropertiesForVisu {
 public:
  /// A new instance of the services, for the caller.
  static HRESULT CreateZvrGraphicPropertiesForVisuFactory(QORIZviGraphicPropertiesForVisu_var& services);
};
