#pragma once
// A connector of the product structure: a feature of type "CONNECTOR" that points at one element of a
// document (a face, an edge or a vertex of a feature's result) so that publications and links reach the
// element through it. Like the rest of the host's product data, what it points at lasts for the session. An
// element that its container names by an identifier (an access that a B-rep container names by its symbolic
// link) is found again through that identifier whenever it is asked for, so that it stays the element of
// the rebuilt result.

#include <vector>

#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

/// The start-up of connectors.
inline constexpr const char* kPrdConnectorType = "CONNECTOR";

/// Re-points a connector.
class QORIPrdConnector : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrdConnector);

 public:
  /// The connector points at the element from now on; E_INVALIDARG for a null element.
  virtual HRESULT SetPointedElement(const QORBaseUnknown_var& element) = 0;
};
using QORIPrdConnector_var = QORHandle<QORIPrdConnector>;

/// What a connector feature points at.
class QORPrdConnectorExt : public QORIConnector, public QORIPrdConnector {
  QOR_CLASS(QORPrdConnectorExt);

 public:
  using QORIConnector::IID;
  using QORIConnector::InterfaceName;

  QORIConnectable_var GetConnectable() override { return {}; }
  /// A connector knows its element only: what is offered is not kept.
  void SetConnectable(const QORBaseUnknown_var&) override {}
  QORUnicodeString GetConnectorType() override;
  int GetConnectorState() override { return 0; }
  int GetConnectorOptions() override { return 0; }
  std::unique_ptr<QORMathTransformation> GetConnectorTransformation() override;
  /// The element itself, for any name: a connector has no geometry of its own to move.
  QORListValQORBaseUnknown_var& Evaluate(QORListValQORBaseUnknown_var& list, const QORUnicodeString& name,
                                         const QORMathTransformation* transformation) override;
  /// The element pointed at, found again through its identifier when its container binds one.
  QORBaseUnknown_var GetConnectedObject() override;
  HRESULT SetPointedElement(const QORBaseUnknown_var& element) override;

 private:
  QORBaseUnknown_var pointed_;
  /// The identifier under which the element's container names it, and that container; the container
  /// belongs to the document, which holds the connector.
  std::vector<unsigned char> identifier_;
  QORWeakRef<QORBaseUnknown> binder_;
};
