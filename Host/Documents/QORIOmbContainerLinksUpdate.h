#pragma once
// The update of a container's links into other documents, asked by the document framework.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIOmbContainerLinksUpdate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIOmbContainerLinksUpdate);

 public:
  virtual HRESULT UpdateLinks() = 0;
};
using QORIOmbContainerLinksUpdate_var = QORHandle<QORIOmbContainerLinksUpdate>;
