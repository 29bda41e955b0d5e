// The B-rep feature's version: the level of the B-rep modification in its software configuration, read,
// inferred for features stored before configurations existed, written at creation and raised to the
// current level.

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBrepConfigTools.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

using Tools = QORZvrBrepConfigTools;

constexpr int kFlagWord = 1;
constexpr int kLegacyWord = 2;
constexpr int kToStore = 1;
/// The selector software level of edges stored by the release of B-rep level 2.
constexpr int kOldEdgeSoftLevel = 9;
constexpr short kOldEdgeLevel = 2;
constexpr short kBridgedLevel = 3;

/// The configuration that the algorithm services give the feature, held; `succeeded` says they answered.
QORSoftwareConfiguration_var AlgorithmConfiguration(const QORISpecObject_var& feature, int& storeFlag,
                                                    bool& succeeded) {
  QORSoftwareConfiguration_var given;
  succeeded = SUCCEEDED(QORMfAlgoConfigServices::GetConfiguration(feature, given, storeFlag));
  return given;
}

/// Adds the B-rep modification at `level`, the modification's current level set back afterwards.
void AddBRepModificationAt(QORSoftwareConfiguration* configuration, short level) {
  Tools::SetCurBrepModifLevel(level);
  configuration->AddModification(Tools::kBRepModificationNumber, Tools::GetMaxBrepLevelModif());
  Tools::SetCurBrepModifLevel(Tools::GetBrepMaxModifLevel());
}

/// The version that the configuration records, else the one of the flag word.
HRESULT PresentVersion(QORMfBRep& feature, QORSoftwareConfiguration* configuration, double& version) {
  HRESULT status = E_FAIL;
  if (configuration) status = Tools::GetBRepVersionFromBRepLevel(Tools::GetBrepLevelModif(configuration), version);
  if (FAILED(status)) status = feature.GetVersionFromFlagWord(version);
  return status;
}

}  // namespace

// ---- Configuration ----------------------------------------------------------------------------------------

QORSoftwareConfiguration_var QORMfBRep::GetConfiguration(int& storeFlag) {
  storeFlag = 0;
  const auto feature = As<QORISpecObject>(this);
  QORMfConfigStatus status = QORMfConfigInvalid;
  QORMfAlgoConfigServices::GetConfigurationStatus(feature, status);
  QORSoftwareConfiguration_var configuration;
  const wchar_t* failure = nullptr;
  bool succeeded = false;
  try {
    switch (status) {
      case QORMfConfigInvalid:
        failure = L" GetConfiguration KO status invalid ";
        break;
      case QORMfConfigNotDefined:
      case QORMfConfigNotAuthorized:
        configuration = AlgorithmConfiguration(feature, storeFlag, succeeded);
        if (succeeded && configuration && storeFlag == 0 && configuration->GetModificationNb() >= 1)
          failure = L" GetConfiguration KO - config non vide";
        break;
      case QORMfConfigNotValuated:
      case QORMfConfigOpen:
        configuration = ConfigurationOfUnversionedFeature(storeFlag);
        break;
      case QORMfConfigEmpty:
        configuration = AlgorithmConfiguration(feature, storeFlag, succeeded);
        break;
      case QORMfConfigValuated:
        configuration = AlgorithmConfiguration(feature, storeFlag, succeeded);
        if (!succeeded || !configuration || storeFlag != 0) failure = L" GetConfiguration KO ";
        break;
    }
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    configuration = nullptr;
    thrown.Flush();
  }
  if (failure) {
    configuration = nullptr;
    QORMfRaiseInternal(QORRaiseSite::ErrorTrace, failure);
  }
  if (!configuration) QORSysBftier(-1346, "QORMfBRep::GetConfiguration probleme", 0);
  return configuration;
}

QORSoftwareConfiguration_var QORMfBRep::ConfigurationOfUnversionedFeature(int& storeFlag) {
  const auto feature = As<QORISpecObject>(this);
  bool succeeded = false;
  QORBrpScope* internal = GetInternalScope();
  if (!internal) {
    QORSoftwareConfiguration_var configuration = AlgorithmConfiguration(feature, storeFlag, succeeded);
    if (succeeded && configuration && storeFlag == kToStore)
      AddBRepModificationAt(configuration.Get(), Tools::GetMaxBrepLevelModif());
    return configuration;
  }
  const QORBrpGraph* graph = GetGraph();
  short level = 0;
  if (graph && graph->GetBridge(internal)) {
    level = kBridgedLevel;
  } else if (As<QORIMfFedge>(this) || As<QORIMfRedge>(this)) {
    QORZvrHandedSelector selector(*this, GetSelector());
    if (selector && selector->GetSoftConfig() == kOldEdgeSoftLevel) level = kOldEdgeLevel;
    selector.GiveBack();
  }
  if (level == 0) {
    storeFlag = 0;
    return QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
  }
  QORSoftwareConfiguration_var configuration = AlgorithmConfiguration(feature, storeFlag, succeeded);
  if (succeeded && configuration && storeFlag == kToStore) AddBRepModificationAt(configuration.Get(), level);
  return configuration;
}

void QORMfBRep::StoreConfiguration(QORSoftwareConfiguration* configuration, int storeFlag) {
  if (storeFlag == 0) return;
  if (!configuration) QORMfRaiseNull(L"iConfig");
  if (FAILED(QORMfAlgoConfigServices::StoreConfiguration(As<QORISpecObject>(this), configuration)))
    QORMfRaiseInternal(L"StoreConfiguration KO");
}

// ---- Version ----------------------------------------------------------------------------------------------

double QORMfBRep::GetBRepVersion() {
  int storeFlag = 0;
  double version = MFBRepVersion_CURRENT;
  const HRESULT status = PresentVersion(*this, GetConfiguration(storeFlag).Get(), version);
  if (FAILED(status)) version = MFBRepVersion_CURRENT;
  if (version == MFBRepVersion_CURRENT) return version;
  if (!QORMfBRepFLAGS::FBQORMFBREP_CHANGE_VERSION_TO_CURRENT()) return version;
  QORRZLOutput::GetOut() << "==============> QORMfBRep::GetBRepVersion special VERSIONNING OFF -> FBRep resolved "
                            "with last version: "
                         << MFBRepVersion_CURRENT << " instead of former version: " << version << "\n";
  UpgradeBRepVersion();
  return MFBRepVersion_CURRENT;
}

HRESULT QORMfBRep::GetVersionFromFlagWord(double& version) {
  version = MFBRepVersion_CURRENT;
  std::uint32_t word = 0;
  if (!GetBRepInfo(word)) return E_FAIL;
  int brepType = 0;
  std::uint32_t superBRepMode = 0, featurizeMode = 0;
  const int form = DecodeBRepFlag(word, brepType, superBRepMode, featurizeMode);
  if (form == kLegacyWord) version = MFBRepVersion_KVL2;
  if (form == kFlagWord) version = MFBRepVersion_KVL3_SP2;
  return S_OK;
}

int QORMfBRep::ChangeBRepVersion(double version) {
  const auto feature = As<QORISpecObject>(this);
  QORMfAlgoConfigServices::CreateConfigurationData(feature);
  if (version == MFBRepVersion_CURRENT) return 0;
  int storeFlag = 0;
  bool succeeded = false;
  const QORSoftwareConfiguration_var held = AlgorithmConfiguration(feature, storeFlag, succeeded);
  if (succeeded && held && storeFlag == kToStore) {
    QORSoftwareConfiguration* configuration = held.Get();
    short level = 0;
    Tools::GetBRepLevelFromBRepVersion(version, level);
    AddBRepModificationAt(configuration, level);
    ForceRZLLevelInSoftwareConfiguration(configuration, GetTNQRZLLevel());
    if (FAILED(QORMfAlgoConfigServices::ForceNewConfiguration(feature, configuration)))
      QORMfRaiseInternal(L"StoreConfiguration KO");
  }
  return 0;
}

HRESULT QORMfBRep::UpgradeBRepVersion() {
  constexpr const char* kFailure = "Erreur QORMfBRep::UpgradeBRepVersion;";
  int storeFlag = 0;
  double version = MFBRepVersion_UNKNOWN;
  const HRESULT status = PresentVersion(*this, GetConfiguration(storeFlag).Get(), version);
  if (FAILED(status)) {
    QORSysBftier(9101, kFailure, 0);
    return status;
  }
  const QORSoftwareConfiguration_var held = GetConfiguration(storeFlag);
  QORSoftwareConfiguration* configuration = held.Get();
  if (!configuration) {
    // Nothing was raised to the current level: a feature without configuration is not upgraded.
    QORSysBftier(9102, kFailure, 0);
    return E_FAIL;
  }
  const auto feature = As<QORISpecObject>(this);
  Tools::SetCurBrepModifLevel(Tools::GetBrepMaxModifLevel());
  Tools::ForceBrepLevelModif(configuration, Tools::GetBrepMaxModifLevel());
  HRESULT result = QORMfAlgoConfigServices::ForceNewConfiguration(feature, configuration);
  if (FAILED(result))
    QORSysBftier(9103, kFailure, 0);
  else
    result = QORMfAlgoConfigServices::StoreConfiguration(feature, configuration);
  return result;
}
