#pragma once
// The model events of mechanical features: a feature dispatches its notifications to its own listeners,
// and, when its father connected to it implicitly, hands them to the model events of its nearest
// ancestor as well. While the undo of a deletion is replayed only deletions are dispatched.

#include <optional>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORMuiModes.h"

class QORMechFeatModelEvent : public QORIModelEvents {
  QOR_CLASS(QORMechFeatModelEvent);

 public:
  QORMechFeatModelEvent();
  QORMechFeatModelEvent(const QORMechFeatModelEvent&) = delete;
  QORMechFeatModelEvent& operator=(const QORMechFeatModelEvent&) = delete;
  using QORIModelEvents::IID;
  using QORIModelEvents::InterfaceName;

  void Dispatch(QORNotification& notification) override;
  QORNotificationDispatcher_var GetDispatcher() override;
  void ConnectTo(QORBaseUnknown* child) override;
  void DeconnectFrom(QORBaseUnknown* child) override;
  /// Dispatches the notification again, on this object's own road.
  void Receive(QORNotification& notification) override;

  void SetUndoDelete(int on) { undoDelete_ = static_cast<unsigned char>(on); }
  unsigned char OnUndoDelete() const { return undoDelete_; }
  /// Set unless the object is exactly of late type "View", until a father or a mode decides otherwise.
  bool IsImplicitFather() const;

  /// The model events of the nearest ancestor of the feature, or null.
  static QORIModelEvents_var GetFatherModelEvents(QORISpecObject* feature);
  /// The top-most visualization ancestor of the object (the object itself for an ordered set without
  /// one), as the visualization services give it; null when none.
  static QORBaseUnknown_var RootVisualizationBody(QORBaseUnknown* object);

 protected:
  /// 0 sets the implicit-father flag, 1 clears it, any other value changes nothing.
  void SetDispatchingMode(QORMuiDispatchingMode mode);
  /// 1 when the notification is not a deletion and an undo of a deletion is being replayed (traced).
  int RefusedDuringUndoDelete(const QORNotification& notification) const;
  void TraceEntry(const char* operation, const void* subject) const;
  void TraceExit(const char* operation) const;

 private:
  void ReceiveNotification(const char* event, QORNotificationDispatcher* publisher, QORNotification& notification);
  void DispatchOnBothRoads(QORNotification& notification);
  void Deconnect(QORBaseUnknown* child);
  void Subscribe(QORIModelEvents* child);
  bool IsImplicitConnection(QORBaseUnknown* child, QORIModelEvents* ancestor) const;

  QORNotificationDispatcher_var dispatcher_;
  mutable std::optional<bool> implicitFather_;
  unsigned char undoDelete_ = 0;
};
