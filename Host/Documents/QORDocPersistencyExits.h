#pragma once
// The exits a container offers around the life of its document on disk, and its making, and the lookup of a
// document's applicative containers.

#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIDocPersistencyExits : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDocPersistencyExits);

 public:
  /// Called once the document has been read.
  virtual HRESULT AfterLoad() = 0;
  virtual HRESULT BeforeSave() = 0;
  virtual HRESULT AfterSave() = 0;
  virtual HRESULT BeforeClose() = 0;
  /// Called once a new document has all its containers, as AfterLoad is once an opened one has been read.
  virtual HRESULT AfterNew() = 0;
};
using QORIDocPersistencyExits_var = QORHandle<QORIDocPersistencyExits>;

/// The document's container of that name as the interface of that name; E_FAIL, the output empty, when the
/// document has none or it does not answer.
HRESULT QORGetApplicativeContainer(QORDocument* document, const char* name, const char* interfaceName,
                                   QORBaseUnknown_var& container);
