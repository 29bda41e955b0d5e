#include "Host/Product/QORProductConnector.h"

#include <vector>

namespace {

/// The connectors of one product, kept as an attachment of the product.
class QORPrdConnectorList : public QORBaseUnknown {
  QOR_CLASS(QORPrdConnectorList);

 public:
  std::vector<QORBaseUnknown_var> connectors;
};

const char kConnectorsKey = 0;

QORPrdConnectorList* ConnectorsOf(const QORIProduct_var& product) {
  return product ? static_cast<QORPrdConnectorList*>(product->GetAttachment(&kConnectorsKey)) : nullptr;
}

}  // namespace

QOR_REGISTER(QORPrdConnectorList);
QOR_REGISTER(QORProductConnector).Answers<QORIProductConnector>();

QORProductConnector::QORProductConnector(const QORIProduct_var& product, const QORBaseUnknown_var& element)
    : product_(product), element_(element) {}

HRESULT PrdGetConnector(const QORIProduct_var& product, const QORBaseUnknown_var& element,
                        QORBaseUnknown_var& connector) {
  connector = {};
  if (!product || !element) return E_POINTER;
  QORPrdConnectorList* list = ConnectorsOf(product);
  if (!list) {
    const auto made = QORMake<QORPrdConnectorList>();
    product->SetAttachment(&kConnectorsKey, made.Get());
    list = made.Get();
  }
  for (const QORBaseUnknown_var& kept : list->connectors)
    if (As<QORIProductConnector>(kept)->GetConnectedElement() == element) {
      connector = kept;
      return S_OK;
    }
  connector = QORBaseUnknown_var(QORMake<QORProductConnector>(product, element).Get());
  list->connectors.push_back(connector);
  return S_OK;
}

QORListValQORBaseUnknown_var PrdListConnectors(const QORIProduct_var& product) {
  QORListValQORBaseUnknown_var connectors;
  if (const QORPrdConnectorList* list = ConnectorsOf(product))
    for (const QORBaseUnknown_var& connector : list->connectors) connectors.Append(connector);
  return connectors;
}
