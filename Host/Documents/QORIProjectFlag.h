#pragma once
// The project flags of a container: the release labels whose data the container may hold. The document
// stores the declared flags with the container when it is saved and compares them when it is opened.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIProjectFlag : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProjectFlag);

 public:
  /// The flags for the release that the save targets.
  virtual QORListValQORUnicodeString GetProjectFlags() = 0;
  /// Every flag the container may declare.
  virtual QORListValQORUnicodeString GetAllProjectFlags() = 0;
};
using QORIProjectFlag_var = QORHandle<QORIProjectFlag>;
