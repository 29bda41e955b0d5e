// Whether a part keeps its colours on naming nodes, and the colour modes that its naming graph keeps.

#include <cstdio>
#include <string>

#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"

namespace {

/// Graph data keys of the modes, each with its terminating zero.
const std::string kTrueColorKey("TrueColorGraph", sizeof("TrueColorGraph"));
// The size counts the terminating zero, so these 24 letters make a key of 25 characters; a string
// built from the plain literal would have 24 and compare unequal.
const std::string kBreakPropagKey("BreakHYXToJNWColorPropag", sizeof("BreakHYXToJNWColorPropag"));
constexpr const char* kTrueColorSetting = "TrueColor";
// Being neither 0 nor 1, this value makes TriState answer E_FAIL when no source supplied a mode.
constexpr int kUndetermined = -1;

/// The tri-state answer of a mode: S_OK and the flag 1 for 1, S_FALSE and 0 for 0, E_FAIL (flag as it was)
/// for anything else.
HRESULT TriState(int mode, int& flag) {
  if (mode != 0 && mode != 1) return E_FAIL;
  flag = mode;
  return mode == 1 ? S_OK : S_FALSE;
}

/// The mode kept as graph data under the key: its decimal text, -1 when there is none or it is no number.
bool ReadModeData(QORBrpGraph& graph, const std::string& key, int& mode) {
  _SEQUENCE_octet stored;
  // Only S_OK counts as found; with any other answer, S_FALSE included, the mode is left as the
  // caller set it.
  if (graph.GetData(key, stored) != S_OK) return false;
  const std::string text(stored.begin(), stored.end());
  // The text "1" gives 1 and "0" gives 0, while an empty text or "abc" gives -1. The function
  // still returns true then, so the caller takes the -1 and looks no further.
  if (std::sscanf(text.c_str(), "%d", &mode) != 1) mode = kUndetermined;
  return true;
}

/// The graph of the feature-level forms: the given one, else the scope's, else the feature's.
QORBrpGraph* ChosenGraph(const QORBaseUnknown_var& feature, QORBrpScope* scope, QORBrpGraph* graph) {
  if (graph) return graph;
  // A scope without a graph does not end the search; the feature is asked next.
  if (scope && scope->GetGraph()) return scope->GetGraph();
  return QORZvlGNServices::GetGraph(feature);
}

}  // namespace

unsigned char QORZvrColorOnNodeServices::COLORS_ON_NODES(const QORISpecObject_var& feature) {
  return QORZvlColor::COLORS_ON_NODES(QORBaseUnknown_var(feature));
}

unsigned char QORZvrColorOnNodeServices::BelongsToLiveShapeStructure(const QORISpecObject_var& feature,
                                                                     QORIZviLiveStructure_var& structure) {
  // The handle comes back null whatever the answer, so only the return value tells whether the
  // feature belongs to a live shape structure.
  structure = nullptr;
  return static_cast<unsigned char>(QORZvlColor::BelongsToLiveShapeStructure(QORBaseUnknown_var(feature)));
}

// The feature is not looked at, so even a null one is answered with S_OK.
HRESULT QORZvrColorOnNodeServices::IsThisFeatureReadyForManage(const QORBaseUnknown_var&) { return S_OK; }

HRESULT QORZvrColorOnNodeServices::SetColorSynchroMode(unsigned char value, const QORBaseUnknown_var& feature,
                                                       QORBrpGraph* graph) {
  // The value comes first here but last in the called service; the three forms that follow reorder
  // their arguments in the same way.
  return QORZvlGNServices::SetColorSynchroMode(feature, graph, value);
}
HRESULT QORZvrColorOnNodeServices::SetColorSynchroModeManage(unsigned char value, const QORBaseUnknown_var& feature,
                                                             QORBrpGraph* graph) {
  return QORZvlGNServices::SetColorSynchroModeManage(feature, graph, value);
}
HRESULT QORZvrColorOnNodeServices::SetColorSynchroModeOnFeature(unsigned char value, const QORBaseUnknown_var& feature,
                                                                QORBrpGraph* graph) {
  return QORZvlGNServices::SetColorSynchroModeOnFeature(feature, graph, value);
}
HRESULT QORZvrColorOnNodeServices::SetColorSynchroModeOnSubElements(unsigned char value,
                                                                    const QORBaseUnknown_var& feature,
                                                                    QORBrpGraph* graph) {
  return QORZvlGNServices::SetColorSynchroModeOnSubElements(feature, graph, value);
}
HRESULT QORZvrColorOnNodeServices::SetGraphColorSynchronizationMode(QORBrpGraph* graph, unsigned char value) {
  // An empty feature is passed, so the graph is the only object that the service is given to work
  // on. The other graph forms below do the same.
  return QORZvlGNServices::SetColorSynchroMode({}, graph, value);
}
HRESULT QORZvrColorOnNodeServices::SetGraphColorSynchronizationModeManage(QORBrpGraph* graph, unsigned char value) {
  return QORZvlGNServices::SetColorSynchroModeManage({}, graph, value);
}
HRESULT QORZvrColorOnNodeServices::SetGraphColorSynchronizationModeOnFeature(QORBrpGraph* graph, unsigned char value) {
  return QORZvlGNServices::SetColorSynchroModeOnFeature({}, graph, value);
}
HRESULT QORZvrColorOnNodeServices::SetGraphColorSynchronizationModeOnSubElements(QORBrpGraph* graph,
                                                                                 unsigned char value) {
  return QORZvlGNServices::SetColorSynchroModeOnSubElements({}, graph, value);
}

// Looks for the mode in three places and stops at the first that has it: the graph's own mode, the
// graph data under the key, then the session settings. What the later places give is written into
// the graph, so reading a mode can change the graph.
HRESULT QORZvrColorOnNodeServices::GetGraphColorInheritanceMode(QORBrpGraph* graph, int& flag) {
  if (!graph) return E_INVALIDARG;
  int mode = kUndetermined;
  // Only E_INVALIDARG starts the search in the other places. After any other answer, the value now
  // in mode goes straight to TriState.
  if (graph->GetColorInheritanceMode(mode) == E_INVALIDARG) {
    // The failed call may have written to mode, so it is set back before the other places are
    // tried.
    mode = kUndetermined;
    if (ReadModeData(*graph, kTrueColorKey, mode)) {
      // A text that was no number is stored as -1 too; the settings are not consulted, and the
      // answer is E_FAIL.
      graph->SetColorInheritanceMode(mode);
    } else if (const auto settings =
                   QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl")) {
      // The settings' value is written into the graph, so that later readings no longer depend on them.
      unsigned char setting = 0;
      const bool read = settings->GetSetting(kTrueColorSetting, setting) == S_OK;
      if (read) {
        flag = setting;
        QORZvlGNServices::SetGraphColorInheritanceMode(graph, setting);
        // A setting of 1 ends in S_OK and 0 in S_FALSE; any other value leaves mode at -1, hence
        // E_FAIL.
        if (setting == 0 || setting == 1) mode = setting;
      }
    }
  }
  return TriState(mode, flag);
}

HRESULT QORZvrColorOnNodeServices::SetGraphColorInheritanceMode(QORBrpGraph* graph, int flag) {
  return QORZvlGNServices::SetGraphColorInheritanceMode(graph, flag);
}

HRESULT QORZvrColorOnNodeServices::GetTrueColorMode(const QORBaseUnknown_var& feature, QORBrpScope* scope,
                                                    QORBrpGraph* graph) {
  if (!feature && !scope && !graph) return E_INVALIDARG;
  int flag = 0;
  // The flag is dropped because the return code carries the mode: S_OK for 1, S_FALSE for 0. Since
  // SUCCEEDED accepts both, callers have to compare with S_OK.
  return GetGraphColorInheritanceMode(ChosenGraph(feature, scope, graph), flag);
}

HRESULT QORZvrColorOnNodeServices::SetTrueColorMode(int value, const QORBaseUnknown_var& feature, QORBrpGraph* graph) {
  return QORZvlGNServices::SetTrueColorMode(value, feature, graph);
}

// Works like the reading of the colour inheritance mode but without the settings step: with
// neither a mode in the graph nor graph data, the answer is E_FAIL and the flag keeps its value.
HRESULT QORZvrColorOnNodeServices::GetGraphHYXToJNWBreakPropagMode(QORBrpGraph* graph, int& flag) {
  if (!graph) return E_INVALIDARG;
  int mode = kUndetermined;
  if (graph->GetHYXToJNWBreakPropagMode(mode) == E_INVALIDARG) {
    mode = kUndetermined;
    if (ReadModeData(*graph, kBreakPropagKey, mode)) graph->SetHYXToJNWBreakPropagMode(mode);
  }
  return TriState(mode, flag);
}

HRESULT QORZvrColorOnNodeServices::GetGraphHYXToJNWBreakPropagMode(const QORBaseUnknown_var& feature,
                                                                   QORBrpScope* scope, QORBrpGraph* graph) {
  if (!feature && !scope && !graph) return E_INVALIDARG;
  QORBrpGraph* chosen = ChosenGraph(feature, scope, graph);
  int flag = 0;
  // A colour inheritance mode of 1 rules out this mode, so the answer is E_FAIL without reading
  // it. With 0 or an undetermined mode the reading goes on. This check can itself write a mode
  // into the graph.
  if (GetGraphColorInheritanceMode(chosen, flag) == S_OK) return E_FAIL;
  return GetGraphHYXToJNWBreakPropagMode(chosen, flag);
}

HRESULT QORZvrColorOnNodeServices::SetGraphHYXToJNWBreakPropagMode(int value, const QORBaseUnknown_var& feature,
                                                                   QORBrpGraph* graph) {
  return QORZvlGNServices::SetGraphBreakHYXToJNWPropag(value, feature, graph);
}

HRESULT QORZvrColorOnNodeServices::SetGraphHYXToJNWBreakPropagMode(QORBrpGraph* graph, int value) {
  return QORZvlGNServices::SetGraphBreakHYXToJNWPropag(graph, value);
}
