#pragma once
// Two transient integers that code working on an object stores on it and carries to other objects.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

class QORIIdentifyContext : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIIdentifyContext);

 public:
  virtual HRESULT SetFirstValue(std::int32_t& value) = 0;
  virtual HRESULT GetFirstValue(std::int32_t& value) = 0;
  virtual HRESULT ResetFirstValue() = 0;
  virtual HRESULT SetSecondValue(std::int32_t& value) = 0;
  virtual HRESULT GetSecondValue(std::int32_t& value) = 0;
  virtual HRESULT ResetSecondValue() = 0;
};
using QORIIdentifyContext_var = QORHandle<QORIIdentifyContext>;
