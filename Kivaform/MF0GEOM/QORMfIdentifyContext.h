#pragma once
// Two transient integers on every feature, feature container and attribute of a part, in which the code that
// works on an object (copy and paste, import, the procedural view, B-rep features) stores a context code and
// carries it to other objects. They live in memory only, as long as the loaded object; a saved document holds none.

#include <cstdint>

#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfIdentifyContext : public QORIIdentifyContext {
  QOR_CLASS(QORMfIdentifyContext);

 public:
  HRESULT SetFirstValue(std::int32_t& value) override;
  HRESULT GetFirstValue(std::int32_t& value) override;
  HRESULT ResetFirstValue() override;
  HRESULT SetSecondValue(std::int32_t& value) override;
  HRESULT GetSecondValue(std::int32_t& value) override;
  HRESULT ResetSecondValue() override;

 private:
  std::int32_t first_ = 0;
  std::int32_t second_ = 0;
};
