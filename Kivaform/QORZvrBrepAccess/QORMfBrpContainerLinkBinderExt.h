#pragma once
// The B-rep container of a part document finding again the access that a symbolic link names: the #id of
// the access's support feature and its label, resolved in the current naming graph of the part.

#include "Host/Documents/QORILinkBinder.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfBrpContainerLinkBinderExt : public QORILinkBinder {
  QOR_CLASS(QORMfBrpContainerLinkBinderExt);

 public:
  /// The access of the symbolic link; null when the link is unreadable or names nothing now.
  QORBaseUnknown_var BindIdentifier(const std::vector<unsigned char>& identifier) override;
};
