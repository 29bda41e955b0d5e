#pragma once
// What a shape feature takes in and gives out, as its attributes now stand.

#include "Host/Features/QORISpecObject.h"

class QORBody;

/// The input and output of a feature as its attributes now stand. Outputs are left as they were when
/// nothing is found.
class QORIShapeInOutAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIShapeInOutAccess);

 public:
  virtual HRESULT GetFeatureInOnCurrentContext(QORISpecObject_var& feature) = 0;
  virtual HRESULT GetFeatureOutOnCurrentContext(QORISpecObject_var& feature) = 0;
  virtual HRESULT GetBodyInOnCurrentContext(QORHandle<QORBody>& body) = 0;
  virtual HRESULT GetBodyOutOnCurrentContext(QORHandle<QORBody>& body) = 0;
  virtual HRESULT GetAttributeInOnCurrentContext(QORISpecAttribute_var& attribute) = 0;
  virtual HRESULT GetAttributeOutOnCurrentContext(QORISpecAttribute_var& attribute) = 0;
  virtual HRESULT GetAttributesInOnCurrentContext(QORListValQORISpecAttribute_var& attributes) = 0;
  virtual HRESULT GetAttributesOutOnCurrentContext(QORListValQORISpecAttribute_var& attributes) = 0;
};
using QORIShapeInOutAccess_var = QORHandle<QORIShapeInOutAccess>;
