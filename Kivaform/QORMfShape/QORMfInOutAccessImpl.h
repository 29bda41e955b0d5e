#pragma once
// The input and output of a shape feature as its attributes now stand. Shape features derive it and tell
// it, through the hooks, which attributes carry their chain.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"

/// Answers a shape feature's current input and output; holds no state of its own.
class QORMfInOutAccessImpl : public QORIShapeInOutAccess {
 public:
  HRESULT GetFeatureInOnCurrentContext(QORISpecObject_var& feature) override;
  HRESULT GetFeatureOutOnCurrentContext(QORISpecObject_var& feature) override;
  HRESULT GetBodyInOnCurrentContext(QORHandle<QORBody>& body) override;
  HRESULT GetBodyOutOnCurrentContext(QORHandle<QORBody>& body) override;
  HRESULT GetAttributeInOnCurrentContext(QORISpecAttribute_var& attribute) override;
  HRESULT GetAttributeOutOnCurrentContext(QORISpecAttribute_var& attribute) override;
  HRESULT GetAttributesInOnCurrentContext(QORListValQORISpecAttribute_var& attributes) override;
  HRESULT GetAttributesOutOnCurrentContext(QORListValQORISpecAttribute_var& attributes) override;

  virtual QORISpecAttrKey_var GetResultInKey() { return {}; }
  virtual QORISpecAttrKey_var GetResultOutKey() { return {}; }
};
