#pragma once
// The layers of a document: the current layer, which new features are put on. A document that never set
// one answers the none layer.

#include "Host/Runtime/QORBaseUnknown.h"

class QORLayerNumber {
 public:
  /// The layer of an object that lies on no layer.
  static int GetNoneLayerNumber() { return -1; }
};

class QORIIniDocumentLayersDefinition : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIIniDocumentLayersDefinition);

 public:
  virtual HRESULT GetCurrentLayer(int& layer) = 0;
  virtual HRESULT SetCurrentLayer(int layer) = 0;
};
using QORIIniDocumentLayersDefinition_var = QORHandle<QORIIniDocumentLayersDefinition>;

/// The host's layers of a document, bound to every document.
class QORDocumentLayersExt : public QORIIniDocumentLayersDefinition {
  QOR_CLASS(QORDocumentLayersExt);

 public:
  HRESULT GetCurrentLayer(int& layer) override;
  HRESULT SetCurrentLayer(int layer) override;

 private:
  int current_ = QORLayerNumber::GetNoneLayerNumber();
};
