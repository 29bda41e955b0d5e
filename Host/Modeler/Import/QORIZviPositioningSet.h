#pragma once
// The positioning set of an imported solid: a geometrical set hung under the import, holding an axis system
// at the centre of gravity of the import's body.

#include "Host/Features/QORISpecObject.h"

class QORIZviPositioningSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPositioningSet);

 public:
  /// S_OK when the feature has a positioning set, S_FALSE otherwise.
  virtual HRESULT HasPositioningSet() = 0;
  /// S_OK with the positioning set; S_FALSE, `oSet` untouched, when there is none.
  virtual HRESULT GetPositioningSet(QORISpecObject_var& oSet) = 0;
  /// Creates the positioning set and hands it out when `set` is given: S_OK, S_FALSE when one exists
  /// already, E_FAIL on failure.
  virtual HRESULT CreatePositioningSet(QORISpecObject_var* set = nullptr) = 0;
};
using QORIZviPositioningSet_var = QORHandle<QORIZviPositioningSet>;
