#pragma once
// Makes the product, drawing, 2D-layout and part containers publishers of constraint events.
//
// An extension of the late types "QORProdCont", "QOR2DLCont", "QORDrwCont" and "QORPrtCont".

#include "Host/Product/QORIMechanicalEvents.h"
#include "Host/Runtime/QORExtensionAdapter.h"
#include "Host/Runtime/QORMetaClass.h"

class QORContMechEvent : public QORExtensionAdapter, public QORIMechanicalEvents {
  QOR_CLASS(QORContMechEvent);

 public:
  QORContMechEvent();
  ~QORContMechEvent() override;

  const char* GetCreateEvent() override;
  const char* GetDeleteEvent() override;
  const char* GetModifyEvent() override;
  std::int64_t AddSubscription(const char* event, QORBaseUnknown* subscriber, QORCallback callback) override;
  int RemoveSubscriptionsOn(const char* event, QORBaseUnknown* subscriber) override;
  int RemoveInterfaceSubscriptions(QORBaseUnknown* subscriber) override;
  /// The extension's own manager, which keeps the subscriptions.
  QORCallbackManager* GetCallbackManager() override;

 private:
  QORCallbackManager_var callbacks_;
};
