#pragma once
// The base of delegates: their listeners and their subscriptions to the features whose changes they follow.
// Objects of the late type "QORZvrDelegateObjectRoot" and of the types derived from it.

#include "Host/Modeler/Delegation/QORIZviDelegateDispatcher.h"
#include "Host/Modeler/Delegation/QORZvrSubscription.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

class QORZvrDelegateObjectRoot : public QORIZviDelegateDispatcher {
  QOR_CLASS(QORZvrDelegateObjectRoot);

 public:
  QORZvrDelegateObjectRoot() = default;
  ~QORZvrDelegateObjectRoot() override;

  HRESULT AddDelegateListener(const QORBaseUnknown_var& listener) override;
  HRESULT RemoveDelegateListener(const QORBaseUnknown_var& listener) override;

  /// Subscribes the delegate to an event of the publisher: S_OK, also when the same subscription is there
  /// already; E_FAIL without publisher or callback, or when it cannot be applied.
  HRESULT AddZvrSubscription(QORBaseUnknown* publisher, const char* event, QORZvrSubscriptionCallback callback);
  /// Takes every subscription away.
  void RemoveZvrSubscriptions();
  int CountZvrSubscriptions() const { return static_cast<int>(subscriptions_.size()); }
  /// Tells every live listener that what the delegate stands for was modified; S_OK when each answered
  /// S_OK, else the first failure (the others are told all the same).
  HRESULT NotifyListenersOnModify();
  /// Tells every live listener that the delegate resolved again.
  HRESULT NotifyListenersOnUpdate();
  /// The live listeners, in the order they were added.
  QORListValQORBaseUnknown_var ListDelegateListeners() const;

  /// Callbacks of the subscriptions that the contracts make: the tool level was updated, the resolution
  /// feature was deleted, the resolution feature was updated.
  static void CallbackForToolEvt(QORBaseUnknown* subscriber, const char* event, void* clientData,
                                 QORNotification* notification, void* sender, int flag);
  static void CallbackForADelete(QORBaseUnknown* subscriber, const char* event, void* clientData,
                                 QORNotification* notification, void* sender, int flag);
  static void CallbackForResftrEvt(QORBaseUnknown* subscriber, const char* event, void* clientData,
                                   QORNotification* notification, void* sender, int flag);

 protected:
  /// What the delegate does on each event; the root tells its listeners.
  virtual void OnToolEvent();
  virtual void OnResolutionFeatureDeleted();
  virtual void OnResolutionFeatureEvent();

 private:
  QORListPtrQORZvrSubscription subscriptions_;
  std::vector<QORBaseUnknown_WR> listeners_;
};
using QORZvrDelegateObjectRoot_var = QORHandle<QORZvrDelegateObjectRoot>;
