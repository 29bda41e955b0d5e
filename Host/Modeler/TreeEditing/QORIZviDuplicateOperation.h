#pragma once
// The public duplicate operation of the modeler: a consecutive group of features is copied to a destination,
// each input of the group taken from a replacement the caller chooses. Obtained as an extension of the late
// type "QORZvrServices".

#include "Host/Modeler/TreeEditing/QORZviDestination.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIZviDuplicateOperation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDuplicateOperation);

 public:
  /// Starts a new duplication, forgetting any earlier one.
  virtual HRESULT Begin() = 0;
  virtual HRESULT SetObjectsToDuplicate(const QORListValQORBaseUnknown_var& objects) = 0;
  /// The inputs of the group, in the order in which they are replaced.
  virtual HRESULT GetOldInputs(QORListValQORBaseUnknown_var& inputs) = 0;
  virtual HRESULT ReplaceInput(const QORBaseUnknown_var& oldInput, const QORBaseUnknown_var& newInput) = 0;
  virtual HRESULT SetDestination(const QORZviDestination& destination) = 0;
  virtual HRESULT Duplicate() = 0;
  virtual HRESULT GetNewObjects(QORListValQORBaseUnknown_var& objects) = 0;
  /// Replaces the list with the diagnoses of the steps that failed.
  virtual HRESULT GetDiagnosis(QORListValQORUnicodeString& diagnoses) = 0;
  virtual HRESULT End() = 0;
};
using QORIZviDuplicateOperation_var = QORHandle<QORIZviDuplicateOperation>;
