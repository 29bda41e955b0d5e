// The point geometry.

#include "Host/Kernel/QORPoint.h"
#include "Host/Runtime/QORMetaClass.h"

// Stores the given position and passes the factory and tag on to QORGeometry.
QOR_REGISTER(QORPoint).Base("QORGeometry");

QORPoint::QORPoint(QORGeoFactory* factory, const QORMathPoint& point, std::int32_t tag)
    : QORGeometry(factory, tag), point_(point) {}
