#pragma once
// A feature made of elements of its own (a user feature, say) that can tell which of its objects stand
// behind one of its result's keys.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORISpecificElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecificElement);

 public:
  /// True when the feature answers the key queries below.
  virtual bool IsKeyQueryApplicable() = 0;
  /// Appends the objects that the key of a node of the result stands for; `known` false when the key is not
  /// one of the feature's.
  virtual HRESULT GetObjectsOfKey(const QORUnicodeString& key, QORListValQORBaseUnknown_var& objects, bool& known) = 0;
};
using QORISpecificElement_var = QORHandle<QORISpecificElement>;
