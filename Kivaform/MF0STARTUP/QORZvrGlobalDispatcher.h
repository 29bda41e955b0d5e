#pragma once
// The dispatcher of a mechanical feature's warnings: it keeps weak references to the listeners registered
// with the feature, in the order they came, and hands each warning to those still alive. A removed listener
// leaves an empty slot that is never reused.
//
// A data extension of the late type "MechanicalFeature".

#include <cstdint>
#include <vector>

#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

class QORZvrGlobalDispatcher : public QORIZviGlobalDispatcher {
  QOR_CLASS(QORZvrGlobalDispatcher);

 public:
  HRESULT AddZvrListener(QORIZviGlobalListener_var& listener) override;
  HRESULT RemoveZvrListener(QORIZviGlobalListener_var& listener) override;
  HRESULT ExistZvrListener(QORIZviGlobalListener_var& listener, unsigned char& exists) override;

  /// The senders' entry: hands the warning to the dispatcher it names. E_FAIL without warning or dispatcher.
  static HRESULT WarnListenersFromSpecifiedWarning(QORZvrWarning* warning);

 protected:
  /// Hands the warning to every live listener; S_FALSE when none was ever added.
  virtual HRESULT DispatchZvrWarningType(QORZvrWarning* warning);

 private:
  /// The slots that a fresh dispatcher makes room for.
  static constexpr std::int32_t kFirstCapacity = 3;
  int Find(QORBaseUnknown* listener) const;

  std::vector<QORBaseUnknown_WR> listeners_;
  std::int32_t capacity_ = kFirstCapacity;
};
