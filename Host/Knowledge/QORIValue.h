#pragma once
// A knowledge value as the knowledge engine hands it over: every parameter is one. Each reading fails,
// leaving its output alone, when the value is of another kind or unset.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIValue : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIValue);

 public:
  virtual HRESULT AsBoolean(bool& value) = 0;
  virtual HRESULT AsInteger(std::int64_t& value) = 0;
  /// A real, a dimension in the base unit of its magnitude, or an integer.
  virtual HRESULT AsReal(double& value) = 0;
  virtual HRESULT AsString(QORUnicodeString& value) = 0;
  /// The object held (a feature, a cell instance, a list); null for a value that holds none.
  virtual QORBaseUnknown_var AsObject() = 0;
};
using QORIValue_var = QORHandle<QORIValue>;
