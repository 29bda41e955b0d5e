/*
 * Asks a result object for its ancestors through one query in two overloads.
 */
#pragma once
// The features from which a result descends.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIAncestry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAncestry);

 public:
  virtual HRESULT GetAncestry(QORListValQORBaseUnknown_var& ancestors) const = 0;
  // Hands back the list without an HRESULT, unlike the overload above.
  virtual QORListValQORBaseUnknown_var GetAncestry() const = 0;
};
using QORIAncestry_var = QORHandle<QORIAncestry>;
