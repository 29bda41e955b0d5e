#pragma once
// The re-pointing of a link to the same element in another document, as the edit-links dialog offers it.

#include "Host/Documents/QORIDocId.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIExternalLinkValuate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExternalLinkValuate);

 public:
  /// S_OK when the link may be re-pointed to another document; E_FAIL, with the reason in `message`, when not.
  virtual HRESULT CanRevaluateLink(QORUnicodeString& message) = 0;
  /// 0 when the link may be re-pointed to that document, 1 when it may not (the reason in `message`).
  virtual HRESULT CheckNewDocument(QORIDocId* document, QORUnicodeString& message) = 0;
  /// Re-points the link to the same element in that document.
  virtual HRESULT RevaluateLink(QORIDocId* document) = 0;
};
using QORIExternalLinkValuate_var = QORHandle<QORIExternalLinkValuate>;
