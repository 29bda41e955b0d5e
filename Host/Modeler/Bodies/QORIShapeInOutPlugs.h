#pragma once
// The plugs through which a shape feature takes in the previous result and gives out its own.

#include "Host/Features/QORISpecObject.h"

/// The attributes that carry a feature's chain: in plugs (its ResultIN) and out plugs (its ResultOUT).
/// Lists are appended to, never cleared.
class QORIShapeInOutPlugs : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIShapeInOutPlugs);

 public:
  virtual HRESULT GetInPlugs(QORListValQORISpecAttribute_var& in) = 0;
  virtual HRESULT GetOutPlugs(QORListValQORISpecAttribute_var& out) = 0;
  /// Both plugs, or neither.
  virtual HRESULT GetInOutPlugs(QORListValQORISpecAttribute_var& in, QORListValQORISpecAttribute_var& out) = 0;
  /// The plugs that would join this feature's output to `other`'s input.
  virtual HRESULT GetInOutPlugsWith(const QORISpecObject_var& other, QORListValQORISpecAttribute_var& in,
                                    QORListValQORISpecAttribute_var& out) = 0;
  virtual HRESULT UpdateAfterInsertion(const QORISpecObject_var& first, const QORISpecObject_var& second) = 0;
};
using QORIShapeInOutPlugs_var = QORHandle<QORIShapeInOutPlugs>;
