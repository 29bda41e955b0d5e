// The result of a pasted datum or free-form element, rebuilt from the spare links of its clipboard copy: an
// import-style result of the source feature while it exists, else a copy of the spare geometry.

#include "Host/Features/QORIAlias.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTransfoManager.h"
#include "Host/Math/QORMathBox.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Naming/QORReportInputError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/src/QORMf3DGeometricalElementCCPNames.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"

using namespace QORMf3DGeometricalElementCCPNames;

namespace {

/// The types whose naming does not suffer from a new scope, and so may be rebuilt from bare geometry.
constexpr const char* kRebuildableTypes[] = {"WFSPlane", "WFSLine", "WFSPoint", "WFSCircle", "AxisSystem"};

/// The import option with which a datum's result is made again from its source feature.
constexpr auto kDatumImportOption = MfImportOption5;

bool IsRebuildable(const QORISpecObject_var& source) {
  for (const char* type : kRebuildableTypes)
    if (source->IsSubTypeOf(type)) return true;
  return false;
}

QORUnicodeString AliasOrName(const QORISpecObject_var& feature) {
  const auto alias = As<QORIAlias>(feature);
  return alias && !alias->GetAlias().IsEmpty() ? alias->GetAlias() : feature->GetName();
}

/// The result of the copy made as an import of the reference feature, under the current import level.
void CreateImportStyleResult(const QORISpecObject_var& copy, const QORISpecObject_var& reference) {
  QORMfAlgoConfigServices::CreateConfigurationData(copy);
  QORSoftwareConfiguration_var held;
  int isNew = 0;
  QORMfAlgoConfigServices::GetConfiguration(copy, held, isNew);
  QORSoftwareConfiguration* configuration = held.Get();
  // A configuration already at the current import level keeps it; a new one is given it.
  if (configuration &&
      QORMfImportServices::GetImportLevelModif(configuration) != QORMfImportServices::GetCurrentImportLevelModif())
    QORMfImportServices::PutImportVersion(QORMfImportServices::GetCurrentImportLevelModif(), configuration);
  try {
    QORMfImportServices::CreateResult(copy, QORBaseUnknown_var(reference), QORMathTransformation(), QORMathBox(),
                                      kDatumImportOption, configuration);
    QORMfAlgoConfigServices::StoreConfiguration(copy, configuration);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORReportInputError")) thrown.Rethrow();
    const QORUnicodeString name = AliasOrName(reference);
    QORUnicodeString message = KivoMessage("MfErrCCPGenericNaming", &name, 1);
    const QORUnicodeString cause = thrown->GetMessageText();
    if (!cause.IsEmpty()) message = message + QORUnicodeString("\n") + cause;
    thrown.Flush();
    QORMfRaiseCCP(kErrorFile, message);
  }
}

/// The copy's result as a copy of the spare geometry, its scope and nodes built from it.
void CopySpareGeometry(const QORISpecObject_var& copy, const QORBody_var& body, const QORGeometry_var& geometry) {
  const auto scope = As<QORIMfScopeAccess>(copy);
  if (!scope) return;
  // The factory of the copy's part, made by its B-rep container when the part has computed nothing yet.
  QORTransfoManager manager(QORMathTransformation(), QORMfBRepServices::GetGeoFactory(copy), 10);
  if (body) {
    manager.Add(body.Get());
    manager.Run();
    const QORGeometry_var image = manager.ReadImage(body.Get());
    QORBody_var copied = QORMfKernelCast<QORBody>(QORBaseUnknown_var(image));
    if (copied) scope->CreateScopeAndNodes(copied);
    return;
  }
  manager.Add(geometry.Get());
  manager.Run();
  QORListValQORBaseUnknown_var geometries;
  if (const QORGeometry_var image = manager.ReadImage(geometry.Get())) geometries.Append(image);
  scope->CreateScopeAndNodes(&geometries);
}

}  // namespace

void QORMf3DGeometricalElementCCP::RebuildDatumResult(const QORISpecObject_var& source,
                                                      const QORISpecObject_var& copy) {
  QORISpecObject_var spareFeature;
  GetSpareFeatureReference(source, spareFeature);
  const QORISpecObject_var reference = spareFeature ? spareFeature : source;
  QORILinkableObject_var spare;
  GetSpareResult(reference, spare);
  const QORBaseUnknown_var kernelObject(spare ? spare->Identity() : nullptr);
  const QORBody_var body = QORMfKernelCast<QORBody>(kernelObject);
  const QORGeometry_var geometry = body ? QORGeometry_var() : QORMfKernelCast<QORGeometry>(kernelObject);

  if (spareFeature) {
    CreateImportStyleResult(copy, reference);
    return;
  }
  // Without its source only an element whose naming survives a new scope may be rebuilt.
  if (!IsRebuildable(source)) QORMfRaiseCCP(kErrorFile, KivoMessage("MfErrCutPaste"));
  if (body || geometry) CopySpareGeometry(copy, body, geometry);
}
