#pragma once
// The replace adapters of resolution contracts. A contract caches spec levels; replacing the support, or the
// initial or resolution feature, of what it resolves means replacing the feature of one cached level: the
// initial level for a dynamic contract, the resolution level for a static one.

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Modeler/TreeEditing/QORIReplaceUI.h"

/// A dynamic contract replaces the feature of its cached initial level. A role it does not allow is
/// answered with S_FALSE by `Replace` and `FindValidElementForReplace`.
class QORZvrContractDynamicReplace : public QORIReplacable,
                                     public QORIReplace,
                                     public QORIReplacePacket,
                                     public QORIReplaceUI {
  QOR_CLASS(QORZvrContractDynamicReplace);

 public:
  /// A null element is passed straight back: S_OK, allowed as the caller set it.
  HRESULT AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed) override;
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;
  /// Replaces the first "InitialFeature" or "Support" triple, unless a later triple also reroutes the label
  /// onto a new support; one result code: 2 when replaced, 0 when nothing was.
  HRESULT ReplacePacket(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& oldElements,
                        const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                        QORListValQORUnicodeString& messages) override;
  HRESULT FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                     const QORBaseUnknown* element, QORBaseUnknown_var& found) override;

 private:
  HRESULT Allows(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed);
};

/// A static contract replaces the feature of its cached resolution level, once. A role it does not allow
/// is a failure.
class QORZvrContractStaticReplace : public QORIReplacable,
                                    public QORIReplace,
                                    public QORIReplacePacket,
                                    public QORIReplaceUI {
  QOR_CLASS(QORZvrContractStaticReplace);

 public:
  /// A null element is passed straight back: S_OK, allowed as the caller set it.
  HRESULT AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed) override;
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;
  /// Replaces the first triple of a role that reaches the resolution feature; one result code: 1 when
  /// replaced, 0 when nothing was.
  HRESULT ReplacePacket(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& oldElements,
                        const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                        QORListValQORUnicodeString& messages) override;
  HRESULT FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                     const QORBaseUnknown* element, QORBaseUnknown_var& found) override;

  /// Whether the element is the feature of the cached resolution level, or that feature's master.
  HRESULT IsSupportIsResolutionFeature(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed);
};
