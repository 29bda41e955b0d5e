#pragma once
// The intersection edges of two lists of operand features, resolved in the naming scope of a feature, for
// libraries that need them without a semantic-edge feature.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"

class QORIZvrIntersectionServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrIntersectionServices);

 public:
  /// Appends the intersection cells to `cells`; the resolver's result (S_OK or another non-negative value),
  /// or E_FAIL.
  virtual HRESULT IntersectionEdgesFromFeatures(const QORListValQORISpecObject_var& first,
                                                const QORListValQORISpecObject_var& second,
                                                const QORISpecObject_var& feature, int& mode,
                                                QORListValQORBaseUnknown_var& cells, unsigned int version) = 0;
};
using QORIZvrIntersectionServices_var = QORHandle<QORIZvrIntersectionServices>;
