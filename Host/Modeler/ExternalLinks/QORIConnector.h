#pragma once
// What a link points at through a connector: the connectable it belongs to, its geometry under a
// transformation and the object behind it.

#include <memory>

#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/ExternalLinks/QORIConnectable.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIConnector : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIConnector);

 public:
  /// The connectable object the connector belongs to; null when none.
  virtual QORIConnectable_var GetConnectable() = 0;
  /// Offers a connectable object; connectors that find their own ignore it.
  virtual void SetConnectable(const QORBaseUnknown_var& connectable) = 0;
  /// The type name of what the connector points at; empty when it has none.
  virtual QORUnicodeString GetConnectorType() = 0;
  /// The connector's state and options words; 0 for a plain connector.
  virtual int GetConnectorState() = 0;
  virtual int GetConnectorOptions() = 0;
  /// The placement of the connector: a new transformation that the caller owns.
  virtual std::unique_ptr<QORMathTransformation> GetConnectorTransformation() = 0;
  /// Empties the list and fills it with the geometry pointed at, moved by the transformation; a missing
  /// transformation raises.
  virtual QORListValQORBaseUnknown_var& Evaluate(QORListValQORBaseUnknown_var& list, const QORUnicodeString& name,
                                                 const QORMathTransformation* transformation) = 0;
  /// The object behind the connector.
  virtual QORBaseUnknown_var GetConnectedObject() = 0;
};
using QORIConnector_var = QORHandle<QORIConnector>;
