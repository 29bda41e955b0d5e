// The work mode of a product: reading and changing it.

#include "Host/Product/QORPrdWorkModeServices.h"

#include "Host/Features/QORIProperty.h"

namespace {
/// The session property that keeps the mode on the product.
constexpr const char* kWorkModeProperty = "WorkMode";
}  // namespace

HRESULT QORPrdWorkModeServices::GetProductCurrentWorkMode(QORIProduct* product, QORString& mode) {
  if (!product) return E_INVALIDARG;
  const auto properties = As<QORIProperty>(product);
  if (!properties) return E_FAIL;
  QORPropertyValue value;
  if (properties->GetProperty(kWorkModeProperty, value) != S_OK || !std::holds_alternative<QORUnicodeString>(value)) {
    mode = QORString(kDefaultMode);
    return S_OK;
  }
  mode = QORString(std::get<QORUnicodeString>(value).ConvertToChar().c_str());
  return S_OK;
}

HRESULT QORPrdWorkModeServices::ChangeWorkMode(QORIProduct* product, const QORString& mode) {
  if (!product || mode.Str().empty()) return E_INVALIDARG;
  const auto properties = As<QORIProperty>(product);
  if (!properties) return E_FAIL;
  return properties->SetProperty(kWorkModeProperty, QORUnicodeString(std::string_view(mode.Str())), 0);
}
