#pragma once
// The part container's wireframe-and-surface factories: the workbench's point, line and plane at given
// coordinates, and datum features without parameters, whose geometry the caller gives them afterwards
// through their naming scope. Features are made in the container and placed nowhere: their caller places
// them.
//
// An extension of the late type "QORPrtCont".

#include "Host/Product/QORIWFSFactory.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbWireframeFactory : public QORIWFSFactory, public QORIWFSPrivateFactory {
  QOR_CLASS(WbWireframeFactory);

 public:
  QORISpecObject_var CreateExplicitPoint(double x, double y, double z) override;
  QORISpecObject_var CreateDatumPoint(const QORUnicodeString& name) override;
  QORISpecObject_var CreateDatumCurve(const QORUnicodeString& name) override;
  QORISpecObject_var CreateDatumSurface(const QORUnicodeString& name) override;
  QORISpecObject_var CreateDatumCircle(const QORUnicodeString& name) override;
  QORISpecObject_var CreateDatumLine(const QORUnicodeString& name) override;
  QORISpecObject_var CreateDatumPlane(const QORUnicodeString& name) override;
  QORISpecObject_var CreateDatumVolume(const QORUnicodeString& name) override;
  QORISpecObject_var CreateVolume(const QORUnicodeString& name) override;
  QORISpecObject_var CreateLine(const QORMathPoint& first, const QORMathPoint& second,
                                const QORUnicodeString& name) override;
  QORISpecObject_var CreatePlane(const QORMathPlane& plane, const QORUnicodeString& name) override;

 private:
  /// A new feature of the type in this container, named `name`, or after the type when that is empty
  /// ("DatumPoint.3"); empty when the type has no start-up here.
  QORISpecObject_var Make(const char* type, const char* prefix, const QORUnicodeString& name);
  /// The same, with its coordinates set.
  QORISpecObject_var MakeWithCoordinates(const char* type, const char* prefix, const QORUnicodeString& name,
                                         const QORRawColldouble& coordinates);
};

}  // namespace Workbench
