#pragma once
// An object that the visualization of an unordered body leaves out of the body's children: it is neither
// drawn nor flagged for the body's graphic attributes (its registered identifier is
// {F4A2D390-3DDC-11D3-A929-006094B99C4B}). Only answering it counts; it has no operation.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZvuSkippedInBodyVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvuSkippedInBodyVisu);
};
using QORIZvuSkippedInBodyVisu_var = QORHandle<QORIZvuSkippedInBodyVisu>;
