#pragma once
// The key of an attribute of a feature: its name, its kind, the kind of its items, its quality.

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORISpecAttrKey : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecAttrKey);

 public:
  virtual QORString GetName() = 0;
  /// The kind code (QORAttr::Kind): 25 for a list.
  virtual int GetType() = 0;
  /// For a list, the kind of its items; otherwise the kind itself.
  virtual int GetListType() = 0;
  /// 0 neutral, 1 input, 2 output.
  virtual int GetQuality() = 0;
};
using QORISpecAttrKey_var = QORHandle<QORISpecAttrKey>;

/// Whether the attribute of the key holds children: a component, or a list of components. No key holds none.
inline bool IsComponentKey(const QORISpecAttrKey_var& key) {
  if (!key) return false;
  const int type = key->GetType();
  return type == QORAttr::Component || (type == QORAttr::List && key->GetListType() == QORAttr::Component);
}
