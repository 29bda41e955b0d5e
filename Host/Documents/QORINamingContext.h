#pragma once
// A naming context: the container of a document in which persistent names of its features are written and
// found again. It is asked for QORIContainer to list the features.

#include "Host/Runtime/QORBaseUnknown.h"

class QORINamingContext : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINamingContext);
};
using QORINamingContext_var = QORHandle<QORINamingContext>;
