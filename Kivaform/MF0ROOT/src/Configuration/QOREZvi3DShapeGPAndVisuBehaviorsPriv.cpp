// Where a part keeps its graphic properties and how it shows its bodies: computing and reading both
// behaviours, the bag representation of ordered sets, and the notification of the part's change.

#include "Kivaform/MF0ROOT/QOREZvi3DShapeGPAndVisuBehaviorsPriv.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDwcProperty.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Configuration/QORIZviAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORModify.h"
#include "Kivaform/MF0ROOT/src/QORZvrColorsOnNodesVariable.h"

QOR_REGISTER(QOREZvi3DShapeGPAndVisuBehaviorsPriv)
    .Kind(2)
    .Extends("MechanicalPart")
    .Answers<QORIZvi3DShapeGPAndVisuBehaviorsPriv>();

namespace {

constexpr int kLegacy = 1;
constexpr int kOnNodes = 2;
constexpr int kClassicVisu = 1;
constexpr int kBagVisu = 2;
/// The levels from which colours live on nodes and bodies may be shown as one bag.
constexpr int kGPOnNodesLevel = 100;
constexpr int kBagLevel = 100;
constexpr const char* kBagAttribute = "BagRepForOGS";

using ConstructionAlgo = QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO;

QORSoftwareConfiguration_var Fetch(QORIZviAlgoConfigKind& kind) {
  QORSoftwareConfiguration_var configuration;
  if (FAILED(kind.GetConfig(configuration))) return {};
  return configuration;
}

}  // namespace

bool QOREZvi3DShapeGPAndVisuBehaviorsPriv::DocumentComesAsSpec() {
  const auto origins = QORCreateInstance<QORIQORBack>("QORDwcProperty");
  const auto linkable = As<QORILinkableObject>(Identity());
  const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  if (!origins || !document) return false;
  int flag = 0;
  std::string text;
  origins->GetProperty(document->GetDocId(), flag, text);
  return flag == 1 && text == "TekaLumoAsSpec";
}

HRESULT QOREZvi3DShapeGPAndVisuBehaviorsPriv::ComputeGPBehavior() {
  if (QORZvrColorsOnNodesVariable() || DocumentComesAsSpec()) {
    gpBehaviour_ = kOnNodes;
    return S_OK;
  }
  gpBehaviour_ = kLegacy;
  if (const auto kind = As<QORIZviAlgoConfigForGP>(Identity()))
    if (const auto configuration = Fetch(*kind))
      if (QORZvlSoftModifGP_GN::GetZvrSoftModifValueInConfig(*configuration) >= kGPOnNodesLevel)
        gpBehaviour_ = kOnNodes;
  return S_OK;
}

HRESULT QOREZvi3DShapeGPAndVisuBehaviorsPriv::ComputeVisuBehavior() {
  const QORBaseUnknown_var part(Identity());
  visuBehaviour_ = kClassicVisu;
  // A configuration that does not record the modification and was never stored is that of a new part.
  if (const auto configuration = QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(part)) {
    const int level = ConstructionAlgo::GetZvrSoftModifValueInConfig(*configuration);
    const auto configs = As<QORIZviPartAlgoConfigs>(part);
    const bool stored = configs && configs->IsConfigStored(&IID_VISU_3D_SOFT_CONFIGURATION) == S_OK;
    if ((stored || level >= 0) && level < kBagLevel) return E_FAIL;
  }
  if (QORZvrLevelManagerCommon::ZVR_BAG_FOR_ALL() == 1) {
    visuBehaviour_ = kBagVisu;
    return S_OK;
  }
  const auto access = As<QORISpecAttrAccess>(part);
  const auto key = AttributeKeyOf(access, kBagAttribute);
  if (!key) return E_FAIL;
  if (access->TestAttributeValue(key)) visuBehaviour_ = access->GetBoolean(key) == 1 ? kBagVisu : kClassicVisu;
  return S_OK;
}

HRESULT QOREZvi3DShapeGPAndVisuBehaviorsPriv::GetGPBehavior(int& behavior) {
  behavior = 0;
  if (gpBehaviour_ == 0)
    if (const HRESULT computed = ComputeGPBehavior(); FAILED(computed)) return computed;
  behavior = gpBehaviour_;
  return S_OK;
}

HRESULT QOREZvi3DShapeGPAndVisuBehaviorsPriv::GetVisuBehavior(int& behavior) {
  behavior = 0;
  if (visuBehaviour_ == 0)
    if (const HRESULT computed = ComputeVisuBehavior(); FAILED(computed)) return computed;
  behavior = visuBehaviour_;
  return S_OK;
}

HRESULT QOREZvi3DShapeGPAndVisuBehaviorsPriv::SetBagRepForOGS(const unsigned char* value) {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = AttributeKeyOf(access, kBagAttribute);
  if (!value || !key) return E_FAIL;
  if (access->TestAttributeValue(key) && access->GetBoolean(key) == *value) return E_FAIL;
  access->SetBoolean(key, *value);
  visuBehaviour_ = *value == 1 ? kBagVisu : kClassicVisu;
  NotifyPartModified();
  return S_OK;
}

void QOREZvi3DShapeGPAndVisuBehaviorsPriv::NotifyPartModified() {
  const auto events = As<QORIModelEvents>(Identity());
  if (!events) return;
  const auto modify = QORMake<QORModify>(Identity(), QORBaseUnknown::IID(), 1);
  events->Dispatch(*modify);
}

HRESULT QOREZvi3DShapeGPAndVisuBehaviorsPriv::UpgradeVisu3DConfig() {
  const auto kind = As<QORIZviAlgoConfigForVisu3D>(Identity());
  if (!kind) return E_FAIL;
  if (const auto configuration = Fetch(*kind))
    if (ConstructionAlgo::GetZvrSoftModifValueInConfig(*configuration) == ConstructionAlgo::GetCurrentLevel())
      return S_FALSE;
  return kind->Upgrade();
}

HRESULT QOREZvi3DShapeGPAndVisuBehaviorsPriv::ActivateGPOnNodes() {
  const QORBaseUnknown_var part(Identity());
  const auto configs = As<QORIZviPartAlgoConfigs>(part);
  if (!configs) return E_FAIL;
  const bool stored = configs->IsConfigStored(&IID_COLOR_SOFT_CONFIGURATION) == S_OK;
  const auto configuration = QORZvlGPAlgoConfig::RetrieveConfigOnPart(part);
  HRESULT result = E_FAIL;
  if (stored) {
    if (!configuration || QORZvlSoftModifGP_GN::GetZvrSoftModifValueInConfig(*configuration) >= kGPOnNodesLevel)
      return S_FALSE;
    const auto stream = configuration->Stream(0);
    const auto copy = QORMake<QORSoftwareConfiguration>(stream.data(), static_cast<long>(stream.size()), 0);
    QORZvlSoftModifGP_GN::GetZvrSoftModif(*copy);
    result = configs->ReplaceConfig(&IID_COLOR_SOFT_CONFIGURATION, copy.Get());
  } else if (configuration) {
    QORZvlSoftModifGP_GN::CreateZvrSoftModif(*configuration);
    result = configs->StoreConfig(&IID_COLOR_SOFT_CONFIGURATION);
  }
  ComputeGPBehavior();
  if (result == S_OK)
    if (const auto migration = As<QORIZvi3DShapeGPAndVisuFBDIMigrationPriv>(part)) migration->MigratePart();
  return result;
}

HRESULT QOREZvi3DShapeGPAndVisuBehaviorsPriv::UpgradeAllConfigs() {
  const QORBaseUnknown_var part(Identity());
  const auto visu = As<QORIZviAlgoConfigForVisu3D>(part);
  const auto attributes = As<QORIZviAlgoConfigForApplicativeAttributes>(part);
  const auto graphics = As<QORIZviAlgoConfigForGP>(part);
  if (!visu || !attributes || !graphics) return E_FAIL;
  for (QORIZviAlgoConfigKind* kind :
       {static_cast<QORIZviAlgoConfigKind*>(visu.Get()), static_cast<QORIZviAlgoConfigKind*>(attributes.Get()),
        static_cast<QORIZviAlgoConfigKind*>(graphics.Get())})
    if (FAILED(kind->Upgrade())) return E_FAIL;
  return S_OK;
}

HRESULT QOREZvi3DShapeGPAndVisuBehaviorsPriv::RemoveAllConfigs() {
  const auto configs = As<QORIZviPartAlgoConfigs>(Identity());
  if (!configs) return E_FAIL;
  for (const GUID* kind :
       {&IID_VISU_3D_SOFT_CONFIGURATION, &IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION, &IID_COLOR_SOFT_CONFIGURATION})
    if (const HRESULT removed = configs->RemoveConfig(kind); removed != S_OK && removed != S_FALSE) return E_FAIL;
  return S_OK;
}
