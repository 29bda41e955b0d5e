// The build of every back-up feature, which always fails with an update error that says its code is missing.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUpBuild.h"

#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Runtime/QORMsgCatalog.h"

QOR_REGISTER(QORZvrBackUpBuild)
    .Kind(4)
    .Base("QORIBuild")
    .Component("Kivaform")
    .Extends("FeatureBackUpGeoElem3D", "FeatureBackUpMechaElem", "FeatureBackUpMechaSet", "FeatureBackUpWFSTool")
    .Answers<QORIBuild>();

namespace {
constexpr const char* kSource = "Kivaform/QORZvrBackupStartup/src/QORZvrBackUpBuild";
constexpr int kLine = 73;
}  // namespace

HRESULT QORZvrBackUpBuild::Build() {
  const auto error = QORMake<QORMfErrUpdate>();
  error->SetDiagnostic(QORMsgCatalog::BuildMessage("QORZvrBackUp", "MESSupdate", nullptr, 0, QORUnicodeString()));
  if (const auto carrier = As<QORIUpdateError>(QORBaseUnknown_var(Identity()))) carrier->SetUpdateError(error.Get());
  // Thrown as it stands: the update loop catches it as it would any feature's update error.
  error->Throw(kSource, kLine, 0);
}
