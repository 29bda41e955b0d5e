#pragma once
// The connectors of products seen as the modeler sees connectors: a product connector answers as a
// connector whose connectable is its product, and a product answers as the connectable of its connectors.

#include "Host/Modeler/ExternalLinks/QORIConnectable.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Product/QORProductConnector.h"
#include "Host/Runtime/QORMetaClass.h"

/// What a connector of a product points at, and where.
class QORProductConnectorExt : public QORIConnector {
  QOR_CLASS(QORProductConnectorExt);

 public:
  /// The connector's product; null once it is gone.
  QORIConnectable_var GetConnectable() override;
  /// A connector belongs to its product for good: what is offered is not kept.
  void SetConnectable(const QORBaseUnknown_var&) override {}
  QORUnicodeString GetConnectorType() override;
  int GetConnectorState() override { return 0; }
  int GetConnectorOptions() override { return 0; }
  /// The position of the connector's product in its root product.
  std::unique_ptr<QORMathTransformation> GetConnectorTransformation() override;
  /// The element itself, for any name: a connector has no geometry of its own to move.
  QORListValQORBaseUnknown_var& Evaluate(QORListValQORBaseUnknown_var& list, const QORUnicodeString& name,
                                         const QORMathTransformation* transformation) override;
  QORBaseUnknown_var GetConnectedObject() override;

 private:
  QORIProductConnector_var Connector();
};

/// A product as the connectable of its connectors.
class QORProductConnectableExt : public QORIConnectable {
  QOR_CLASS(QORProductConnectableExt);

 public:
  /// The product's connectors whose connector type is among `types` (all of them for none or an empty list).
  std::unique_ptr<QORListValQORBaseUnknown_var> ListConnectables(QORListValQORUnicodeString* types) override;
  std::unique_ptr<QORListValQORBaseUnknown_var> ListConnectablesOfDocument(QORListValQORUnicodeString* types) override;
  /// The document the product belongs to.
  QORDocument* GetDocument() override;
};
