// The features that the report files of a validation run list: their names and the catalogs they come from.
// They are read through the feature and B-rep services, so they are defined with the geometrical elements
// rather than with the rest of the report files, which stand below every module.

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORIJournalingSpec.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORFilePath.h"
#include "Kivaform/Diagnostics/QORMfFile.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {
constexpr const char* kFeatureCatalogType = "QORfct";
}  // namespace

QORUnicodeString QORMfFile::GetFeatureName(const QORISpecObject_var& feature) {
  QORUnicodeString name;
  if (!feature) return name;
  if (const auto journaling = As<QORIJournalingSpec>(feature)) {
    try {
      name = journaling->GetJournalingName();
    } catch (const QORThrown& error) {
      error.Flush();
    }
    return name;
  }
  name = QORMfFeatureServices::GetFeatureName(feature);
  if (name.Search(L"Solid") != 0) return name;
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  if (As<QORIMechanicalProperties>(master)) name = QORMfFeatureServices::GetFeatureName(master) + L".ROut";
  return name;
}

unsigned char QORMfFile::ReadFeatureCatalog(QORISpecObject_var feature, QORUnicodeString& catalogName) {
  if (!feature) return 0;
  const QORISpecObject_var master = QORMfBRepServices::GetMasterFeature(feature);
  const QORISpecObject_var startUp = master ? master->GetStartUp() : QORISpecObject_var();
  const QORIContainer_var container = startUp ? startUp->GetFeatContainer() : QORIContainer_var();
  const auto linkable = As<QORILinkableObject>(container);
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  if (!document) return 0;
  if (!document->StorageName().IsEmpty()) {
    QORString directory;
    QORString name;
    QORSplitPath(document->StorageName().ConvertToChar().c_str(), directory, name);
    catalogName = QORUnicodeString(name);
  }
  return QORString(document->GetType()) == kFeatureCatalogType ? 1 : 0;
}
