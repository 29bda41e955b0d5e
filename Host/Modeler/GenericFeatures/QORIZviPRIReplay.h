#pragma once
// The recorder of a log transaction: told the transaction and its document once, then the result of each
// step, then the end of the recording.

#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORDocument;

class QORIZviPRIReplay : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPRIReplay);

 public:
  virtual HRESULT SetLogTransaction(const QORIZviLogTransaction_var& transaction) = 0;
  virtual HRESULT SetDocument(const QORHandle<QORDocument>& document) = 0;
  virtual HRESULT EndRecordStep(HRESULT result) = 0;
  virtual HRESULT EndRecord() = 0;
};
using QORIZviPRIReplay_var = QORHandle<QORIZviPRIReplay>;
