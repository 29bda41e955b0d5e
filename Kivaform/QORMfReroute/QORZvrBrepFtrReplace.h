#pragma once
// The replace adapter of B-rep features with contract. Such a feature designates its sub-element through a
// delegate, so every question goes to the delegate; after a replace the feature takes over the features of
// its contract's levels and the delegate's new label, and asks its next build to refresh the delegate.

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Modeler/TreeEditing/QORIReplaceUI.h"

class QORZvrBrepFtrReplace : public QORIReplacable, public QORIReplace, public QORIReplacePacket, public QORIReplaceUI {
  QOR_CLASS(QORZvrBrepFtrReplace);

 public:
  /// The support roles ("", "Support", "labelNsupport") are asked as the contract roles that the element
  /// stands for; any other role goes to the delegate.
  HRESULT AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed) override;
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;
  /// Marks the feature not up to date, then has the delegate replace the packet; the caller's results stay
  /// empty.
  HRESULT ReplacePacket(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& oldElements,
                        const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                        QORListValQORUnicodeString& messages) override;
  HRESULT FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                     const QORBaseUnknown* element, QORBaseUnknown_var& found) override;

  /// Copies the features of the contract's cached resolution and initial levels onto the feature and hands
  /// it the contract.
  static HRESULT UpdateContractFeatures(const QORBaseUnknown_var& brepFeature);

 private:
  /// The contract roles asked for a support role, first allowed one winning.
  HRESULT AllowSupportRole(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed);
  /// The delegate's label stored as the feature's contract label; 0 or the breadcrumb of the failing step.
  static int StoreDelegateLabel(const QORBaseUnknown_var& delegate, const QORBaseUnknown_var& brepFeature,
                                int noPrivate, int noLabel, int notStored);
};
