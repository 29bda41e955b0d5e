#pragma once
// The specification tree under a part, a body or a set: the members of its feature list, in order, except
// those that the object keeps out of the tree.

#include "Host/Features/QORINavigateObject.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfRootNavigation : public QORINavigateObject {
  QOR_CLASS(QORMfRootNavigation);

 public:
  QORListValQORBaseUnknown_var GetChildren() override;
};
