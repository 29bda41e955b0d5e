#pragma once
// The duplicators of the documents: where a duplicator belongs, and their registration with the paste
// management of the part container of its document.

#include <memory>

#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrServices/QORZvrDuplicateObject.h"

class QORZvrDuplicateObjectServices {
 public:
  QORZvrDuplicateObjectServices() = delete;

  /// The document of the first object to duplicate; null for a null duplicator, an empty list or a first
  /// object that belongs to no document.
  static QORDocument_var GetDocumentFromDuplicator(QORZvrDuplicateObject* duplicator);
  /// Has the paste management of the document's root container keep the duplicator: S_OK, else E_FAIL.
  static HRESULT AddDuplicatorInDocument(QORZvrDuplicateObject* duplicator);
  /// The duplicators that the document keeps, those with a deleted object to duplicate dropped first; a new
  /// list owned by the caller, null when there is none.
  static std::unique_ptr<QORListValQORBaseUnknown_var> GetDuplicatorsFromDocument(const QORDocument_var& document);
  /// The duplicators of every open document, document by document; a new list owned by the caller.
  static std::unique_ptr<QORListValQORBaseUnknown_var> GetAllListOfDuplicators();
  /// S_OK when the paste management that keeps the duplicator dropped it, 1 when it did not hold it, E_FAIL
  /// for a null duplicator or one that no paste management keeps.
  static HRESULT RemoveDuplicatorFromContainer(QORZvrDuplicateObject* duplicator);
};
