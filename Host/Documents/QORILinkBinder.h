#pragma once
// A container whose objects are named by identifiers that the library owning it alone can read, as a B-rep
// container names its accesses by their symbolic links: it finds again the object that an identifier names,
// in the current state of its document. What holds such an object across the rebuilds of the document keeps
// its identifier and binds it again here.

#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"

class QORILinkBinder : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORILinkBinder);

 public:
  /// The object that the identifier names now; null when nothing does.
  virtual QORBaseUnknown_var BindIdentifier(const std::vector<unsigned char>& identifier) = 0;
};
using QORILinkBinder_var = QORHandle<QORILinkBinder>;
