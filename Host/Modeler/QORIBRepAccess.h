#pragma once
// B-rep accesses: transient designations of sub-elements of a feature's result, as the part-modelling
// interfaces publish them.

#include "Host/Runtime/QORBaseUnknown.h"

/// Any B-rep access: a face, edge, vertex, domain, volume or characteristic sub-element.
class QORIBRepAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBRepAccess);
};
using QORIBRepAccess_var = QORHandle<QORIBRepAccess>;

/// A B-rep access to a face.
class QORIRSur : public virtual QORIBRepAccess {
  QOR_INTERFACE(QORIRSur);
};
using QORIRSur_var = QORHandle<QORIRSur>;
