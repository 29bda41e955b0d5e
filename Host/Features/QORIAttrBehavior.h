#pragma once
// What a feature asks of the values of its attributes: for each attribute, the interfaces that a value
// must answer (one list of interfaces per acceptable kind of value).

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

using QORAttrBehaviorList = QORList<QORList<QORIID>>;

class QORIAttrBehavior : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAttrBehavior);

 public:
  /// A new list for the caller: each entry lists the interfaces that one acceptable value answers.
  virtual HRESULT GetRequestedBehavior(const QORUnicodeString& attribute,
                                       std::unique_ptr<QORAttrBehaviorList>& behavior) = 0;
};
using QORIAttrBehavior_var = QORHandle<QORIAttrBehavior>;
