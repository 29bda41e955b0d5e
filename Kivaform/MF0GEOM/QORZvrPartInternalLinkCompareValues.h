#pragma once
// A part document's answer to the host's check of links inside one document: its internal imports found
// different from their sources.

#include "Host/Documents/QORIDocumentInternalLinkCompareValues.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrPartInternalLinkCompareValues : public QORIDocumentInternalLinkCompareValues {
  QOR_CLASS(QORZvrPartInternalLinkCompareValues);

 public:
  HRESULT CompareInternalLinkValues(QORListValQORUnicodeString& names) override;
};
