// The import behaviour of a 3D geometrical element copied from another element: its link, its synchronisation,
// the breaking of the link and the shape it stands for, with their preconditions.

#include "Kivaform/QORMfImport/QORMf3DGeometricalImport.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORxPDMEnvChecks.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfImport/QORMfImportApplicativeServices.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"

// Lets a 3D geometrical element answer the import interfaces when its external-specification
// attribute holds a value. Both preconditions end in IsImportFeature, so that attribute decides
// what counts as an import, and the environment and internal-import tests can only refuse more.
// Breaking a link takes the feature out of its tool's import list before BreakLink runs. The
// update setting goes its own way: the configuration is read, modified, released from the cache
// and forced back onto the import.
QOR_REGISTER(QORMf3DGeometricalImport)
    .Kind(2)
    .Component("Kivaform")
    .Extends("GeometricalElement3D")
    .AnswersWhen<QORIMechanicalImport>(QORMf3DGeometricalImportPreCond)
    .AnswersWhen<QORIMechanicalImportInternal>(QORMf3DGeometricalImportPreCond)
    .AnswersWhen<QORIMfImport>(QORMf3DGeometricalImportPreCond)
    .AnswersWhen<QORIZviBRepAttributeSynchronize>(QORMf3DGeometricalImportPreCond)
    .AnswersWhen<QORIZviMechanicalImportApplicative>(QORMf3DGeometricalImportPreCond)
    .AnswersWhen<QORIShapeDependent>(QORMfShapeDependentPreCond);

namespace {

constexpr const char* kListOfImports = "ListOfImports";

}  // namespace

// The key alone is not enough: an element whose attribute exists but holds no value gives 0, as
// does an object that is no spec object.
int QORMf3DGeometricalImport::IsImportFeature(QORBaseUnknown* object) {
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(object));
  if (!access || !As<QORISpecObject>(QORBaseUnknown_var(object))) return 0;
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access);
  return key && access->TestAttributeValue(key) ? 1 : 0;
}

// An identifier outside the five listed here gives 0, so an interface newly registered with this
// precondition must be added to the list as well, or it will not be answered.
int QORMf3DGeometricalImportPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (!object) return 0;
  if (iid == QORIMechanicalImport::IID() &&
      QORxPDMEnvChecks::IsPLMEnvironmentAvailable(As<QORILinkableObject>(QORBaseUnknown_var(object))) != S_OK)
    return 0;
  if (iid == QORIZviMechanicalImportApplicative::IID()) {
    // This query concerns an interface guarded by the same precondition. For that identifier the
    // function goes straight to the attribute test, so the nested question ends there.
    const auto import = As<QORIMechanicalImportInternal>(QORBaseUnknown_var(object));
    if (import && import->IsInternal()) return 0;
  }
  if (iid == QORIMechanicalImport::IID() || iid == QORIMechanicalImportInternal::IID() || iid == QORIMfImport::IID() ||
      iid == QORIZviBRepAttributeSynchronize::IID() || iid == QORIZviMechanicalImportApplicative::IID())
    return QORMf3DGeometricalImport::IsImportFeature(object);
  return 0;
}

int QORMfShapeDependentPreCond(QORBaseUnknown* object, const QORIID& iid) {
  return object && iid == QORIShapeDependent::IID() ? QORMf3DGeometricalImport::IsImportFeature(object) : 0;
}

// The tool's list is tidied while the feature can still be looked up in it, and BreakLink runs
// whether or not a tool was found.
HRESULT QORMf3DGeometricalImport::BreakImportLink() {
  if (const QORISpecObject_var tool = ImportedWithTheTool()) {
    const auto access = As<QORISpecAttrAccess>(tool);
    if (const QORISpecAttrKey_var key = AttributeKeyOf(access, kListOfImports)) {
      const QORISpecObject_var feature = Feature();
      // Positions count from 1, and 0 or less means the feature is not in the list. With three
      // imports and this one at position 2, two remain and the tool keeps its attribute.
      if (const int position = access->LocateSpecObject(key, feature.Get()); position > 0)
        access->UnsetAttributeValue(key, position);
      if (access->GetListSize(key) == 0) {
        tool->RemoveAttribute(kListOfImports);
        // With its last import gone, the tool is plugged back to its start-up. The old reference
        // is detached first, and a tool that already refers to its start-up is left alone.
        const QORISpecObject_var startUp = tool->GetStartUp();
        if (startUp && tool->GetReference() != startUp) {
          QORSpecObjServices::ChangeReference(tool, QORISpecObject_var(), 1);
          QORSpecObjServices::PlugInstanceToReference(tool, startUp, -1);
        }
      }
    }
  }
  return BreakLink();
}

// A wrong identifier gives E_FAIL before the list or the link is touched.
HRESULT QORMf3DGeometricalImport::BreakImportLink(const GUID& identifier) {
  if (!QORMfImportApplicativeServices::CheckApplId(Feature(), identifier)) return E_FAIL;
  return BreakImportLink();
}

// The output is written on success alone. The found feature must share this feature's container,
// and a slave geometry is replaced by its master.
HRESULT QORMf3DGeometricalImport::GetReferenceShape(QORBaseUnknown_var& reference) {
  QORBaseUnknown_var found;
  int throughTool = 0;
  GetReferenceForSynchronizedStatus(found, throughTool);
  const auto feature = As<QORISpecObject>(found);
  if (!feature) return E_FAIL;
  if (feature->GetFeatContainer() != Feature()->GetFeatContainer()) return E_FAIL;
  const auto slave = As<QORISlaveGeometry>(feature);
  const QORISpecObject_var master = slave ? slave->IsSlaveTo() : QORISpecObject_var();
  reference = master ? QORBaseUnknown_var(master) : found;
  return S_OK;
}

// Each failing step leaves its own number in the breadcrumb, from 100 to 400. The comma operator
// records it first and then returns E_FAIL.
HRESULT QORMf3DGeometricalImport::AddSoftModificationForUpdateSynchroSetting() {
  constexpr const char* kTrail = "QORMf3DGeometricalImport::AddSoftModificationForUpdateSynchroSetting";
  const auto import = As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity()));
  if (!import) return QORSysBftier(100, kTrail, 0), E_FAIL;
  const auto algorithm = As<QORIAlgorithmConfiguration>(import);
  if (!algorithm) return QORSysBftier(200, kTrail, 0), E_FAIL;
  QORSoftwareConfiguration_var held;
  int toStore = 0;
  algorithm->GetConfiguration(held, toStore);
  if (!held) return QORSysBftier(300, kTrail, 0), E_FAIL;
  QORSoftwareConfiguration* configuration = held.Get();
  if (FAILED(QORMfImportServices::AddImportUpdateWithSynchroSettingModif(configuration)))
    return QORSysBftier(310, kTrail, 0), E_FAIL;
  // The configuration came through the cache, and a cached configuration cannot be forced: the cache is let
  // go (the handle keeps the configuration) and the changed configuration is written as the import's own.
  algorithm->ResetCache();
  if (FAILED(algorithm->ForceConfiguration(configuration))) return QORSysBftier(400, kTrail, 0), E_FAIL;
  return S_OK;
}
