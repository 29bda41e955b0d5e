#pragma once
// The component "ZvrColorOnNodeServices": how other libraries reach the scope services of colours on naming
// nodes. Each operation refuses a feature whose part keeps its colours elsewhere.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZvrColorOnNodeServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrColorOnNodeServices);

 public:
  /// Values the feature's scope when it is not (full 0), or brings its scope and nodes up to date.
  virtual HRESULT UpdateMyNodeAndScopeProperty(const QORBaseUnknown_var& feature, const int& full) = 0;
  /// Sends the colours of the colour B-rep features under the feature to their nodes.
  virtual HRESULT ManageDelegatedBRepFeatureAtUpdate(const QORBaseUnknown_var& feature) = 0;
  /// Values the object's scope again from its visual properties and recomputes its nodes.
  virtual HRESULT RefreshMyNodeAndScopeProperty(const QORBaseUnknown_var& object) = 0;
};
using QORIZvrColorOnNodeServices_var = QORHandle<QORIZvrColorOnNodeServices>;
