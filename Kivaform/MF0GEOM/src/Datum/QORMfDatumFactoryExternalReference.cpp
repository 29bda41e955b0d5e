// External references: imports, into the part, of an element selected in another product.

#include "Host/Frame/QORIZviPartInfrastructurePreferencesAtt.h"
#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIRepBRepAccess.h"
#include "Host/Modeler/Delegation/QORIFeatureAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Kivaform/MF0GEOM/QORMfDatumFactory.h"

namespace {

/// The setting that lets an external reference keep a link with its source.
constexpr const char* kLinkSetting = "Link";
/// The preference that forbids links with other products.
constexpr const char* kNoContextPreference = "NoContext";
/// The setting that leaves a new external reference as the import made it, not shown on its own.
constexpr const char* kHideSetting = "HideNewExternalReferences";

/// The selection lies in a product instance, and not in the target's.
bool IsInOtherProduct(const QORPathElement* target, const QORPathElement* source) {
  if (!target || !source) return false;
  const QORBaseUnknown_var sourceProduct = source->Search(QORIProduct::IID());
  if (!sourceProduct) return false;
  return !(sourceProduct == target->Search(QORIProduct::IID()));
}

bool StartsWithDocumentCollection(const QORPathElement* target) {
  const QORBaseUnknown_var top = target ? target->GetTop() : QORBaseUnknown_var();
  return top && top->IsAKindOf("QOR3DD");
}

/// The interface under which the selection at the end of the path is imported.
const char* InterfaceNameOf(const QORPathElement& source) {
  if (source.Search(QORIBRepAccess::IID())) return QORIBRepAccess::InterfaceName();
  if (source.Search(QORIFeatureAccess::IID())) return QORIFeatureAccess::InterfaceName();
  if (source.Search(QORIRepBRepAccess::IID())) return QORIRepBRepAccess::InterfaceName();
  if (QORUILevelManager::ZviAccessFromPub() && source.Search(QORIPrdPublication::IID())) return "QORIZviAccess";
  if (source.Search(QORIGeometricalElement::IID())) return QORIGeometricalElement::InterfaceName();
  return "QORGeometry";
}

/// A part-infrastructure setting; 0 when the controller or the setting cannot be read.
int SettingValue(const char* name, bool& read) {
  unsigned char value = 0;
  const auto settings = QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl");
  read = settings && settings->GetSetting(name, value) == S_OK;
  return read ? value : 0;
}

int PreferenceValue(const char* name) {
  int value = 0;
  const auto preferences =
      QORCreateInstance<QORIZviPartInfrastructurePreferencesAtt>("QORZvuPartInfrastructurePreferencesCtrl");
  if (!preferences || preferences->GetPreference(name, value) != S_OK) return 0;
  return value;
}

/// 1 imports with a link, -1 as the settings say, anything else without.
bool ImportsWithLink(int creationMode) {
  if (creationMode == 1) return true;
  if (creationMode != -1) return false;
  bool read = false;
  return SettingValue(kLinkSetting, read) != 0 && PreferenceValue(kNoContextPreference) == 0;
}

/// Shows the feature that stands for a new import: the import, or, for an import named by the caller that
/// is a solid, its father.
void Present(const QORISpecObject_var& import, bool interfaceNamed) {
  QORISpecObject_var shown = import;
  if (interfaceNamed)
    if (const auto behavior = As<QORIMf3DBehavior>(import); behavior && behavior->IsASolid() == S_OK)
      if (const QORISpecObject_var father = import->GetFather()) shown = father;
  if (const auto properties = As<QORIGraphicProperties>(shown)) properties->SetShowAttr(QORShowAttr);
  if (const auto notifier = As<QORIZVNotifier>(shown)) notifier->IAmModified(1);
}

}  // namespace

QORISpecObject_var QORMfDatumFactory::CreateExternalReference(QORPathElement* target, QORPathElement* source,
                                                              const char* interfaceName, int* option,
                                                              int creationMode) {
  if (!IsInOtherProduct(target, source)) return {};
  return ImportExternalReference(target, source, interfaceName, option, creationMode, true);
}

QORISpecObject_var QORMfDatumFactory::CreateExternalReference(QORPathElement* target, QORPathElement* source,
                                                              int* option, int creationMode) {
  if (!IsInOtherProduct(target, source) && !StartsWithDocumentCollection(target)) return {};
  if (!source) return {};
  return ImportExternalReference(target, source, InterfaceNameOf(*source), option, creationMode, false);
}

QORISpecObject_var QORMfDatumFactory::ImportExternalReference(QORPathElement* target, QORPathElement* source,
                                                              const char* interfaceName, int* option, int creationMode,
                                                              bool interfaceNamed) {
  const auto factory = As<QORIMechanicalImportFactory>(GetImpl());
  if (!factory) return {};
  const QORISpecObject_var import = ImportsWithLink(creationMode)
                                        ? factory->CreateImport(source, interfaceName, target, option)
                                        : factory->CreateImportWithoutLink(source, interfaceName, target, option);
  bool read = false;
  if (import && SettingValue(kHideSetting, read) == 0) Present(import, interfaceNamed);
  return import;
}
