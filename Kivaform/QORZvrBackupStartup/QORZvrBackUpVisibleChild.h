#pragma once
// Which children of a back-up element or set the tree shows: those of a mechanical set's feature list, and
// no other.

#include "Host/Features/QORISpecVisible.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrBackUpVisibleChild : public QORISpecVisibleChild {
  QOR_CLASS(QORZvrBackUpVisibleChild);

 public:
  /// `hidden` is 0 for a child of the feature list of a back-up set (or of a mechanical element), 1 for any
  /// other child. E_INVALIDARG for a null child or flag.
  HRESULT GetChildStatus(int mode, QORBaseUnknown* child, int* hidden) override;
};
