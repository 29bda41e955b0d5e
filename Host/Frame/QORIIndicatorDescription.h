#pragma once
// What the interactive frame asks of a selected element to place an indicator on it (an arrow and a
// label): where the arrow stands, where it points and what it is called, in the context it is shown in.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIIndicatorDescription : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIIndicatorDescription);

 public:
  /// The unit direction of the arrow.
  virtual HRESULT GetDirection(double direction[3]) = 0;
  virtual HRESULT GetPoint(double point[3]) = 0;
  virtual HRESULT GetLabel(QORUnicodeString& label) = 0;
  /// A third vector of the arrow's frame.
  virtual HRESULT GetThirdVector(double vector[3]) = 0;
  /// The direction; E_FAIL for an element that gives a point but no direction of its own (a vertex).
  virtual HRESULT GetRealDirection(double direction[3]) = 0;
  /// The object the indicator is shown in (a path of products, say); null for none.
  virtual HRESULT SetContext(const QORBaseUnknown_var& context) = 0;
};
using QORIIndicatorDescription_var = QORHandle<QORIIndicatorDescription>;
