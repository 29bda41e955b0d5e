#pragma once
// What a feature points at outside itself: the specifications its own features use that lie elsewhere.

#include "Host/Features/QORISpecObject.h"

class QORIExternalView : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExternalView);

 public:
  /// Appends to `pointing` the features that point, and to `external` what they point at outside.
  virtual HRESULT GetExternalSpecifications(QORListValQORISpecObject_var& pointing,
                                            QORListValQORISpecObject_var& external) = 0;
  /// The specifications the feature publishes for others.
  virtual HRESULT GetPublishedSpecifications(QORListValQORISpecObject_var& published) = 0;
  /// 1 when the feature shows its external specifications in its own view.
  virtual int IsExternalViewShown() = 0;
};
using QORIExternalView_var = QORHandle<QORIExternalView>;
