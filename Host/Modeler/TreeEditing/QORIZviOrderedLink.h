#pragma once
// Whether a link of a feature is ordered: the feature it points at must stay before the pointing feature
// in an ordered body. A feature type without an answer has all its links ordered.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviOrderedLink : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviOrderedLink);

 public:
  /// 1 when the link through the attribute of that name is ordered, 0 when it is not.
  virtual int ReferencesSpecification(const char* attributeName) = 0;
};
using QORIZviOrderedLink_var = QORHandle<QORIZviOrderedLink>;
