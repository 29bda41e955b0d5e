#pragma once
// The customization of one view of a part: the label it is shown under and the visualization interface
// that the representations of that view answer. Answered for objects of the view's late type.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIMfViewCusto : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfViewCusto);

 public:
  virtual QORUnicodeString GetViewLabel() = 0;
  virtual QORIID GetVisuInterfaceId() = 0;
};
using QORIMfViewCusto_var = QORHandle<QORIMfViewCusto>;
