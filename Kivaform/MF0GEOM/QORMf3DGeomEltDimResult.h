#pragma once
// The kind of result of a 3D geometrical element: of dimension 0 to 3, infinite, a point, a line or a plane.
// Each interface is handed out only when its precondition finds the result of that kind, so that asking for
// it is the test.

#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMf3DGeomEltDimResult : public QORIMfZeroDimResult,
                                public QORIMfMonoDimResult,
                                public QORIMfBiDimResult,
                                public QORIMfTriDimResult,
                                public QORIMfInfiniteResult,
                                public QORIMfPoint,
                                public QORIMfLine,
                                public QORIMfPlane {
  QOR_CLASS(QORMf3DGeomEltDimResult);
};

/// @name Preconditions: 1 to hand the interface named by `iid` out, 0 to refuse it or for another interface.
///@{
int QORMf3DGeometricalElementZeroDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORMf3DGeometricalElementMonoDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORMf3DGeometricalElementBiDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORMf3DGeometricalElementTriDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORMf3DGeometricalElementInfiniteResultPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORMf3DGeometricalElementPointPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORMf3DGeometricalElementLinePreCond(QORBaseUnknown* object, const QORIID& iid);
int QORMf3DGeometricalElementPlanePreCond(QORBaseUnknown* object, const QORIID& iid);
///@}
