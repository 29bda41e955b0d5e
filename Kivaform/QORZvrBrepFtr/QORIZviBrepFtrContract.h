#pragma once
// The public settings of a B-rep feature contract: how a B-rep feature with contract keeps its internal body,
// how many bases its result has, and whether a resolution failure is an update error. The classic contract
// adds its classic mode.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviBrepFtrContract : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviBrepFtrContract);

 public:
  /// 0 "MfWithTemporaryBody", 1 "MfWithPermanentBody", 2 "MfWithoutBody".
  virtual HRESULT SetBuildType(std::int32_t type) = 0;
  virtual HRESULT GetBuildType(std::int32_t& type) = 0;
  /// 0 "QORZvrMonoFond", 1 "QORZvrMultiFond".
  virtual HRESULT SetFondType(std::int32_t type) = 0;
  virtual HRESULT GetFondType(std::int32_t& type) = 0;
  /// 0 "MfWithError", 1 "MfWithoutError".
  virtual HRESULT SetErrorType(std::int32_t type) = 0;
  virtual HRESULT GetErrorType(std::int32_t& type) = 0;
};
using QORIZviBrepFtrContract_var = QORHandle<QORIZviBrepFtrContract>;

class QORIZviBrepFtrContractClassic : public virtual QORIZviBrepFtrContract {
  QOR_INTERFACE(QORIZviBrepFtrContractClassic);

 public:
  virtual HRESULT SetClassicMode(std::int32_t mode) = 0;
  virtual HRESULT GetClassicMode(std::int32_t& mode) = 0;
};
using QORIZviBrepFtrContractClassic_var = QORHandle<QORIZviBrepFtrContractClassic>;
