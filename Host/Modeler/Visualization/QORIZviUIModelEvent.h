#pragma once
// How a body takes its part in the activation of an object for edition: it may handle the notification
// of an activation itself rather than let it be dispatched.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORNotification.h"

class QORIZviUIModelEvent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUIModelEvent);

 public:
  /// S_OK when the notification was handled and is not to be dispatched.
  virtual HRESULT HandleUIActivation(QORNotification& notification) = 0;
};
using QORIZviUIModelEvent_var = QORHandle<QORIZviUIModelEvent>;
