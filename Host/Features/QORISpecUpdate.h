#pragma once
// The update of a feature, as the update engine and the feature's inputs see it.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

class QORISpecUpdate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecUpdate);

 public:
  virtual int Update(QORBaseUnknown_var context) = 0;
  virtual int IsUpToDate(QORBaseUnknown_var context) = 0;
  virtual void SetUpToDate(int upToDate) = 0;
  virtual HRESULT GetUpdateStamp(std::int64_t& stamp) = 0;
  virtual int IsInactive() = 0;
};
using QORISpecUpdate_var = QORHandle<QORISpecUpdate>;

/// The computation of a feature, when another extension than the feature's own base brings it.
class QORIBuild : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBuild);

 public:
  virtual HRESULT Build() = 0;
};
using QORIBuild_var = QORHandle<QORIBuild>;
