#pragma once
// How a model object talks to the visualization: it dispatches its notifications to its listeners, and a
// father connects to a child so that what happens to the child reaches the father's representation.

#include "Host/Runtime/QORList.h"
#include "Host/Visualization/QORNotificationDispatcher.h"

class QORIModelEvents : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIModelEvents);

 public:
  /// Sends a notification of this object to its listeners.
  virtual void Dispatch(QORNotification& notification) = 0;
  /// The object's own dispatcher, made on the first call.
  virtual QORNotificationDispatcher_var GetDispatcher() = 0;
  /// This object (the father) starts to receive the notifications of `child`.
  virtual void ConnectTo(QORBaseUnknown* child) = 0;
  virtual void DeconnectFrom(QORBaseUnknown* child) = 0;
  /// A notification of a connected child arrives.
  virtual void Receive(QORNotification& notification) = 0;
};
using QORIModelEvents_var = QORHandle<QORIModelEvents>;

/// The fathers of an object in the visualization, as far as its model events know them.
class QORIModelFather : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIModelFather);

 public:
  virtual void AddFather(QORIModelFather* father) = 0;
  /// 1 when the father was one.
  virtual int RemoveFather(QORIModelFather* father) = 0;
  virtual QORList<QORHandle<QORIModelFather>> GetFathers() = 0;
};
using QORIModelFather_var = QORHandle<QORIModelFather>;
