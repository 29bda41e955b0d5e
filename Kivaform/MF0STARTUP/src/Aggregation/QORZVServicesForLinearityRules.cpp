// The check of the linearity-rule exceptions for other libraries: matching a child's kinds and its
// father's external references against the list of tolerated cases.

#include "Kivaform/MF0STARTUP/QORZVServicesForLinearityRules.h"

#include <initializer_list>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationCharacteristics.h"

namespace {

/// Which objects a group looks at.
enum class Match { ChildOrFather, ChildOnly, SketchUnderExternalReferences };

struct ExceptionGroup {
  const char* switchName;
  Match match;
  std::initializer_list<const char*> types;
  int code;
  const char* text;
};

const ExceptionGroup kGroups[] = {
    {"CHECK_WFS2DViewSection_For_QORIZviAggregationRules",
     Match::ChildOrFather,
     {"WFS2DViewSection", "WFS2DViewSectionGroup"},
     3001211,
     "      On ignore les WFS2DViewSection et WFS2DViewSectionGroup : on force le OK      [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    {"CHECK_WFSMultiSel_For_QORIZviAggregationRules",
     Match::ChildOrFather,
     {"WFSMultiSel"},
     3001212,
     "      On ignore les WFSMultiSel : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    {"CHECK_WFSPointsRepetition_For_QORIZviAggregationRules",
     Match::ChildOrFather,
     {"WFSPointsRepetition"},
     3001213,
     "      On ignore les WFSPointsRepetition : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    {"CHECK_WFSGridSet_For_QORIZviAggregationRules",
     Match::ChildOrFather,
     {"WFSGridSet"},
     3001214,
     "      On ignore les WFSGridSet : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    {"CHECK_Sketchs_under_ExtRef_Or_Isolated_ExtRef_For_QORIZviAggregationRules",
     Match::SketchUnderExternalReferences,
     {"PRTSketch"},
     3001215,
     "      On ignore l'aggregation des Sketch sous le noeud External References : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    {"CHECK_OLD_EdgeFillet_For_QORIZviAggregationRules",
     Match::ChildOnly,
     {"EdgeFillet"},
     3001216,
     "      On ignore l'aggregation des vieux EdgeFillet : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    {"CHECK_AutoDraft_For_QORIZviAggregationRules",
     Match::ChildOnly,
     {"AutoDraft"},
     3001217,
     "      On ignore l'aggregation des AutoDraft : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    {"CHECK_AutoFillet_For_QORIZviAggregationRules",
     Match::ChildOnly,
     {"AutoFillet"},
     3001218,
     "      On ignore l'aggregation des vieux AutoFillet : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    {"CHECK_WFSHybridFeat_For_QORIZviAggregationRules",
     Match::ChildOnly,
     {"WFSTransfo", "WFSLoft", "WFSTweakFace"},
     3001219,
     "      On ignore l'aggregation des WFSTransfo, des WFSLoft et des WFSTweakFace : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    {"CHECK_TWBPattern_For_QORIZviAggregationRules",
     Match::ChildOnly,
     {"QORTWB_RectPattern", "QORTWB_CircPattern"},
     3001220,
     "      On ignore l'aggregation des QORTWB_RectPattern et QORTWB_CircPattern : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    {"CHECK_2DDatum_For_QORIZviAggregationRules",
     Match::ChildOnly,
     {"2DDatum"},
     3001221,
     "      On ignore l'aggregation des 2DDatum : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    // The last three groups share the breadcrumb code of the 2D datums.
    {"CHECK_RwoBnsSweep_For_QORIZviAggregationRules",
     Match::ChildOnly,
     {"RwoBnsSweep"},
     3001221,
     "      On ignore l'aggregation des RwoBnsSweep (Sweep Representation) : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
    {"CHECK_VDQMoFeatures_For_QORIZviAggregationRules",
     Match::ChildOnly,
     {"VDQMoRefPlane", "VDQMoRefAxis", "VDQMoOriginFeature"},
     3001221,
     "      On ignore l'aggregation des VDQMoRefPlane, VDQMoRefAxis et VDQMoOriginFeature : on force le OK [[[ "
     "QORZVServicesForLinearityRules::CheckLinearityRulesExceptions  ]]]"},
};
constexpr int kGroupCount = static_cast<int>(sizeof kGroups / sizeof kGroups[0]);

/// Whether the group's switch enforces the rules again, read once a process.
bool Enforced(int group) {
  static bool read[kGroupCount] = {};
  static bool enforced[kGroupCount] = {};
  if (!read[group]) {
    enforced[group] = QORGetEnv(kGroups[group].switchName) != nullptr;
    read[group] = true;
  }
  return enforced[group];
}

bool IsAKindOfAny(const QORISpecObject_var& object, std::initializer_list<const char*> types) {
  const QORBaseUnknown* implementation = object->GetImpl();
  if (!implementation) implementation = object.Get();
  for (const char* type : types)
    if (implementation->IsAKindOf(type)) return true;
  return false;
}

bool HoldsExternalReferences(const QORISpecObject_var& father) {
  QORZvrAggregationCharacteristics characteristics{father};
  return characteristics.IsExternalReferences() || characteristics.IsIsolatedExternalReferences();
}

bool Matches(const ExceptionGroup& group, const QORISpecObject_var& child, const QORISpecObject_var& father) {
  switch (group.match) {
    case Match::ChildOrFather:
      return IsAKindOfAny(child, group.types) || IsAKindOfAny(father, group.types);
    case Match::ChildOnly:
      return IsAKindOfAny(child, group.types);
    case Match::SketchUnderExternalReferences:
      return HoldsExternalReferences(father) && IsAKindOfAny(child, group.types);
  }
  return false;
}

}  // namespace

HRESULT QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(const QORISpecObject_var& child,
                                                                      const QORISpecObject_var& father) {
  if (!child || !father) return E_FAIL;
  HRESULT result = E_FAIL;
  for (int group = 0; group < kGroupCount; ++group) {
    if (Enforced(group) || !Matches(kGroups[group], child, father)) continue;
    QORSysBftier(kGroups[group].code, kGroups[group].text, 0);
    result = S_OK;
  }
  return result;
}
