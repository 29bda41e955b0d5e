#pragma once
// The document check of links inside one document: the elements whose value no longer matches what they
// were linked to in the same document, answered by the libraries that make such links.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIDocumentInternalLinkCompareValues : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDocumentInternalLinkCompareValues);

 public:
  /// Appends the names of the linked elements of the document whose value differs from their source.
  virtual HRESULT CompareInternalLinkValues(QORListValQORUnicodeString& names) = 0;
};
using QORIDocumentInternalLinkCompareValues_var = QORHandle<QORIDocumentInternalLinkCompareValues>;
