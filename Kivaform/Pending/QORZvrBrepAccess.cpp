// The B-rep access factory, which is not written yet: it makes no characteristic sub-element.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

QOR_REGISTER(QORBRepAccessFactory).Base("QORBaseUnknown");

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicAxis(const QORIRSur_var&) { return {}; }

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicExtremity(const QORIRSur_var&) { return {}; }

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicPlanarSubElement(const QORIRSur_var&) { return {}; }

// The live modeler keeps no completion marks yet: there is nothing to mark.
void QORMfBRepServices::Completed(const QORBaseUnknown_var&, int) {}

// No access is ever made without the factory, so no access hangs on a scope that goes away.
void QORMfBRepServices::BeforeDeleteResult(const QORBaseUnknown_var&, QORBrpScope*, const QORBody_var&,
                                           QORBRepAccessFactory*) {}

QORBaseUnknown_var QORMfBRepServices::FindFeature(std::uint32_t, const QORINamingContext_var&, int, int) {
  QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__,
                                        QORUnicodeString(L"QORMfBRepServices::FindFeature"));
}
