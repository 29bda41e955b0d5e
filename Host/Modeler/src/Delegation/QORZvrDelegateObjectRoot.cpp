// The base of delegates: listeners, their notification, and subscriptions to the events of followed features.

#include "Host/Modeler/Delegation/QORZvrDelegateObjectRoot.h"

#include "Host/Modeler/Delegation/QORIZviDelegateListener.h"

QOR_REGISTER(QORZvrDelegateObjectRoot).LateType("QORZvrDelegateObjectRoot").Answers<QORIZviDelegateDispatcher>();

QORZvrDelegateObjectRoot::~QORZvrDelegateObjectRoot() { RemoveZvrSubscriptions(); }

HRESULT QORZvrDelegateObjectRoot::AddDelegateListener(const QORBaseUnknown_var& listener) {
  if (!listener) return E_INVALIDARG;
  for (const QORBaseUnknown_WR& held : listeners_)
    if (held.GetRaw() == listener->Identity()) return S_FALSE;
  listeners_.emplace_back(listener->Identity());
  return S_OK;
}

HRESULT QORZvrDelegateObjectRoot::RemoveDelegateListener(const QORBaseUnknown_var& listener) {
  if (!listener) return E_INVALIDARG;
  for (auto held = listeners_.begin(); held != listeners_.end(); ++held)
    if (held->GetRaw() == listener->Identity()) {
      listeners_.erase(held);
      return S_OK;
    }
  return S_FALSE;
}

HRESULT QORZvrDelegateObjectRoot::AddZvrSubscription(QORBaseUnknown* publisher, const char* event,
                                                     QORZvrSubscriptionCallback callback) {
  if (!publisher || !callback) return E_FAIL;
  auto subscription = std::make_unique<QORZvrSubscription>(publisher, event, callback);
  for (const auto& held : subscriptions_)
    if (held->IsEqual(subscription.get()) >= 0) return S_OK;
  if (subscription->ApplyOn(this) < 0) return E_FAIL;
  subscriptions_.push_back(std::move(subscription));
  return S_OK;
}

void QORZvrDelegateObjectRoot::RemoveZvrSubscriptions() { subscriptions_.clear(); }

QORListValQORBaseUnknown_var QORZvrDelegateObjectRoot::ListDelegateListeners() const {
  QORListValQORBaseUnknown_var listeners;
  for (const QORBaseUnknown_WR& held : listeners_)
    if (const QORBaseUnknown_var listener = held.Get()) listeners.Append(listener);
  return listeners;
}

HRESULT QORZvrDelegateObjectRoot::NotifyListenersOnModify() {
  HRESULT result = S_OK;
  for (const QORBaseUnknown_var& listener : ListDelegateListeners()) {
    const auto told = As<QORIZviDelegateListener>(listener);
    const HRESULT status = told ? told->OnDelegateModify() : E_FAIL;
    if (FAILED(status) && SUCCEEDED(result)) result = status;
  }
  return result;
}

HRESULT QORZvrDelegateObjectRoot::NotifyListenersOnUpdate() {
  HRESULT result = S_OK;
  for (const QORBaseUnknown_var& listener : ListDelegateListeners()) {
    const auto told = As<QORIZviDelegateListener>(listener);
    const HRESULT status = told ? told->OnDelegateUpdate() : E_FAIL;
    if (FAILED(status) && SUCCEEDED(result)) result = status;
  }
  return result;
}

void QORZvrDelegateObjectRoot::OnToolEvent() { NotifyListenersOnModify(); }

void QORZvrDelegateObjectRoot::OnResolutionFeatureDeleted() { NotifyListenersOnModify(); }

void QORZvrDelegateObjectRoot::OnResolutionFeatureEvent() { NotifyListenersOnUpdate(); }

void QORZvrDelegateObjectRoot::CallbackForToolEvt(QORBaseUnknown* subscriber, const char*, void*, QORNotification*,
                                                  void*, int) {
  if (auto* root = dynamic_cast<QORZvrDelegateObjectRoot*>(subscriber)) root->OnToolEvent();
}

void QORZvrDelegateObjectRoot::CallbackForADelete(QORBaseUnknown* subscriber, const char*, void*, QORNotification*,
                                                  void*, int) {
  if (auto* root = dynamic_cast<QORZvrDelegateObjectRoot*>(subscriber)) root->OnResolutionFeatureDeleted();
}

void QORZvrDelegateObjectRoot::CallbackForResftrEvt(QORBaseUnknown* subscriber, const char*, void*, QORNotification*,
                                                    void*, int) {
  if (auto* root = dynamic_cast<QORZvrDelegateObjectRoot*>(subscriber)) root->OnResolutionFeatureEvent();
}
