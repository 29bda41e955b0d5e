#pragma once
// Cut and paste on a container: what a removal takes with it, and the removal.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORICutAndPastable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICutAndPastable);

 public:
  /// Adds to `result` the objects to remove with `objects` (they included), in the given format.
  virtual HRESULT BoundaryRemove(QORListValQORBaseUnknown_var& result, const QORListValQORBaseUnknown_var& objects,
                                 const char* format) = 0;
  /// Removes the objects of `objects`.
  virtual HRESULT Remove(QORListValQORBaseUnknown_var& objects, const char* format) = 0;
};
using QORICutAndPastable_var = QORHandle<QORICutAndPastable>;
