#pragma once
// The show state of an object as a whole, over its graphic properties.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORVisTypes.h"

class QORIGraphicProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIGraphicProperties);

 public:
  /// Gives the object the show attribute (QORShowAttr shows it, QORNoShowAttr hides it); E_FAIL when its
  /// graphic properties refuse it.
  virtual HRESULT SetShowAttr(QORShowAttribut show) = 0;
  /// The object's show attribute: QORShowAttr when none was given.
  virtual QORShowAttribut GetShowAttr() = 0;
};
using QORIGraphicProperties_var = QORHandle<QORIGraphicProperties>;
