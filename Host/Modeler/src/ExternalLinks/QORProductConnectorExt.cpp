// Product connectors seen as modeler connectors: their connected object, type, transformation and the connectables of a
// document.

#include "Host/Modeler/ExternalLinks/QORProductConnectorExt.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORProduct.h"

// Lets product connectors and products be used through the modeler's connector and connectable
// interfaces. A connector's answers are derived on each call from the element or the product that
// the underlying product connector refers to; nothing is cached. A product lists its connectors
// and filters them by the type that the connector extension reports, so the two registrations work
// as a pair.
QOR_REGISTER(QORProductConnectorExt).Kind(2).Extends("QORProductConnector").Answers<QORIConnector>();
QOR_REGISTER(QORProductConnectableExt).Kind(2).Extends("QORProduct").Answers<QORIConnectable>();

QORIProductConnector_var QORProductConnectorExt::Connector() { return As<QORIProductConnector>(GetImpl(0)); }

QORIConnectable_var QORProductConnectorExt::GetConnectable() {
  const QORIProductConnector_var connector = Connector();
  const QORIProduct_var product = connector ? connector->GetProduct() : QORIProduct_var();
  return product ? As<QORIConnectable>(product) : QORIConnectable_var();
}

// The type is the class name of the connected element, not of the connector; it is an empty string
// when nothing is connected.
QORUnicodeString QORProductConnectorExt::GetConnectorType() {
  const QORBaseUnknown_var element = GetConnectedObject();
  return element ? QORUnicodeString(element->IsA()) : QORUnicodeString();
}

// The result is never null: without a connector, a product or a movable, the caller gets the
// transformation as default-constructed.
std::unique_ptr<QORMathTransformation> QORProductConnectorExt::GetConnectorTransformation() {
  auto position = std::make_unique<QORMathTransformation>();
  const QORIProductConnector_var connector = Connector();
  const QORIProduct_var product = connector ? connector->GetProduct() : QORIProduct_var();
  if (const auto placed = product ? As<QORIMovable>(product) : QORIMovable_var()) placed->GetAbsPosition(*position);
  return position;
}

QORListValQORBaseUnknown_var& QORProductConnectorExt::Evaluate(QORListValQORBaseUnknown_var& list,
                                                               const QORUnicodeString&, const QORMathTransformation*) {
  // The caller's list is reused, so it is emptied first; it ends with one element, or none when
  // nothing is connected.
  list.RemoveAll();
  if (const QORBaseUnknown_var element = GetConnectedObject()) list.Append(element);
  return list;
}

QORBaseUnknown_var QORProductConnectorExt::GetConnectedObject() {
  const QORIProductConnector_var connector = Connector();
  return connector ? connector->GetConnectedElement() : QORBaseUnknown_var();
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORProductConnectableExt::ListConnectables(
    QORListValQORUnicodeString* types) {
  auto connectables = std::make_unique<QORListValQORBaseUnknown_var>();
  for (const QORBaseUnknown_var& connector : PrdListConnectors(As<QORIProduct>(GetImpl(0)))) {
    const QORUnicodeString type = As<QORIConnector>(connector)->GetConnectorType();
    // Null or empty `types` accepts every connector, and `wanted` then keeps the loop from
    // dereferencing a null list. Positions start at 1: with types {"A", "B"} and a connector of
    // type "B", index 1 fails, index 2 matches and the loop stops.
    bool wanted = !types || types->Size() == 0;
    for (int index = 1; !wanted && index <= types->Size(); ++index) wanted = (*types)[index] == type;
    if (wanted) connectables->Append(connector);
  }
  return connectables;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORProductConnectableExt::ListConnectablesOfDocument(
    QORListValQORUnicodeString* types) {
  return ListConnectables(types);
}

QORDocument* QORProductConnectableExt::GetDocument() {
  const auto* product = dynamic_cast<QORProduct*>(GetImpl(0));
  return product ? dynamic_cast<QORDocument*>(product->GetDocument()) : nullptr;
}
