#pragma once
// The host's model events, for objects that have no more particular ones (products, documents, host
// features): a notification goes to the object's listeners, and a father listens to its children through
// their dispatchers. Bound to a late type as an extension, or inherited.

#include <vector>

#include "Host/Visualization/QORIModelEvents.h"

class QORModelEvents : public QORIModelEvents, public QORIModelFather {
  QOR_CLASS(QORModelEvents);

 public:
  QORModelEvents() = default;
  QORModelEvents(const QORModelEvents&) = delete;
  using QORIModelEvents::IID;
  using QORIModelEvents::InterfaceName;
  QORModelEvents& operator=(const QORModelEvents&) = delete;

  void Dispatch(QORNotification& notification) override;
  QORNotificationDispatcher_var GetDispatcher() override;
  /// Subscribes to the child's dispatcher; a child already connected is not connected twice.
  void ConnectTo(QORBaseUnknown* child) override;
  void DeconnectFrom(QORBaseUnknown* child) override;
  /// Passes a child's notification on to this object's own listeners.
  void Receive(QORNotification& notification) override;

  void AddFather(QORIModelFather* father) override;
  int RemoveFather(QORIModelFather* father) override;
  QORList<QORIModelFather_var> GetFathers() override;

 private:
  QORNotificationDispatcher_var dispatcher_;
  std::vector<QORWeakRef<QORIModelFather>> fathers_;
};

/// The model events of a part's specification container: what stands for a feature of the part without
/// being one (a light access of a feature not loaded) tells the part's listeners through it.
class QORSpecContainerEvents : public QORModelEvents {
  QOR_CLASS(QORSpecContainerEvents);
};
