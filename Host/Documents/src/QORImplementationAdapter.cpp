// The default answers of an object implementation about its names, identifier and locator.

#include "Host/Documents/QORImplementationAdapter.h"

#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORImplementationAdapter).Kind(1);

namespace {

constexpr const char* kSymbolicLinkInterface = "QORISymbolicLink";

}  // namespace

std::unique_ptr<char[]> QORImplementationAdapter::GetName(QORNameKind) { return nullptr; }

std::vector<std::uint8_t> QORImplementationAdapter::GetName_B(int) { return {}; }

QORBaseUnknown_var QORImplementationAdapter::GetSymbolicLink() {
  return QORQueryAnswerer(this, kSymbolicLinkInterface);
}

void QORImplementationAdapter::GetIdentifier(std::vector<std::uint8_t>&, std::uint8_t&) {}

std::vector<std::uint8_t> QORImplementationAdapter::GetLocatorType() { return {}; }

std::vector<std::uint8_t> QORImplementationAdapter::GetAdditionalInfos() { return {}; }
