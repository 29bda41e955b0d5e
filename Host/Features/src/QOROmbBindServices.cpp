#include "Host/Features/QOROmbBindServices.h"

#include <algorithm>

#include "Host/Features/QORFeatCont.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORBindError).Base("QORError");

namespace {

constexpr std::uint32_t kParameterRow = 0x20002;
constexpr const char* kSource = "Host/Features/src/QOROmbBindServices";

/// The container name and the number that a feature's identifier holds; false for any other identifier.
bool Decode(const std::vector<unsigned char>& identifier, std::string& container, std::int32_t& number) {
  const auto end = std::find(identifier.begin(), identifier.end(), 0);
  if (end == identifier.end() || identifier.end() - end != 5) return false;
  container.assign(identifier.begin(), end);
  std::uint32_t value = 0;
  for (auto byte = end + 1; byte != identifier.end(); ++byte) value = (value << 8) | *byte;
  number = static_cast<std::int32_t>(value);
  return true;
}

}  // namespace

QORBindError::QORBindError(const QORUnicodeString& container)
    : QORError(kParameterRow, "BindNotFound", "QORHostError") {
  SetNLSParameters({container});
}
QORError_var QORBindError::CloneSelf() const { return QORMake<QORBindError>(*this); }

QORBaseUnknown_var QOROmbBindServices::BindFromContext(const std::vector<unsigned char>& identifier,
                                                       const QORINamingContext_var& context) {
  auto* features = context ? dynamic_cast<QORFeatCont*>(context->Identity()) : nullptr;
  const QORString name = features ? features->GetContainerName() : QORString();
  std::string container;
  std::int32_t number = 0;
  if (features && Decode(identifier, container, number) && name == container.c_str())
    if (const QORSpecObject_var feature = features->FindFeature(number))
      return QORBaseUnknown_var(static_cast<QORBaseUnknown*>(feature.Get()));
  QORThrowError<QORBindError>(kSource, __LINE__, QORUnicodeString(name.c_str()));
}
