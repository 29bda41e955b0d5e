#pragma once
// Which children the knowledge tools and the specification tree do not show: the part hides its
// part-properties feature; bodies and sets hide nothing. Extensions of the late type "MechanicalPart" and of
// the bodies and sets.

#include "Host/Features/QORISpecVisible.h"
#include "Host/Knowledge/QORIKweHideFeatures.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrPartVisibleChild : public QORIKweHideFeatures, public QORISpecVisibleChild {
  QOR_CLASS(QORZvrPartVisibleChild);

 public:
  bool IsHidden(const QORBaseUnknown_var& child) override;
  /// E_INVALIDARG without a child or an output.
  HRESULT GetChildStatus(int mode, QORBaseUnknown* child, int* hidden) override;
};

class QORZvrSetVisibleChild : public QORIKweHideFeatures, public QORISpecVisibleChild {
  QOR_CLASS(QORZvrSetVisibleChild);

 public:
  bool IsHidden(const QORBaseUnknown_var&) override { return false; }
  HRESULT GetChildStatus(int mode, QORBaseUnknown* child, int* hidden) override;
};
