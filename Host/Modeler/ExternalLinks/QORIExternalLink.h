#pragma once
// A feature that stands for an element of another document: it belongs in the part's body of external
// references. Answering the interface is what marks such a feature; the operations give the link itself,
// and a feature that is only marked answers E_FAIL to each of them.

#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIExternalLink;
using QORIExternalLink_var = QORHandle<QORIExternalLink>;

class QORIExternalLink : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExternalLink);

 public:
  /// The object that holds the link.
  virtual HRESULT GetLinkOwner(QORBaseUnknown_var&) { return E_FAIL; }
  /// The text the links of a document are shown with.
  virtual HRESULT GetLinkLabel(QORUnicodeString&) { return E_FAIL; }
  /// The element the link points at; with `load` 1 its document is loaded when it is not yet.
  virtual HRESULT GetLinkTarget(QORBaseUnknown_var&, int /*load*/) { return E_FAIL; }
  /// The element of this document that points.
  virtual HRESULT GetLinkSource(QORBaseUnknown_var&) { return E_FAIL; }
  virtual HRESULT ConfirmLink() { return E_FAIL; }
  /// The identifier of the document pointed at; E_FAIL when it is empty.
  virtual HRESULT GetTargetMoniker(_SEQUENCE_octet&) { return E_FAIL; }
  /// 1 when the link is among those a document lists.
  virtual HRESULT IsLinkListed(int&) { return E_FAIL; }
  /// The link of another document through which this one reaches its target, when there is one.
  virtual HRESULT GetTargetExternalLink(QORIExternalLink_var&) { return E_FAIL; }
};

/// The kinds of links between documents, by name.
class QORLinkTypeServices {
 public:
  /// A part designed in the context of a product, linked to that context's document.
  static QORString GetContextual() { return QORString("Contextual"); }
  /// A design link: an element of one document copied, with its link, into another.
  static QORString GetDesign() { return QORString("Design"); }
};

class QORIExternalLinkType : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExternalLinkType);

 public:
  /// The link's kind, one of QORLinkTypeServices'.
  virtual HRESULT GetLinkType(QORString& type) = 0;
};
using QORIExternalLinkType_var = QORHandle<QORIExternalLinkType>;
