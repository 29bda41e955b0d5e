#pragma once
// The links of a document to other documents, which the host loads, renames and replaces together with
// it. A link is one entry in each of three lists that grow together: the name of what holds the link, the
// identifier of the document pointed at (empty when it cannot be found) and a mode (1 a whole body, 0 an
// import).

#include <cstdint>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// The identifier of a document, as its bytes.
using QORDocLinkIdentifier = std::vector<std::uint8_t>;

/// The links of a document, asked of the document.
class QORIDocLinks : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDocLinks);

 public:
  /// Appends the document's links; the lists are not emptied first.
  virtual HRESULT ListLinks(QORListValQORUnicodeString& names, QORList<QORDocLinkIdentifier>& identifiers,
                            QORRawCollint& modes) = 0;
};
using QORIDocLinks_var = QORHandle<QORIDocLinks>;

/// The links that a container or a feature of a document holds of its own.
class QORIPartLinks : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPartLinks);

 public:
  /// Appends the object's links; the lists are not emptied first.
  virtual HRESULT ListLinks(QORListValQORUnicodeString& names, QORList<QORDocLinkIdentifier>& identifiers,
                            QORRawCollint& modes) = 0;
};
using QORIPartLinks_var = QORHandle<QORIPartLinks>;

class QORDocument;
class QORILinkableObject;

/// Resolves the identifier of a document, as a link of `from` holds it, into that document when it is open,
/// and into an empty document when it is not; E_FAIL, and an empty document, for an empty identifier.
HRESULT QORGetInfoOnLink(const QORDocLinkIdentifier& identifier, QORILinkableObject* from,
                         QORHandle<QORDocument>& document);
