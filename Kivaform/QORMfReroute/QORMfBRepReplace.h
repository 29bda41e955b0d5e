#pragma once
// The replace adapters of B-rep sub-element features and of publication connectors: what the replace engine
// asks of a feature that points at a sub-element of another feature's result, and how it is re-pointed. The
// work itself is the reroute's.

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Modeler/TreeEditing/QORIReplaceUI.h"

/// A B-rep feature lets its label and bridge roles be replaced, and its support when the new element is a
/// feature rather than another B-rep feature; a relay father answers in its place. The support and the label
/// are rerouted, packets go to the reroute of B-rep features.
class QORMfBRepReplace : public QORIReplacable, public QORIReplace, public QORIReplacePacket, public QORIReplaceUI {
  QOR_CLASS(QORMfBRepReplace);

 public:
  HRESULT AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed) override;
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;
  HRESULT ReplacePacket(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& oldElements,
                        const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                        QORListValQORUnicodeString& messages) override;
  HRESULT FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                     const QORBaseUnknown* element, QORBaseUnknown_var& found) override;

 private:
  /// Whether a face B-rep feature stands on a solid-like feature other than a plain solid, whose support
  /// may not be replaced.
  bool StandsOnASolidOtherThanSolid();
  HRESULT RemoveSupport();
};

/// A publication connector: every replace goes to the reroute of publications.
class QORMfBRepReplaceConnector : public QORIReplace, public QORIReplacePacket {
  QOR_CLASS(QORMfBRepReplaceConnector);

 public:
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;
  HRESULT ReplacePacket(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& oldElements,
                        const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                        QORListValQORUnicodeString& messages) override;
};
