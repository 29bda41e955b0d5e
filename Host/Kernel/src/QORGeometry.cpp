#include "Host/Kernel/QORGeometry.h"
#include "Host/Runtime/QORMetaClass.h"

#include "Host/Kernel/QORGeoFactory.h"

QOR_REGISTER(QORGeometry);

QORGeometry::QORGeometry(QORGeoFactory* factory, std::int32_t tag)
    : factory_(factory), factoryHold_(static_cast<QORBaseUnknown*>(factory)) {
  if (factory_) tag_ = factory_->Register(this, tag);
}

QORGeometry::~QORGeometry() {
  if (factory_) factory_->Unregister(this);
}

int QORGeometry::IsATypeOf(QORGeometryType type) const {
  const auto own = static_cast<std::uint32_t>(GetGeometryType());
  const auto wanted = static_cast<std::uint32_t>(type);
  if (own == wanted) return 1;
  // The low byte counts the levels of a code: a family of level n is named by the first n bytes from the
  // top (0x06000002 is every surface, 0x08100003 every cell).
  const int level = static_cast<int>(wanted & 0xFF);
  if (level == 1) return 1;
  if (level < 2 || level > 4) return 0;
  const int significantBits = (level == 2 ? 8 : level == 3 ? 12 : 16);
  const std::uint32_t mask = ~0u << (32 - significantBits);
  return (own & mask) == (wanted & mask) && (own & 0xFF) > static_cast<std::uint32_t>(level) ? 1 : 0;
}
