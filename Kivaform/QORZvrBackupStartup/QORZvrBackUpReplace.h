#pragma once
// The replace answers of every back-up feature: any role may be replaced and any candidate is accepted, but a
// replace only drops the link to the replaced element, since the feature could not rebuild on a new one.

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrBackUpReplace : public QORIReplacable, public QORIReplace {
  QOR_CLASS(QORZvrBackUpReplace);

 public:
  /// 1, S_OK, whatever the role and element.
  HRESULT AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed) override;
  /// 1, S_OK; the message is left alone.
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  /// The attribute named by the role loses the old element: a list drops its entry, any other attribute is
  /// unset. The new element is not used. Always S_OK.
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;
};
