#pragma once
// How an object of the part keeps the part's visualization trees up to date when the model itself
// maintains them: the part's and the bodies' model events hand it each notification about the object.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORNotification.h"

class QORIZviVisuTreeEventHandling : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVisuTreeEventHandling);

 public:
  /// Patches the trees for what the notification tells of the object.
  virtual HRESULT HandleEvent(QORNotification& notification) = 0;
};
using QORIZviVisuTreeEventHandling_var = QORHandle<QORIZviVisuTreeEventHandling>;

/// The base of the handlers of modelling libraries: a handler that has no opinion on a notification.
class QOREZvrVisuTreeEventHandlingAdapter : public QORIZviVisuTreeEventHandling {
 public:
  HRESULT HandleEvent(QORNotification&) override { return E_NOTIMPL; }
};
