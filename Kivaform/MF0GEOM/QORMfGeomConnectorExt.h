#pragma once
// The connector of a geometrical-data feature: its father as the connectable, its type, its geometry under
// a transformation, and the feature itself as the object linked to.
//
// An extension of the late type "GeometricalData"; its object is the feature it extends.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfGeomConnectorExt : public QORIConnector {
  QOR_CLASS(QORMfGeomConnectorExt);

 public:
  /// The feature's father when it is connectable; null otherwise.
  QORIConnectable_var GetConnectable() override;
  /// The father is the connectable: an offered one is ignored.
  void SetConnectable(const QORBaseUnknown_var& connectable) override;
  /// The feature's type; empty when the object is no feature.
  QORUnicodeString GetConnectorType() override;
  int GetConnectorState() override;
  int GetConnectorOptions() override;
  /// The identity, new at each call.
  std::unique_ptr<QORMathTransformation> GetConnectorTransformation() override;
  /// The feature's geometry moved by the transformation; empty for a feature without geometry. A null
  /// transformation raises before anything else.
  QORListValQORBaseUnknown_var& Evaluate(QORListValQORBaseUnknown_var& list, const QORUnicodeString& name,
                                         const QORMathTransformation* transformation) override;
  /// The feature as a linkable object; null when it is not one.
  QORBaseUnknown_var GetConnectedObject() override;

 private:
  QORISpecObject_var Feature();
};
