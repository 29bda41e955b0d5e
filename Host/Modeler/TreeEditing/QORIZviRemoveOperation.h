#pragma once
// The public remove operation of the modeler: features are given, optionally with their children and with
// the parents that only they use, and removed from the part. A library that implements it registers the
// creatable class "QOREZviRemoveOperation".

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIZviRemoveOperation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviRemoveOperation);

 public:
  /// Starts a new removal, forgetting any earlier one.
  virtual HRESULT Begin() = 0;
  virtual HRESULT SetObjectsToRemove(const QORListValQORBaseUnknown_var& objects) = 0;
  /// The children of the objects are removed after them.
  virtual HRESULT AllowRemoveChildren() = 0;
  /// The parents that only the objects use are removed with them.
  virtual HRESULT AllowRemoveParents() = 0;
  virtual HRESULT Remove() = 0;
  /// Replaces the list with the diagnoses of the steps that failed.
  virtual HRESULT GetDiagnosis(QORListValQORUnicodeString& diagnoses) = 0;
  virtual HRESULT End() = 0;
};
using QORIZviRemoveOperation_var = QORHandle<QORIZviRemoveOperation>;
