#pragma once
// A geometrical element of a part: a feature that publishes a geometric result through its naming scope.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORList.h"

class QORBrpScope;
class QORSoftwareConfiguration;

/// How the naming of a copied body is stored in the copy's report.
enum QORMfStoreProcReportNamingType : int { QORMfStoreNamingDefault = 0 };

class QORIGeometricalElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIGeometricalElement);

 public:
  /// A new scope of the element that follows `cells`; null without naming graph.
  virtual QORBrpScope* CreateScope(QORListValQORBaseUnknown_var* cells) = 0;
  /// The element's scope and one node per cell.
  virtual QORBrpScope* CreateScopeAndNodes(QORListValQORBaseUnknown_var* cells) = 0;
  virtual void DeleteScope() = 0;
  /// The kind of geometry the element publishes: 0 for any, 17 for a solid.
  virtual int GetGeometricalType() = 0;
  virtual QORBody_var GetBodyResult() = 0;
  virtual QORGeometry_var GetGeometryResult() = 0;
  /// The centre and the low and high corners of the element's box.
  virtual void GetCharacteristicPoints(QORMathPoint& centre, QORMathPoint& low, QORMathPoint& high) = 0;
  virtual void GetCharacteristicDirections(QORMathDirection& first, QORMathDirection& second,
                                           QORMathDirection& third) = 0;
  virtual void CopyBodyResultOf(const QORBaseUnknown_var& source, const QORMathTransformation& transformation,
                                QORMfStoreProcReportNamingType namingType, QORSoftwareConfiguration* configuration) = 0;
  virtual void CopyGeometryResultOf(const QORBaseUnknown_var& source, const QORMathTransformation& transformation,
                                    QORSoftwareConfiguration* configuration) = 0;
  /// The element's naming scope; null when it has none.
  virtual QORBrpScope* GetScope() = 0;
  virtual void SetScope(QORBrpScope* scope) = 0;
  /// The B-rep features built on the element that answer the interface of that name.
  virtual QORListValQORISpecObject_var GetBRepFeatures(const char* interfaceName) = 0;
};
using QORIGeometricalElement_var = QORHandle<QORIGeometricalElement>;

/// The naming scope an object has as a geometrical element; null when it is none or has no scope.
inline QORBrpScope* ElementScopeOf(const QORBaseUnknown_var& object) {
  const auto element = As<QORIGeometricalElement>(object);
  return element ? element->GetScope() : nullptr;
}
