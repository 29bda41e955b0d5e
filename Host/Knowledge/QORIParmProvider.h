#pragma once
// A provider of parameters, registered on a document: it gives the parameters it holds for a product.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIParmProvider : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIParmProvider);

 public:
  /// Appends the parameters of the product that answer the named interface.
  virtual HRESULT GetParameters(const char* interfaceName, QORListValQORBaseUnknown_var& parameters,
                                QORBaseUnknown* product) = 0;
};
using QORIParmProvider_var = QORHandle<QORIParmProvider>;
