#pragma once
// Modeler warnings: a feature tells the objects that listen to it about an event that concerns them (a
// replaced reference, a removed input, a change of the current feature) without knowing them. A sender
// builds a warning that names a type and the dispatcher of the feature concerned; the dispatcher hands it to
// each listener that registered with it and is still alive.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrWarning;

class QORIZviGlobalListener : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGlobalListener);

 public:
  virtual HRESULT Warn(QORZvrWarning* warning) = 0;
};
using QORIZviGlobalListener_var = QORHandle<QORIZviGlobalListener>;

class QORIZviGlobalDispatcher : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGlobalDispatcher);

 public:
  /// S_FALSE when the listener is registered already; E_INVALIDARG for none.
  virtual HRESULT AddZvrListener(QORIZviGlobalListener_var& listener) = 0;
  /// S_FALSE when it was not registered.
  virtual HRESULT RemoveZvrListener(QORIZviGlobalListener_var& listener) = 0;
  virtual HRESULT ExistZvrListener(QORIZviGlobalListener_var& listener, unsigned char& exists) = 0;
};
using QORIZviGlobalDispatcher_var = QORHandle<QORIZviGlobalDispatcher>;

/// The kind of a warning; the senders and listeners agree on the values (2: the part's current feature
/// changed, 1: the feature became current).
using QORZvrWarningType = std::int32_t;

/// One warning: its type and the dispatcher that delivers it.
class QORZvrWarning {
 public:
  QORZvrWarning(QORZvrWarningType type, const QORIZviGlobalDispatcher_var& dispatcher)
      : type_(type), dispatcher_(dispatcher) {}

  HRESULT GetWarningDispatcher(QORIZviGlobalDispatcher_var& dispatcher) const {
    dispatcher = dispatcher_;
    return dispatcher ? S_OK : E_FAIL;
  }
  HRESULT GetWarningType(QORZvrWarningType& type) const {
    type = type_;
    return S_OK;
  }

 private:
  QORZvrWarningType type_;
  QORIZviGlobalDispatcher_var dispatcher_;
};
