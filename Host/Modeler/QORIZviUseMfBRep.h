#pragma once
// The public face of a B-rep feature: the element of a result (face, edge, vertex) that a feature holds.
// Answered by the B-rep features themselves; callers here only list and filter them.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIZviUseMfBRep : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseMfBRep);
};
using QORIZviUseMfBRep_var = QORHandle<QORIZviUseMfBRep>;
using QORListValQORIZviUseMfBRep_var = QORList<QORIZviUseMfBRep_var>;
