#pragma once
// The standard replacement of a feature's input: the role names a link attribute of the extended feature,
// which designates the old element and is pointed at the new one.

#include <memory>

#include "Host/Features/QORIAttrBehavior.h"
#include "Host/Features/QORIReplace.h"

class QORZvrReplaceAdapter : public QORIReplace {
  QOR_CLASS(QORZvrReplaceAdapter);

 public:
  /// Valid when the role is a link attribute of the feature that designates the old element, and the new
  /// element is another feature than this one (or empty).
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;
  /// What the role asks of its value: the extended feature's own answer, else nothing asked.
  virtual HRESULT GetRequestedBehavior(const QORUnicodeString& role, std::unique_ptr<QORAttrBehaviorList>& behavior);
};
