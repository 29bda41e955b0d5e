#pragma once
// The base of the objects that keep a result aside and can tell which feature it came from before the
// operation that uses it; derived classes answer the question.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrBufferedResultAdpt : public QORBaseUnknown {
  QOR_CLASS(QORZvrBufferedResultAdpt);

 public:
  QORZvrBufferedResultAdpt() = default;
  ~QORZvrBufferedResultAdpt() override = default;

  /// The feature whose result was kept before the operation; E_NOTIMPL, the output untouched, unless a
  /// derived class says.
  virtual HRESULT GetFeatureBeforeOperation(QORISpecObject_var& feature);
};
