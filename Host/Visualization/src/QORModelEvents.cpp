// The host's model events.

#include "Host/Visualization/QORModelEvents.h"

// Features have model events, unless a library binds more particular ones to their late types.
QOR_REGISTER(QORModelEvents).Kind(2).Extends("QORSpecObject").Answers<QORIModelEvents, QORIModelFather>();
QOR_REGISTER(QORSpecContainerEvents)
    .Kind(2)
    .Base("QORModelEvents")
    .Extends("QORPrtCont")
    .Answers<QORIModelEvents, QORIModelFather>();

void QORModelEvents::Dispatch(QORNotification& notification) {
  if (dispatcher_) dispatcher_->Dispatch(notification);
}

QORNotificationDispatcher_var QORModelEvents::GetDispatcher() {
  if (!dispatcher_) dispatcher_ = QORMake<QORNotificationDispatcher>();
  return dispatcher_;
}

void QORModelEvents::ConnectTo(QORBaseUnknown* child) {
  const auto events = As<QORIModelEvents>(child);
  if (!events || SameObject(child, this)) return;
  const QORNotificationDispatcher_var dispatcher = events->GetDispatcher();
  if (!dispatcher || dispatcher->IsSubscribed(this)) return;
  dispatcher->AddCallback(
      this, [this](const char*, QORNotificationDispatcher*, QORNotification& notification) { Receive(notification); });
  if (const auto childFather = As<QORIModelFather>(child)) childFather->AddFather(this);
}

void QORModelEvents::DeconnectFrom(QORBaseUnknown* child) {
  const auto events = As<QORIModelEvents>(child);
  if (!events) return;
  if (const QORNotificationDispatcher_var dispatcher = events->GetDispatcher())
    dispatcher->RemoveSubscriberCallbacks(this);
  if (const auto childFather = As<QORIModelFather>(child)) childFather->RemoveFather(this);
}

void QORModelEvents::Receive(QORNotification& notification) { Dispatch(notification); }

void QORModelEvents::AddFather(QORIModelFather* father) {
  if (!father) return;
  for (const auto& present : fathers_)
    if (SameObject(present.GetRaw(), father)) return;
  fathers_.emplace_back(father);
}

int QORModelEvents::RemoveFather(QORIModelFather* father) {
  return static_cast<int>(std::erase_if(fathers_, [father](const QORWeakRef<QORIModelFather>& present) {
           return SameObject(present.GetRaw(), father);
         })) > 0;
}

QORList<QORIModelFather_var> QORModelEvents::GetFathers() {
  QORList<QORIModelFather_var> fathers;
  for (const auto& father : fathers_)
    if (auto alive = father.Get()) fathers.Append(alive);
  return fathers;
}
