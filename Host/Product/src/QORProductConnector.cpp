// The connectors of a product: their targets, lookup and stream.

#include "Host/Product/QORProductConnector.h"

#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Product/src/QORPrdStreams.h"

namespace {

/// The connectors of one product, kept as an attachment of the product.
class QORPrdConnectorList : public QORBaseUnknown {
  QOR_CLASS(QORPrdConnectorList);

 public:
  // A connector's number is its position here plus 1, so reordering or removing entries would
  // change the meaning of numbers kept elsewhere.
  std::vector<QORBaseUnknown_var> connectors;
};

// The address is the attachment key; the value plays no part.
const char kConnectorsKey = 0;

// Null means the product has no list yet, which readers treat as having no connectors.
QORPrdConnectorList* ConnectorsOf(const QORIProduct_var& product) {
  return product ? static_cast<QORPrdConnectorList*>(product->GetAttachment(&kConnectorsKey)) : nullptr;
}

}  // namespace

QOR_REGISTER(QORPrdConnectorList);
QOR_REGISTER(QORProductConnector).Answers<QORIProductConnector>();

QORProductConnector::QORProductConnector(const QORIProduct_var& product, const QORBaseUnknown_var& element)
    : product_(product), element_(element) {
  // PrdReadConnectors passes a null element here and sets the real target right afterwards.
  target_.Bind(element.Get());
}

namespace {

/// An element that still lies in its document, or one that lies in none.
bool InItsDocument(const QORBaseUnknown_var& element) {
  // An element that cannot be linked has no document to leave and so counts as present.
  const auto linkable = element ? As<QORILinkableObject>(element) : QORILinkableObject_var();
  return element && (!linkable || linkable->GetDocument());
}

}  // namespace

QORBaseUnknown_var QORProductConnector::FindElement(int load) {
  // An element still in place is returned at once, without a search and whatever load says.
  if (InItsDocument(element_)) return element_;
  // An element that left with its document is no element any longer: only its name is kept.
  QORBaseUnknown_var found;
  // Only a load of exactly 1 is passed on as 1. A failed search empties element_ but leaves
  // target_ alone, so a later call can succeed once the document is open.
  element_ = SUCCEEDED(target_.Find(QORBaseUnknown::IID(), found, load == 1 ? 1 : 0)) ? found : QORBaseUnknown_var();
  return element_;
}

const QORProxyTarget& QORProductConnector::GetTarget() {
  // The name is refreshed from the living element, which may have changed since the last binding;
  // for a lost element the old name is given out.
  if (InItsDocument(element_)) target_.Bind(element_.Get());
  return target_;
}

void QORProductConnector::SetTarget(const QORProxyTarget& target) {
  // The old element has to go, or FindElement would return it instead of searching for the new
  // target.
  element_ = {};
  target_ = target;
}

HRESULT PrdGetConnector(const QORIProduct_var& product, const QORBaseUnknown_var& element,
                        QORBaseUnknown_var& connector) {
  connector = {};
  if (!product || !element) return E_POINTER;
  QORPrdConnectorList* list = ConnectorsOf(product);
  // The list is made on the first request, so products without connectors carry no attachment.
  if (!list) {
    const auto made = QORMake<QORPrdConnectorList>();
    product->SetAttachment(&kConnectorsKey, made.Get());
    list = made.Get();
  }
  // An element has one connector per product: asking twice for the same element gives the same
  // object, and with it the same number.
  for (const QORBaseUnknown_var& kept : list->connectors)
    if (As<QORIProductConnector>(kept)->GetConnectedElement() == element) {
      connector = kept;
      return S_OK;
    }
  connector = QORMake<QORProductConnector>(product, element);
  list->connectors.push_back(connector);
  return S_OK;
}

QORListValQORBaseUnknown_var PrdListConnectors(const QORIProduct_var& product) {
  QORListValQORBaseUnknown_var connectors;
  if (const QORPrdConnectorList* list = ConnectorsOf(product))
    for (const QORBaseUnknown_var& connector : list->connectors) connectors.Append(connector);
  return connectors;
}

void PrdWriteConnectors(const QORIProduct_var& product, QORStreamWriter& out) {
  const QORListValQORBaseUnknown_var connectors = PrdListConnectors(product);
  // The count is written even when it is 0, because the reader expects it first. The connectors
  // follow in list order, which preserves their numbers.
  out.WriteU32(static_cast<std::uint32_t>(connectors.Size()));
  for (const QORBaseUnknown_var& connector : connectors)
    dynamic_cast<QORProductConnector*>(connector.Get())->GetTarget().Write(out);
}

void PrdReadConnectors(const QORIProduct_var& product, QORStreamReader& in) {
  // A connector's target takes at least its three texts' lengths and its block's.
  const std::uint32_t count = in.ReadCount(4 + 4 + 4 + 8);
  // No list is attached for a product without connectors.
  if (count == 0) return;
  const auto made = QORMake<QORPrdConnectorList>();
  product->SetAttachment(&kConnectorsKey, made.Get());
  for (std::uint32_t index = 0; index < count; ++index) {
    QORProxyTarget target;
    target.Read(in);
    // No element is searched while reading, as its document may not be open yet; the connector
    // starts with its target alone.
    const auto connector = QORMake<QORProductConnector>(product, QORBaseUnknown_var());
    connector->SetTarget(target);
    made->connectors.push_back(connector);
  }
}

QORBaseUnknown_var PrdConnectorAt(const QORIProduct_var& product, std::uint32_t number) {
  const QORPrdConnectorList* list = ConnectorsOf(product);
  // Zero is refused before 1 is subtracted, since the unsigned number would wrap around. With
  // three connectors, 3 gives the last one, while 0 and 4 give null.
  if (!list || number < 1 || number > list->connectors.size()) return {};
  return list->connectors[number - 1];
}

std::uint32_t PrdConnectorNumber(const QORIProduct_var& product, const QORBaseUnknown_var& connector) {
  const QORPrdConnectorList* list = ConnectorsOf(product);
  if (!list || !connector) return 0;
  // The inverse of PrdConnectorAt: the connector at index 2 has number 3, which leaves 0 free for
  // "not found".
  for (std::size_t index = 0; index < list->connectors.size(); ++index)
    if (list->connectors[index] == connector) return static_cast<std::uint32_t>(index + 1);
  return 0;
}
