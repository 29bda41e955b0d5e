// Software configurations: the four modification levels that the modeler reads, compares and forces, the
// configuration that governs a feature and the feature that holds it, and the dumps of configurations.

#include <sstream>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORPGMTopoDebug.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Naming/QORGNVersionning.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBrepConfigTools.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

using Kind = QORZvrBrepDump::MF_SoftwareModification_type;

/// How the modeler reads, bounds and forces one kind of modification level.
struct ModificationKind {
  Kind kind;
  const char* text;
  // Called by LevelIn only once the pointer is known to be non-null. An answer of zero or below is
  // turned into 0 there, so a reader may report a missing level either way.
  int (*level)(QORSoftwareConfiguration*);
  // The upper bound that ForceSoftwareModificationLevel accepts. An answer of 0 makes that method
  // refuse any request for the kind.
  int (*highest)();
  // Writes the level without checking it. The range tests sit in ForceSoftwareModificationLevel,
  // which has to run them before this call.
  HRESULT (*force)(QORSoftwareConfiguration*, int);
};

// The name given to GetRZLLevel is a fixed text, so it is the same when the level is asked for by
// DumpSoftwareModificationLevel or WriteBodyLevels.
int TopoLevel(QORSoftwareConfiguration* configuration) {
  return GetRZLLevel(configuration, "QORZvrBrepDump::GetSoftwareModificationLevel");
}
int GNLevel(QORSoftwareConfiguration* configuration) { return GetGNVersionningLevel(configuration); }
int ImportLevel(QORSoftwareConfiguration* configuration) {
  return QORMfImportServices::GetImportLevelModif(configuration);
}
int BRepLevel(QORSoftwareConfiguration* configuration) {
  return QORZvrBrepConfigTools::GetBrepLevelModif(configuration);
}

int HighestTopo() { return GetTNQRZLLevel(); }
int HighestGN() { return GetBestGNVersionningLevel(); }
int HighestImport() { return QORMfImportServices::GetCurrentImportLevelModif(); }
int HighestBRep() { return QORZvrBrepConfigTools::GetMaxBrepLevelModif(); }

// S_OK says that the call was made, not that the level was taken. ForceImport and ForceBRep answer
// the same way; ForceGN is the one that passes on a result.
HRESULT ForceTopo(QORSoftwareConfiguration* configuration, int level) {
  ForceRZLLevelInSoftwareConfiguration(configuration, level);
  return S_OK;
}
HRESULT ForceGN(QORSoftwareConfiguration* configuration, int level) {
  return ForceGNLevelInSoftwareConfiguration(configuration, level);
}
// The level is narrowed to short for this call. ForceSoftwareModificationLevel has by then held it
// between 1 and the highest level of the kind.
HRESULT ForceImport(QORSoftwareConfiguration* configuration, int level) {
  QORMfImportServices::ForceImportLevelModif(configuration, static_cast<short>(level));
  return S_OK;
}
HRESULT ForceBRep(QORSoftwareConfiguration* configuration, int level) {
  QORZvrBrepConfigTools::ForceBrepLevelModif(configuration, static_cast<short>(level));
  return S_OK;
}

// Topo has to stay the first row, because WriteBodyLevels takes kKinds[0] as the level to set
// beside that of the body. The order of the rows is also the order in which
// DumpSoftwareModificationLevel writes the levels. A kind without a row here makes Find answer
// null, and the public methods then report failure.
constexpr ModificationKind kKinds[] = {
    {QORZvrBrepDump::MF_SoftwareModification_Topo, " [Topo:", TopoLevel, HighestTopo, ForceTopo},
    {QORZvrBrepDump::MF_SoftwareModification_GN, " [GN:", GNLevel, HighestGN, ForceGN},
    {QORZvrBrepDump::MF_SoftwareModification_Import, " [Import:", ImportLevel, HighestImport, ForceImport},
    {QORZvrBrepDump::MF_SoftwareModification_BRep, " [BRep:", BRepLevel, HighestBRep, ForceBRep},
};

// The pointer leads into the constant table, so it stays valid and nobody frees it. Null means a
// kind without a row, which each caller tests before using the entry.
const ModificationKind* Find(Kind kind) {
  for (const ModificationKind& entry : kKinds)
    if (entry.kind == kind) return &entry;
  return nullptr;
}

/// The level of a kind in a configuration, 0 when the configuration records none (some readers answer -1).
int LevelIn(QORSoftwareConfiguration* configuration, const ModificationKind& kind) {
  const int level = configuration ? kind.level(configuration) : 0;
  return level > 0 ? level : 0;
}

void WriteConfigurationText(QORSoftwareConfiguration* configuration) {
  std::ostringstream text;
  configuration->Dump(text);
  Out() << text;
}

void WriteStatus(const QORISpecObject_var& feature) {
  // Starting from QORMfConfigInvalid gives a defined value to write even if the service leaves the
  // variable untouched. The text is left without a line end: DumpConfig in mode 0, which
  // DumpFeatureConfig calls next, begins with one when there is a configuration.
  QORMfConfigStatus status = QORMfConfigInvalid;
  QORMfAlgoConfigServices::GetConfigurationStatus(feature, status);
  Out() << "------------ ConfigStatus -----------" << endl << QORMfAlgoConfigServices::ConvertStatus(status);
  if (status == QORMfConfigNotAuthorized) Out() << ", marquage Config non utilisable (pas d appel a CreateRepository)";
  if (status == QORMfConfigOpen) Out() << ", marquage config ouverte (Sick feature HYX non builde)";
}

void WriteBodyLevels(const QORBody_var& body, QORSoftwareConfiguration* configuration) {
  Out() << "----- Comparaison des levels RZL body/feature -----" << endl << " body : ";
  QORZvrBrepDump::DumpOBJ(body, 0);
  Out() << endl << " - RZLLevel stocke sur le body : ";
  // A negative level means that the body has none to give, while 0 is written as a level. The
  // configuration side below differs, since LevelIn folds negatives into 0 and 0 is written as an
  // error. A body at -1 beside a configuration at 12 gives the "info non dispo" text, then 12.
  const int bodyLevel = QORPGMTopoDebug::GetCompletedLevel(body);
  if (bodyLevel < 0)
    Out() << "info non dispo (body streame avant R10 ou completed sur le body KO)";
  else
    Out() << bodyLevel;
  Out() << endl << " - RZLLevel stocke dans la config du feature : ";
  const int configurationLevel = LevelIn(configuration, kKinds[0]);
  if (configurationLevel == 0)
    Out() << "***Error***";
  else
    Out() << configurationLevel;
  Out() << endl;
}

bool IsOfAnyType(const QORISpecObject_var& feature, std::initializer_list<const char*> types) {
  for (const char* type : types)
    if (IsOfType(feature, type)) return true;
  return false;
}

void ClearOutputs(QORSoftwareConfiguration_var& configuration, QORISpecObject_var& configurationFeature,
                  QORMfConfigStatus& status) {
  // Run before the first early return of the methods that fill these three, so that a caller
  // reusing its variables does not get the configuration of an earlier feature. The body is not
  // among them: GetConfigInfos clears it itself.
  configuration = nullptr;
  configurationFeature = nullptr;
  status = QORMfConfigInvalid;
}

/// Reads the configuration of `holder` into the outputs; the holder becomes the configuration feature.
void ReadFrom(const QORISpecObject_var& holder, QORSoftwareConfiguration_var& configuration,
              QORISpecObject_var& configurationFeature, QORMfConfigStatus& status) {
  int flag = 0;
  // The holder is recorded only when the reading does not fail. On a negative result
  // configurationFeature keeps its former value, which is why callers clear the outputs first.
  if (QORMfAlgoConfigServices::ReadConfigurationInfos(holder, configuration, flag, status) >= 0)
    configurationFeature = holder;
}

/// What a configuration reading of the feature gives.
QORSoftwareConfiguration_var ReadThrough(const QORIAlgorithmConfiguration_var& algorithm,
                                         HRESULT (QORIAlgorithmConfiguration::*read)(QORSoftwareConfiguration_var&,
                                                                                     int&, QORMfConfigStatus&),
                                         QORMfConfigStatus& status) {
  // The member pointer selects which reading of QORIAlgorithmConfiguration runs, so that
  // GetConfigurationForWFS shares this code between its families of features. The caller judges by
  // the returned handle and by status.
  QORSoftwareConfiguration_var configuration;
  int flag = 0;
  (algorithm.Get()->*read)(configuration, flag, status);
  return configuration;
}

/// A feature of a B-rep kind: the old-B-rep mark, and whether the search goes on.
struct BRepMarks {
  bool oldBRep = false;
  bool goOn = true;
};

BRepMarks ReadBRepMarks(const QORISpecObject_var& feature) {
  BRepMarks marks;
  // Both functions work on marks by reference. An error stops the search but keeps an old-B-rep
  // mark that was set before it.
  QORZvrDump::Guard(
      [&] {
        if (const QORHandle<QORIMfBRep> brep = As<QORIMfBRep>(feature))
          if (brep->GetBRepVersion() == MFBRepVersion_KVL2) marks.oldBRep = true;
        // GetConfigInfos calls this method only for a feature that answers QORIMfBRepPriv, which
        // is what lets the handle be used without a test. The mode is compared with the whole
        // mask, so a mode holding only part of those bits would not stop the search.
        const QORHandle<QORIMfBRepPriv> priv = As<QORIMfBRepPriv>(feature);
        if ((priv->GetFeaturizeMode() & MfNoFeatureSupport) == MfNoFeatureSupport) marks.goOn = false;
      },
      [&](QORError*) { marks.goOn = false; });
  return marks;
}

}  // namespace

HRESULT QORZvrBrepDump::GetSoftwareModificationLevel(QORSoftwareConfiguration* configuration,
                                                     MF_SoftwareModification_type kind, int& level) {
  // The output is set before anything can fail. A reader's answer of 7 gives 7 with S_OK; an
  // answer of -1, a null configuration or an unknown kind gives 0 with E_FAIL.
  level = 0;
  const ModificationKind* entry = Find(kind);
  if (!entry) return E_FAIL;
  level = LevelIn(configuration, *entry);
  return level != 0 ? S_OK : E_FAIL;
}

HRESULT QORZvrBrepDump::GetMaxSoftwareModificationLevel(MF_SoftwareModification_type kind, int& level) {
  level = 0;
  const ModificationKind* entry = Find(kind);
  if (!entry) return E_FAIL;
  level = entry->highest();
  return level != 0 ? S_OK : E_FAIL;
}

unsigned char QORZvrBrepDump::SameSoftwareModificationLevel(QORSoftwareConfiguration* configuration,
                                                            QORSoftwareConfiguration* other,
                                                            MF_SoftwareModification_type kind) {
  const ModificationKind* entry = Find(kind);
  if (!entry) return 0;
  // Two configurations that both lack the level do not count as the same: 0 and 0 gives 0, 12 and
  // 12 gives 1, 12 and 11 gives 0. Testing the first is enough, as equality then makes the other
  // non-zero too.
  const int first = LevelIn(configuration, *entry);
  return first != 0 && first == LevelIn(other, *entry) ? 1 : 0;
}

HRESULT QORZvrBrepDump::ForceSoftwareModificationLevel(QORSoftwareConfiguration* configuration,
                                                       MF_SoftwareModification_type kind, int level) {
  const ModificationKind* entry = Find(kind);
  if (!entry) return E_FAIL;
  // A level can replace one that the configuration records but not add a missing one. With 5
  // recorded and 9 as the highest, 7 is forced, while 5 (no change), 0 and 10 are refused with
  // E_FAIL and the configuration is not touched.
  const int current = LevelIn(configuration, *entry);
  if (current == 0 || current == level) return E_FAIL;
  const int highest = entry->highest();
  if (highest == 0 || level < 1 || level > highest) return E_FAIL;
  return entry->force(configuration, level);
}

QORUnicodeString QORZvrBrepDump::DumpSoftwareModificationLevel(QORSoftwareConfiguration* configuration, int withCount) {
  if (!configuration) return QORUnicodeString("*** Config NULL ***");
  QORUnicodeString text;
  // The count comes first when asked for, then one bracket per recorded level; a level of 0 is
  // left out altogether. With 3 modifications, Topo 12 and BRep 7, the text holds "Modifs Level
  // (3)", "[Topo:12]" and "[BRep: 7]", the single digit being padded to two places.
  if (withCount != 0)
    text = QORZvrDump::Text("Modifs Level (" + QORZvrDump::Format("%1i", configuration->GetModificationNb()) + ") ");
  for (const ModificationKind& entry : kKinds)
    if (const int level = LevelIn(configuration, entry))
      text.Append(QORZvrDump::Text(entry.text + QORZvrDump::Format("%2i", level) + "] "));
  return text;
}

void QORZvrBrepDump::DumpConfig(QORSoftwareConfiguration* configuration, int mode) {
  // The null test has to come first, as WriteConfigurationText uses the pointer untested. Mode 1
  // gives the one-line summary of levels, any other mode the text of the configuration's own Dump.
  if (!configuration) {
    Out() << " Dump Config : *** Empty ***" << endl;
  } else if (mode == 1) {
    Out() << DumpSoftwareModificationLevel(configuration, 1) << endl;
  } else {
    Out() << endl << "------------ DumpConfig -------------" << endl;
    WriteConfigurationText(configuration);
  }
}

void QORZvrBrepDump::DumpConfig(const char* title, QORSoftwareConfiguration* configuration) {
  Out() << comment << title << endl;
  if (!configuration)
    Out() << " Dump Config : *** Empty ***" << endl;
  else
    Out() << DumpSoftwareModificationLevel(configuration, 1) << endl;
}

void QORZvrBrepDump::DumpConfig(const QORBaseUnknown_var& object) {
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(object);
  if (const QORISpecAttrKey_var key = access->GetAttrKey(MaAlgorithmConfiguration))
    DumpAttr(key.Get(), As<QORISpecObject>(object));
}

void QORZvrBrepDump::DumpFTRConfig(const char* title, const QORBaseUnknown_var& object) {
  DumpFTR(title, object, 0);
  DumpConfig(object);
}

void QORZvrBrepDump::DumpFeatureConfig(const QORISpecObject_var& feature, int) {
  if (!feature) return;
  QORSoftwareConfiguration_var configuration;
  QORZvrDump::Guard(
      [&] {
        Out() << " feature : ";
        DumpFTR0(feature);
        Out() << endl;
        // The status is written before the search, so it is on the output even when GetConfigInfos
        // throws while fetching the body and the error line ends the dump.
        WriteStatus(feature);
        QORBody_var body;
        QORISpecObject_var configurationFeature;
        QORMfConfigStatus status = QORMfConfigInvalid;
        GetConfigInfos(feature, body, configuration, configurationFeature, status);
        DumpConfig(configuration.Get(), 0);
        if (body) WriteBodyLevels(body, configuration.Get());
        Out() << endl;
      },
      [](QORError*) { Out() << comError << " Dump feature config (Catchee)" << endl
                            << endl; });
}

HRESULT QORZvrBrepDump::GetRZLConfigLevelFromBody(const QORBody_var& body, int& level) {
  level = 0;
  if (!body) return E_FAIL;
  // Unlike the levels of the kinds table, 0 is a success here. Only a negative value fails, and it
  // is left in the output.
  level = QORPGMTopoDebug::GetCompletedLevel(body);
  return level < 0 ? E_FAIL : S_OK;
}

HRESULT QORZvrBrepDump::GetConfigInfos(const QORISpecObject_var& feature, QORBody_var& body,
                                       QORSoftwareConfiguration_var& configuration,
                                       QORISpecObject_var& configurationFeature, QORMfConfigStatus& status) {
  body = nullptr;
  ClearOutputs(configuration, configurationFeature, status);
  if (!feature) return S_OK;
  bool goOn = true;
  bool sketch = false;
  bool oldBRep = false;
  // The first matching branch decides who holds the configuration. The axis types come ahead of
  // the general sketch test because that branch alone sets the sketch flag, which later allows a
  // failed body. An axis that is no sketch element finds nothing here and goes on to the reading
  // of the feature itself at the end.
  if (As<QORIGeometricalElement>(feature)) {
    if (IsOfAnyType(feature, {"2DAxis_Origin", "2DAxis_HDirection", "2DAxis_VDirection"})) {
      if (As<QORISketchElement>(feature)) {
        GetConfigurationForSkecth(feature, configuration, configurationFeature, status);
        sketch = true;
      }
    } else if (IsOfType(feature, "SolveManager") && IsOfType(feature, "Projection")) {
      GetConfigurationForSkecth(feature, configuration, configurationFeature, status);
    } else if (As<QORISketch>(feature) || As<QORISketchElement>(feature)) {
      GetConfigurationForSkecth(feature, configuration, configurationFeature, status);
    } else if (QORMfBRepUtils::IsElemWithScope(feature, 0) == 0) {
      // This ends the search with S_OK, no body, no configuration and the status
      // QORMfConfigInvalid. S_OK alone therefore does not tell a caller that a configuration was
      // found.
      goOn = false;
    } else if (IsOfType(feature, "WFSGeom")) {
      GetConfigurationForWFS(feature, configuration, configurationFeature, status);
    } else if (const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
               master && !(master == feature)) {
      ReadFrom(master, configuration, configurationFeature, status);
    }
  } else if (As<QORIMfBRepPriv>(feature)) {
    const BRepMarks marks = ReadBRepMarks(feature);
    oldBRep = marks.oldBRep;
    goOn = marks.goOn;
  }
  if (!goOn) return S_OK;
  if (QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0)) {
    try {
      body = QORMfGNServices::GetBody(scope);
    } catch (const QORThrown& thrown) {
      body = nullptr;
      // For a sketch axis or an old B-rep the error is flushed and the method carries on without a
      // body; otherwise it is thrown on to the caller. Emptying the configuration as well makes
      // the reading below run on the feature itself.
      configuration = nullptr;
      if (!sketch && !oldBRep) thrown.Rethrow();
      thrown.Flush();
    }
  }
  // The fallback for a feature that no branch could serve, including one that is its own master:
  // the feature is then tried as the holder.
  if (!configuration) ReadFrom(feature, configuration, configurationFeature, status);
  return S_OK;
}

HRESULT QORZvrBrepDump::GetConfigInfos(const QORISpecObject_var& feature, QORBody_var& body,
                                       QORSoftwareConfiguration_var& configuration) {
  QORISpecObject_var configurationFeature;
  QORMfConfigStatus status = QORMfConfigInvalid;
  return GetConfigInfos(feature, body, configuration, configurationFeature, status);
}

HRESULT QORZvrBrepDump::GetConfigInfos(const QORISpecObject_var& feature, QORBody_var& body,
                                       QORSoftwareConfiguration_var& configuration,
                                       QORISpecObject_var& configurationFeature, QORUnicodeString& status) {
  // Set first, so that the error text is what remains if the search fails or throws.
  status = QORUnicodeString("***ERROR***");
  QORMfConfigStatus value = QORMfConfigInvalid;
  const HRESULT result = GetConfigInfos(feature, body, configuration, configurationFeature, value);
  if (result < 0) return E_FAIL;
  status = QORMfAlgoConfigServices::ConvertStatus(value);
  return S_OK;
}

HRESULT QORZvrBrepDump::GetConfigurationForWFS(const QORISpecObject_var& feature,
                                               QORSoftwareConfiguration_var& configuration,
                                               QORISpecObject_var& configurationFeature, QORMfConfigStatus& status) {
  ClearOutputs(configuration, configurationFeature, status);
  const QORIAlgorithmConfiguration_var algorithm = As<QORIAlgorithmConfiguration>(feature);
  if (!algorithm) return S_OK;
  // Three families differ in where the configuration lies: the first reads its own through the
  // sick-feature reading, the second takes that of a component, and the remaining types read their
  // own in the ordinary way. A feature without QORIAlgorithmConfiguration has already left with
  // cleared outputs.
  if (IsOfAnyType(feature, {"WFSIntersect", "WFSNear", "WFSExtremum"})) {
    configuration = ReadThrough(algorithm, &QORIAlgorithmConfiguration::ReadConfigurationInfosForSickFeature, status);
    configurationFeature = feature;
  } else if (IsOfAnyType(feature, {"WFSPoint", "WFSLine", "WFSPlane", "WFSCircle", "WFSFillet", "WFSSweep"})) {
    for (const QORISpecObject_var& component : feature->ListComponents("QORISpecObject")) {
      const QORIAlgorithmConfiguration_var held = As<QORIAlgorithmConfiguration>(component);
      // Only the first component that answers the interface is read, even if its reading gives no
      // configuration. If none answers, the outputs stay cleared.
      if (!held) continue;
      configuration = ReadThrough(held, &QORIAlgorithmConfiguration::ReadConfigurationInfos, status);
      configurationFeature = component;
      break;
    }
  } else {
    configuration = ReadThrough(algorithm, &QORIAlgorithmConfiguration::ReadConfigurationInfos, status);
    configurationFeature = feature;
  }
  return S_OK;
}

HRESULT QORZvrBrepDump::GetConfigurationForSkecth(const QORISpecObject_var& feature,
                                                  QORSoftwareConfiguration_var& configuration,
                                                  QORISpecObject_var& configurationFeature, QORMfConfigStatus& status) {
  ClearOutputs(configuration, configurationFeature, status);
  // The sketch is looked for in three steps: the feature itself, the sketch of a sketch element,
  // then the father of a projection. Its SolveManager attribute leads to the feature that holds
  // the configuration. Without a sketch, a feature that is itself a SolveManager is taken as the
  // holder.
  QORHandle<QORISketch> sketch = As<QORISketch>(feature);
  if (!sketch)
    if (const QORHandle<QORISketchElement> element = As<QORISketchElement>(feature)) sketch = element->GetSketch();
  if (!sketch && IsOfType(feature, "Projection")) sketch = As<QORISketch>(feature->GetFather());
  QORISpecObject_var solveManager;
  if (sketch) {
    const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(sketch);
    // The value is fetched only after TestAttributeValue confirms it. Otherwise solveManager stays
    // empty and the outputs stay cleared.
    if (const QORISpecAttrKey_var key = AttributeKeyOf(access, "SolveManager"))
      if (access->TestAttributeValue(key, 0)) solveManager = access->GetSpecObject(key, 0);
  } else if (IsOfType(feature, "SolveManager")) {
    solveManager = feature;
  }
  if (solveManager) ReadFrom(solveManager, configuration, configurationFeature, status);
  return S_OK;
}
