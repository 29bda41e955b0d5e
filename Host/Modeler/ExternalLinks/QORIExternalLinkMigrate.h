#pragma once
// The change of a link made through a product context into a plain link to the same element.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIExternalLinkMigrate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExternalLinkMigrate);

 public:
  /// S_OK when the link may be changed; E_FAIL otherwise, with the reason in `message` when one is given.
  virtual HRESULT CanMigrateLink(QORUnicodeString* message) = 0;
  virtual HRESULT MigrateLink() = 0;
};
using QORIExternalLinkMigrate_var = QORHandle<QORIExternalLinkMigrate>;
