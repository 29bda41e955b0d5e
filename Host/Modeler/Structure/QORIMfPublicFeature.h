#pragma once
// Marks a feature that the user sees and edits as such, as opposed to the internal features of another.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfPublicFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPublicFeature);
};
using QORIMfPublicFeature_var = QORHandle<QORIMfPublicFeature>;
