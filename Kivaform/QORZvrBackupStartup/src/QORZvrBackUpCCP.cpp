// The paste of a back-up 3D element, which makes something only as a result without link.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUpCCP.h"

#include <cstring>

QOR_REGISTER(QORZvrBackUpCCP)
    .Kind(2)
    .Base("QORMf3DGeometricalElementCCP")
    .Component("Kivaform")
    .Extends("FeatureBackUpGeoElem3D")
    .Answers<QORICutAndPastable, QORIMechanicalCCP>();

int QORZvrBackUpCCP::Create(QORBaseUnknown_Associations& associations, const QORFormat* format) {
  if (!format || std::strcmp(format->GetName(), "QORPrtResultWithOutLink") != 0) return 0;
  return QORMf3DGeometricalElementCCP::Create(associations, format);
}
