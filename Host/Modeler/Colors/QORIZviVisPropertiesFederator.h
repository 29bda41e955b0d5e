#pragma once
// Which geometric elements carry the colours of a feature, and which elements a feature federates.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIZviVisPropertiesFederator : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVisPropertiesFederator);

 public:
  /// Appends the elements that carry the feature's colours.
  virtual HRESULT GetGeometricalElementsToColor(QORListValQORBaseUnknown_var& elements) = 0;
  /// Appends the elements that the feature federates: S_FALSE when there are none.
  virtual HRESULT GetFederatedElements(QORListValQORBaseUnknown_var& elements) = 0;
};
using QORIZviVisPropertiesFederator_var = QORHandle<QORIZviVisPropertiesFederator>;

/// The base of federators: a feature carries its own colours, and federates nothing.
class QORZvrVisPropertiesFederatorAdapter : public QORIZviVisPropertiesFederator {
 public:
  HRESULT GetGeometricalElementsToColor(QORListValQORBaseUnknown_var& elements) override {
    elements.Append(QORBaseUnknown_var(Identity()));
    return S_OK;
  }
  HRESULT GetFederatedElements(QORListValQORBaseUnknown_var&) override { return S_FALSE; }
};
