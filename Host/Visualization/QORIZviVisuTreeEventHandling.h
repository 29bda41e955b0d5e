#pragma once
// How a model object keeps the part's visualization trees up to date when the model itself carries them:
// the part's model events hand each notification about the object to the object's handler.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORNotification.h"

class QORIZviVisuTreeEventHandling : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVisuTreeEventHandling);

 public:
  /// The handler may write back into the notification (a linear body's rebuild mode).
  virtual HRESULT HandleEvent(QORNotification& notification) = 0;
};
using QORIZviVisuTreeEventHandling_var = QORHandle<QORIZviVisuTreeEventHandling>;

/// The base of the handlers of modelling libraries: a handler that has no opinion on a notification.
class QOREZvrVisuTreeEventHandlingAdapter : public QORIZviVisuTreeEventHandling {
 public:
  HRESULT HandleEvent(QORNotification&) override { return E_NOTIMPL; }
};
