#pragma once
// The public reorder operation of the modeler: features are moved after, before or inside a destination. A
// library that implements it registers the creatable class "QOREZviReorderOperation".
//
//   operation->Initialize();
//   operation->SetObjectToMove(feature);
//   operation->SetDestination(target, 0);
//   if (FAILED(operation->Move())) operation->GetDiagnoses(lines);
//   operation->Reset();

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIZviReorderOperation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviReorderOperation);

 public:
  virtual HRESULT Initialize() = 0;
  virtual HRESULT SetObjectToMove(const QORBaseUnknown_var& object) = 0;
  virtual HRESULT SetObjectsToMove(const QORListValQORBaseUnknown_var& objects) = 0;
  /// `position`: 0 after the target, 1 before it, 2 inside it.
  virtual HRESULT SetDestination(const QORISpecObject_var& target, int position) = 0;
  virtual HRESULT Move() = 0;
  virtual HRESULT GetDiagnoses(QORListValQORUnicodeString& diagnoses) = 0;
  virtual HRESULT Reset() = 0;
};
using QORIZviReorderOperation_var = QORHandle<QORIZviReorderOperation>;
