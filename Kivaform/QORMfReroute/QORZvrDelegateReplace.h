#pragma once
// The replace adapter of delegates. A delegate designates a sub-element by a selector and resolves it
// through its contract: the adapter reroutes the selector itself for the role "label" and hands every other
// role to the contract; "labelNsupport" is answered as "Support" and then "label".

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Modeler/TreeEditing/QORIReplaceUI.h"

class QORZvrDelegateReplace : public QORIReplacable,
                              public QORIReplace,
                              public QORIReplacePacket,
                              public QORIReplaceUI {
  QOR_CLASS(QORZvrDelegateReplace);

 public:
  /// "label" is always allowed; the contract's answer decides for every other role.
  HRESULT AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed) override;
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  /// The contract replaces what is not the label; then the delegate's levels are computed again.
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;
  /// The contract replaces the packet first; the label triples then reroute the delegate's selector, which
  /// is written back only once every one of them came through.
  HRESULT ReplacePacket(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& oldElements,
                        const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                        QORListValQORUnicodeString& messages) override;
  HRESULT FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                     const QORBaseUnknown* element, QORBaseUnknown_var& found) override;

 private:
  HRESULT FindLabelElement(const QORPathElement* path, const QORBaseUnknown* element, QORBaseUnknown_var& found);
};
