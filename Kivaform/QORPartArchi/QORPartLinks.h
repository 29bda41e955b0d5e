#pragma once
// Answers for a part document which other documents it points at: those of its body for external
// references and of the imports below it, of the bodies and imports that stand for another document's,
// then the links of the part's material container and of every feature that holds links of its own.
//
// An extension of the document types "QORPart" and "QORShape".

#include <vector>

#include "Host/Documents/QORIDocLinks.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

class QORPartLinks : public QORIDocLinks {
  QOR_CLASS(QORPartLinks);

 public:
  /// Appends one entry to each list per link; nothing when the document has no loaded root container.
  HRESULT ListLinks(QORListValQORUnicodeString& names, QORList<QORDocLinkIdentifier>& identifiers,
                    QORRawCollint& modes) override;

 private:
  class Walk;
};
