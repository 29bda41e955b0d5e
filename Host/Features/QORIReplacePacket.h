#pragma once
// Re-points several roles of a feature at once: entry i of the three lists is one (role, old, new) triple.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIReplacePacket : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIReplacePacket);

 public:
  virtual HRESULT ReplacePacket(const QORListValQORUnicodeString& roles,
                                const QORListValQORBaseUnknown_var& oldElements,
                                const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                                QORListValQORUnicodeString& messages) = 0;
};
using QORIReplacePacket_var = QORHandle<QORIReplacePacket>;
