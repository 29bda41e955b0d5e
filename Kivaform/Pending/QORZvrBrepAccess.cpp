// The B-rep access factory, which is not written yet: it makes no characteristic sub-element.

#include "Host/Modeler/QORZvlGNServices.h"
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

// The impact analysis, delegation and factories of the B-rep features are not written yet: no B-rep feature
// is found impacted, nothing is delegated, and no factory is handed out.

void QORMfBRepServices::BRepAnalyseImpact(const QORISpecAttrAccess_var&, QORListValQORBaseUnknown_var&) {}

int QORMfBRepServices::RestoreDelegatedInterfaces(const QORISpecObject_var&) { return 0; }

QORGeoFactory* QORMfBRepServices::GetGeoFactory(const QORISpecObject_var&) { return nullptr; }

std::uint32_t QORMfBRepServices::GetDiezele(const QORBaseUnknown_var& feature) {
  return QORZvlGNServices::GetDiezele(feature);
}

// Without the naming context's finder no scope's feature is known.
QORBaseUnknown_var QORMfBRepServices::FindFeature(QORBrpScope*, int) { return {}; }
