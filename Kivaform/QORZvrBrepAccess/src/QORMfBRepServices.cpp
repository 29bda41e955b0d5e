// Services of the B-rep features to other libraries.

#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

QORISpecObject_var QORMfBRepServices::GetMasterFeature(const QORISpecObject_var& feature) {
  return QORMfProceduralServices::GetMasterFeature(feature, 0);
}
