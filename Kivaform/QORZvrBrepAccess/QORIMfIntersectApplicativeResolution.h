#pragma once
// The resolution that an application gives to an intersection edge of the application mode: the edges
// that the application finds for the two operand lists in a feature's result.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIMfIntersectApplicativeResolution : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfIntersectApplicativeResolution);

 public:
  /// Appends to `cells` the edges of `feature`'s result that the operands designate.
  virtual HRESULT Resolve(const QORListValQORISpecObject_var& firstOperands,
                          const QORListValQORISpecObject_var& secondOperands, const QORBaseUnknown_var& feature,
                          QORListValQORBaseUnknown_var& cells) = 0;
};
using QORIMfIntersectApplicativeResolution_var = QORHandle<QORIMfIntersectApplicativeResolution>;
