#pragma once
// The wireframe-and-surface factories of a part container: explicit features (points, lines, planes) and
// datum features (point, curve, surface, circle) whose geometry is given by a body afterwards. The
// wireframe workbench implements them.

#include "Host/Features/QORISpecObject.h"
#include "Host/Math/QORMathPlane.h"
#include "Host/Math/QORMathPoint.h"

class QORIWFSFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSFactory);

 public:
  /// A point feature at explicit coordinates.
  virtual QORISpecObject_var CreateExplicitPoint(double x, double y, double z) = 0;
  virtual QORISpecObject_var CreateDatumPoint(const QORUnicodeString& name = L"") = 0;
  virtual QORISpecObject_var CreateDatumCurve(const QORUnicodeString& name = L"") = 0;
  virtual QORISpecObject_var CreateDatumSurface(const QORUnicodeString& name = L"") = 0;
  virtual QORISpecObject_var CreateDatumCircle(const QORUnicodeString& name = L"") = 0;
  /// Datum features whose geometry is a straight line, a plane or a volume.
  virtual QORISpecObject_var CreateDatumLine(const QORUnicodeString& name = L"") = 0;
  virtual QORISpecObject_var CreateDatumPlane(const QORUnicodeString& name = L"") = 0;
  virtual QORISpecObject_var CreateDatumVolume(const QORUnicodeString& name = L"") = 0;
};
using QORIWFSFactory_var = QORHandle<QORIWFSFactory>;

class QORIWFSPrivateFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSPrivateFactory);

 public:
  /// A volume feature whose geometry is given by a body afterwards.
  virtual QORISpecObject_var CreateVolume(const QORUnicodeString& name = L"") = 0;
  /// A line feature through two points.
  virtual QORISpecObject_var CreateLine(const QORMathPoint& first, const QORMathPoint& second,
                                        const QORUnicodeString& name = L"") = 0;
  /// A plane feature on a mathematical plane.
  virtual QORISpecObject_var CreatePlane(const QORMathPlane& plane, const QORUnicodeString& name = L"") = 0;
};
using QORIWFSPrivateFactory_var = QORHandle<QORIWFSPrivateFactory>;
