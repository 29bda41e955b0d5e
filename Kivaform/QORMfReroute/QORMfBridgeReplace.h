#pragma once
// The replace adapter of naming-graph bridges: a bridge whose selectors name an element that is replaced is
// re-pointed through the bridge reroute, with the master features its selectors need.

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/TreeEditing/QORIReplaceUI.h"

/// A bridge lets every role be replaced; selection compatibility alone decides whether a candidate will do.
class QORMfBridgeReplace : public QORIReplacable, public QORIReplace, public QORIReplacePacket, public QORIReplaceUI {
  QOR_CLASS(QORMfBridgeReplace);

 public:
  HRESULT AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed) override;
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  /// Answers the bridge reroute's code for the one triple, 0 when it gave none or several, E_FAIL when it raised.
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;
  HRESULT ReplacePacket(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& oldElements,
                        const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                        QORListValQORUnicodeString& messages) override;
  HRESULT FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                     const QORBaseUnknown* element, QORBaseUnknown_var& found) override;

  /// Appends the master features that the bridge's selectors name, one per feature number, in the order the
  /// selectors first name them. E_FAIL for a null extension.
  static HRESULT GetNecessaryFeatures(QORMfBridgeReplace* extension, QORListValQORISpecObject_var& features);

 private:
  HRESULT RerouteBridge(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& oldElements,
                        const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                        QORListValQORUnicodeString& messages);
};
