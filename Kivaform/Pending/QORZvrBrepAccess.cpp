// The B-rep access factory, which is not written yet: it makes no characteristic sub-element.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"

QOR_REGISTER(QORBRepAccessFactory).Base("QORBaseUnknown");

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicAxis(const QORIRSur_var&) { return {}; }

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicExtremity(const QORIRSur_var&) { return {}; }

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicPlanarSubElement(const QORIRSur_var&) { return {}; }
