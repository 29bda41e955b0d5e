#pragma once
// The three containers of one structure (specification, geometry, B-rep), as a container of it gives them.

#include "Host/Documents/QORIContainer.h"

class QORITriContAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITriContAccess);

 public:
  /// The specification, geometry and B-rep containers of the structure; E_FAIL when one is missing.
  virtual HRESULT GetTriConts(QORIContainer_var& specification, QORIContainer_var& geometry,
                              QORIContainer_var& brep) = 0;
};
using QORITriContAccess_var = QORHandle<QORITriContAccess>;
