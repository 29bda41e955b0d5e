// The migration of an old part to graphic properties on nodes: browsing its elements, declaring the copy
// nodes, recomputing datum and node colours, and loading the defaults and upgrading the visualization.

#include "Kivaform/MF0ROOT/QOREZvi3DShapeGPAndVisuFBDIMigrationPriv.h"

#include "Host/Modeler/Colors/QORIZviColorMigration.h"
#include "Host/Modeler/Colors/QORIZviDefaultGraphicProperties.h"
#include "Host/Modeler/Configuration/QORIZviAlgoConfigs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

QOR_REGISTER(QOREZvi3DShapeGPAndVisuFBDIMigrationPriv)
    .Kind(2)
    .Extends("MechanicalPart")
    .Answers<QORIZvi3DShapeGPAndVisuFBDIMigrationPriv>();

namespace {

QORIZvrColorOnContextServices_var CreateColourServices() {
  return QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices");
}

std::uint32_t NumberOf(const QORBrpScope* scope) { return scope ? scope->GetIdentifier().GetULong32() : 0; }

}  // namespace

HRESULT QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::MigratePart() {
  constexpr QORTrail trail{"QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::MigratePart"};
  const QORBaseUnknown_var part(Identity());
  part_ = QORWeakRef<QORISpecObject>(As<QORISpecObject>(part));
  graph_ = QORZvlGNServices::GetGraph(part);
  // The collected features are let go on every exit, so that the part never keeps its own features.
  const struct Clear {
    QOREZvi3DShapeGPAndVisuFBDIMigrationPriv* migration;
    ~Clear() { migration->ClearMigrationData(); }
  } clear{this};
  if (FAILED(BrowseElements())) return trail.Fail(300);
  DeclareGenerCopyNodes();
  RecomputeDatumContextColours();
  if (FAILED(RecomputeGP())) return trail.Fail(900);
  if (FAILED(LoadDefaultsAndUpgradeVisu())) return trail.Fail(2000);
  return S_OK;
}

HRESULT QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::BrowseElements() {
  constexpr QORTrail trail{"QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::BrowseElements erreur"};
  if (!graph_ || !part_.Get()) return trail.Fail(1000);
  if (!featureScopes_) featureScopes_ = std::make_unique<QORBrpBucketTable>();
  if (!masterScopes_) masterScopes_ = std::make_unique<QORBrpBucketTable>();
  scopes_ = QORListPtrQORBrpScope();
  if (FAILED(graph_->GetSortedScopes(scopes_))) return trail.Fail(2000);
  if (scopes_.IsEmpty()) return trail.Fail(3000);

  int counter = 0;
  for (QORBrpScope* scope : scopes_) {
    const std::uint32_t number = NumberOf(scope);
    const auto feature = As<QORISpecObject>(QORZvlGNServices::FindFeatureFromSpecID(scope));
    if (!feature) continue;
    const auto master = QORMfProceduralServices::GetMasterFeature(feature, 0);
    const std::uint32_t masterNumber = master ? NumberOf(QORZvlGNServices::GetScope(master, graph_, 0)) : 0;
    if (!master || number == 0 || masterNumber == 0) continue;
    ++counter;
    int known = 0;
    if (!featureScopes_->Find(number, known)) {
      features_.Append(feature);
      featureScopes_->Put(number, counter);
    }
    if (!masterScopes_->Find(masterNumber, known)) {
      masters_.Append(master);
      masterScopes_->Put(masterNumber, counter);
      if (const auto behaviour = As<QORIMf3DBehavior>(master); behaviour && behaviour->IsADatum() == S_OK)
        datumMasters_.Append(master);
    }
  }
  return S_OK;
}

void QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::DeclareGenerCopyNodes() {
  for (const QORBaseUnknown_var& master : masters_) {
    QORBrpScope* scope = QORZvlGNServices::GetScope(master, graph_, 0);
    if (!scope) continue;
    auto type = QORIZviGenerCopyBehavior::NoCopy;
    if (const auto copy = As<QORIZviGenerCopyBehavior>(master); copy && SUCCEEDED(copy->GetCopyInformation(type))) {
      QORZvrColorOnNodeServices::DeclaregenerCopyNodes(scope, type);
      continue;
    }
    int flag = 0, count = 0;
    if (const auto transformation = As<QORIZviFBDIColorMigration>(master);
        transformation && transformation->GetColorMigrationInfos(flag, count) == S_OK && flag == 1 && count != 0)
      QORZvrColorOnNodeServices::DeclaregenerCopyNodesForTransformationFeature(scope, count);
  }
}

void QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::RecomputeDatumContextColours() {
  for (const QORBaseUnknown_var& master : datumMasters_) {
    const auto colours = CreateColourServices();
    if (colours && SUCCEEDED(colours->Init(master))) colours->MigrateLegacyNodeColors();
  }
}

HRESULT QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::RecomputeGP() {
  constexpr QORTrail trail{"QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::RecomputeGP"};
  const auto colours = CreateColourServices();
  if (!colours) return trail.Fail(100);
  const auto part = part_.Get();
  if (!part) return trail.Fail(300);
  if (FAILED(colours->RecomputePartColorsInfosOnNodes(part))) return trail.Fail(500);
  return S_OK;
}

HRESULT QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::LoadDefaultsAndUpgradeVisu() {
  const auto part = part_.Get();
  if (!part) return S_OK;
  if (const auto defaults = As<QORIZviDefaultGraphicProperties>(part)) {
    unsigned char valuated = 1;
    if (SUCCEEDED(defaults->AreDefaultGraphicPropertiesValuated(valuated)) && !valuated)
      defaults->LoadStandardGraphicProperties(QORValuesForStandardTheme::LumoStandard, nullptr);
  }
  const auto visu = As<QORIZviAlgoConfigForVisu3D>(part);
  return visu ? visu->Upgrade() : E_FAIL;
}

void QOREZvi3DShapeGPAndVisuFBDIMigrationPriv::ClearMigrationData() {
  featureScopes_.reset();
  masterScopes_.reset();
  graph_ = nullptr;
  part_ = QORWeakRef<QORISpecObject>();
  scopes_ = QORListPtrQORBrpScope();
  features_ = QORListValQORBaseUnknown_var();
  masters_ = QORListValQORBaseUnknown_var();
  datumMasters_ = QORListValQORBaseUnknown_var();
}
