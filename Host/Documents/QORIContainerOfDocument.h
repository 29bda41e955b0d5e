#pragma once
// The containers a document holds by role.

#include "Host/Documents/QORIContainer.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIContainerOfDocument : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIContainerOfDocument);

 public:
  /// The container of the document's features ("QORPrtCont" of a part, "QORFeatCont" of a feature
  /// document): S_OK with it, E_FAIL for a document that has none.
  virtual HRESULT GetSpecContainer(QORIContainer_var& container) = 0;
};
using QORIContainerOfDocument_var = QORHandle<QORIContainerOfDocument>;
