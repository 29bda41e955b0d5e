#pragma once
// An extraction of the faces of a solid, grown from one element of its result.

#include "Host/Features/QORISpecObject.h"

class QORIWFSExtractSolide : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSExtractSolide);

 public:
  /// The element the extraction starts from (a B-rep feature of a face of the solid); empty while none is set.
  virtual QORISpecObject_var GetElement() = 0;
};
using QORIWFSExtractSolide_var = QORHandle<QORIWFSExtractSolide>;
