#pragma once
// Marks a feature that is a graphical annotation of a dimension: the visualization trees list it apart.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIDimGraphicalAnnotation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDimGraphicalAnnotation);
};
using QORIDimGraphicalAnnotation_var = QORHandle<QORIDimGraphicalAnnotation>;
