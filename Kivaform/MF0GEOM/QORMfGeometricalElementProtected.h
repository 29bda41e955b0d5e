#pragma once
// The general copy of another feature's body result into a geometrical element: an optional extraction of
// the part of the source inside a box, a plain copy inside one part or a duplication moved by a
// transformation between parts, checks of the two parts' geometric scales, and the storage of the copy
// through the element's procedural report, which names the copy after the source.
//
// An extension of the late type "GeometricalElement"; its object is the element that receives the copy.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/Import/QORIZviMultiViewImport.h"
#include "Host/Modeler/Naming/QORIMfProcReport.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0GEOM/QORIGeometricalElementProtected.h"
#include "Kivaform/QORZvrBrepReport/QORIMfProcReportPriv.h"

class QORMfGeometricalElementProtected : public QORIGeometricalElementProtected {
  QOR_CLASS(QORMfGeometricalElementProtected);

 public:
  void NewCopyBodyResultOf(const QORBaseUnknown_var& source, const QORMathTransformation& transformation,
                           const QORMathBox& box, QORMfStoreProcReportNamingType namingType,
                           QORSoftwareConfiguration* configuration) override;

 private:
  /// What one copy works with, from the gathering of its inputs to the storage of its report.
  struct Copy;

  void Gather(Copy& copy);
  void Extract(Copy& copy);
  void CopyInPart(Copy& copy);
  void Duplicate(Copy& copy);
  /// Compares the scale categories of the two factories; sets the scale-down flag or refuses a bigger scale.
  void CheckScales(Copy& copy, QORGeoFactory* target, QORGeoFactory* reference);
  void RewriteJournal(Copy& copy);
  void ApplyMultiView(Copy& copy, const QORMathTransformation& transformation);
  void Store(Copy& copy);
  void TraceCentres(const Copy& copy, const QORMathTransformation& transformation);
};
