#pragma once
// The copy and paste of containers of the older model generation, for the formats only it knows.

#include "Host/Features/QORFormat.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORICutAndPastableModelFennExt : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICutAndPastableModelFennExt);

 public:
  /// Pastes the objects onto the targets in one of the older formats; what was pasted.
  virtual QORListValQORBaseUnknown_var PasteOlderFormat(const QORListValQORBaseUnknown_var& objects,
                                                        const QORListValQORBaseUnknown_var& targets,
                                                        const QORFormat* format) = 0;
  /// Appends the older formats in which objects can be pasted.
  virtual HRESULT AddPasteFormats(QORListPtrQORFormat& formats) = 0;
};
using QORICutAndPastableModelFennExt_var = QORHandle<QORICutAndPastableModelFennExt>;
