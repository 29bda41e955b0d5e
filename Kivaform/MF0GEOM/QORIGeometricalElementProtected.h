#pragma once
// The copy of another feature's body result into a geometrical element, for the library only.

#include "Host/Math/QORMathBox.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"

class QORIGeometricalElementProtected : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIGeometricalElementProtected);

 public:
  /// Copies the source's body moved by the transformation; an empty box extracts no sub-body.
  virtual void NewCopyBodyResultOf(const QORBaseUnknown_var& source, const QORMathTransformation& transformation,
                                   const QORMathBox& box, QORMfStoreProcReportNamingType namingType,
                                   QORSoftwareConfiguration* configuration) = 0;
};
using QORIGeometricalElementProtected_var = QORHandle<QORIGeometricalElementProtected>;
