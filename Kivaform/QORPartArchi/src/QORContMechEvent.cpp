// The constraint events that product, drawing, 2D-layout and part containers publish: their create, modify and
// delete events and the subscriptions to them.

#include "Kivaform/QORPartArchi/QORContMechEvent.h"

QOR_REGISTER(QORContMechEvent)
    .Kind(2)
    .Base("QORExtensionAdapter")
    .Extends("QORProdCont", "QOR2DLCont", "QORDrwCont", "QORPrtCont")
    .Answers<QORIMechanicalEvents>();

QORContMechEvent::QORContMechEvent() : callbacks_(QORMake<QORCallbackManager>()) {}
QORContMechEvent::~QORContMechEvent() = default;

const char* QORContMechEvent::GetCreateEvent() { return "OnCreateCst"; }
const char* QORContMechEvent::GetDeleteEvent() { return "OnDeleteCst"; }
const char* QORContMechEvent::GetModifyEvent() { return "OnModifyCst"; }

std::int64_t QORContMechEvent::AddSubscription(const char* event, QORBaseUnknown* subscriber, QORCallback callback) {
  return QORExtensionAdapter::AddSubscription(event, subscriber, std::move(callback));
}

int QORContMechEvent::RemoveSubscriptionsOn(const char* event, QORBaseUnknown* subscriber) {
  return QORExtensionAdapter::RemoveSubscriptionsOn(event, subscriber);
}

int QORContMechEvent::RemoveInterfaceSubscriptions(QORBaseUnknown* subscriber) {
  return QORExtensionAdapter::RemoveInterfaceSubscriptions(subscriber);
}

QORCallbackManager* QORContMechEvent::GetCallbackManager() { return callbacks_.Get(); }
