#pragma once
// The naming context of a part: that of the part's B-rep feature container, where the names of the
// part's B-rep features live. A part whose B-rep container has none names nothing.

#include "Host/Documents/QORINamingContext.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPartNamingExt : public QORNamingContextRelay {
  QOR_CLASS(QORMfPartNamingExt);

 protected:
  /// The naming context of the part's B-rep container; null when it has none.
  QORINamingContext_var Relayed() override;
};
