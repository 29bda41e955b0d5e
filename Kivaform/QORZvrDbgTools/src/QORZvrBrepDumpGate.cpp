// The debug gate of the modeler: debug categories from the environment or forced by the program, the light
// or full mode of the dumps, and the switch of the process-wide trace stream.

#include <array>
#include <cstdint>
#include <cstring>

#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORRuntimeLevels.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// Bit masks of the gate levels that a category answers under, below level 5 (which answers everything).
enum GateLevel : unsigned {
  Level1 = 1u << 1,
  Level2 = 1u << 2,
  Level3 = 1u << 3,
  Level4 = 1u << 4,
};

struct Category {
  const char* name;
  unsigned long bit;
  /// The value of QORMfDebug that selects this category alone, or null.
  const char* code;
  /// The levels "1" to "4" of QORMfDebug under which the gate answers for it.
  unsigned levels;
};

constexpr std::array<Category, 29> kCategories{{
    {"Actif", ZVRDebug_Actif, nullptr, 0},
    {"GNLight", ZVRDebug_GNLight, "101", 0},
    {"GNNode", ZVRDebug_GNNode, "102", 0},
    {"GNLocation", ZVRDebug_GNLocation, "103", 0},
    {"FeatCont", ZVRDebug_FeatCont, nullptr, 0},
    {"Error", ZVRDebug_Error, "104", Level1 | Level2 | Level4},
    {"Report", ZVRDebug_Report, "109", 0},
    {"JournalTopo", ZVRDebug_JournalTopo, "110", 0},
    {"Scope", ZVRDebug_Scope, "112", Level4},
    {"Build", ZVRDebug_Build, "111", 0},
    {"Update", ZVRDebug_Update, nullptr, Level2 | Level3 | Level4},
    {"Delete", ZVRDebug_Delete, "113", Level4},
    {"Select", ZVRDebug_Select, "114", 0},
    {"InitSelect", ZVRDebug_InitSelect, "115", 0},
    {"InitSelect2", ZVRDebug_InitSelect2, "116", 0},
    {"InitSelect3", ZVRDebug_InitSelect3, "117", 0},
    {"BRep", ZVRDebug_BRep, "106", 0},
    {"SymbolicLink", ZVRDebug_SymbolicLink, "107", Level4},
    {"ResolutionGN", ZVRDebug_ResolutionGN, "108", 0},
    {"ResolutionGNKO", ZVRDebug_ResolutionGNKO, "105", Level3 | Level4},
    {"Delegation", ZVRDebug_Delegation, "118", 0},
    {"OLE", ZVRDebug_OLE, "120", 0},
    {"Evaluate", ZVRDebug_Evaluate, "121", Level4},
    {"Reroute", ZVRDebug_Reroute, "122", 0},
    {"Config", ZVRDebug_Config, "123", Level4},
    {"Import", ZVRDebug_Import, nullptr, Level4},
    {"DumpGN", ZVRDebug_DumpGN, "124", 0},
    {"Events", ZVRDebug_Events, "125", 0},
    {"DumpNodesProperty", ZVRDebug_DumpNodesProperty, "126", 0},
}};

constexpr unsigned long LevelMask(GateLevel level) {
  unsigned long mask = 0;
  for (const Category& category : kCategories)
    if (category.levels & level) mask |= category.bit;
  return mask;
}

constexpr std::array<unsigned long, 5> kLevelMasks{0, LevelMask(Level1), LevelMask(Level2), LevelMask(Level3),
                                                   LevelMask(Level4)};
static_assert(kLevelMasks[1] == 0x20 && kLevelMasks[2] == 0x420 && kLevelMasks[3] == 0x80400 &&
              kLevelMasks[4] == 0x3490D20);

/// The categories that a forced word can answer for: neither Actif nor the four naming-library ones.
constexpr std::uint32_t kForcedCategories = 0x1FFFFFE0;

/// The order in which ForceDebug and RazDebug look for the first category of their mask.
constexpr unsigned long kForcingOrder[] = {
    ZVRDebug_Report,       ZVRDebug_JournalTopo, ZVRDebug_Scope,        ZVRDebug_Error,
    ZVRDebug_Build,        ZVRDebug_Update,      ZVRDebug_Delete,       ZVRDebug_BRep,
    ZVRDebug_Select,       ZVRDebug_InitSelect,  ZVRDebug_InitSelect2,  ZVRDebug_InitSelect3,
    ZVRDebug_SymbolicLink, ZVRDebug_Delegation,  ZVRDebug_ResolutionGN, ZVRDebug_ResolutionGNKO,
    ZVRDebug_OLE,          ZVRDebug_Evaluate,    ZVRDebug_Reroute,      ZVRDebug_Config,
    ZVRDebug_Import,       ZVRDebug_DumpGN,      ZVRDebug_Events,       ZVRDebug_DumpNodesProperty};

/// The forced words that GetDebug makes of the levels of QORMfDebug.
struct LevelWord {
  const char* level;
  std::uint32_t word;
};
constexpr unsigned long kEveryCategoryToDelegation = (ZVRDebug_Delegation << 1) - 1;
constexpr LevelWord kLevelWords[] = {
    {"1", ZVRDebug_Actif | ZVRDebug_Error},
    {"2", ZVRDebug_Actif | ZVRDebug_Error | ZVRDebug_Update},
    {"3", ZVRDebug_Actif | ZVRDebug_Update | ZVRDebug_ResolutionGNKO},
    {"4",
     ZVRDebug_Actif | ZVRDebug_Error | ZVRDebug_Scope | ZVRDebug_Update | ZVRDebug_Delete | ZVRDebug_ResolutionGNKO},
    {"5", (kEveryCategoryToDelegation & ~ZVRDebug_GNNode) | ZVRDebug_Events},
    {"6", (kEveryCategoryToDelegation & ~ZVRDebug_GNNode) | ZVRDebug_Events | ZVRDebug_DumpGN},
};
static_assert(kLevelWords[3].word == 0x80D21 && kLevelWords[4].word == 0x81FFFFB && kLevelWords[5].word == 0xC1FFFFB);

/// What the gate's reading of QORMfDebug selects, decoded once.
struct GateSelection {
  enum Kind : std::uint8_t { Absent, Nothing, Level, Category, Everything } kind = Absent;
  unsigned long mask = 0;
};

GateSelection DecodeGateValue(const char* value) {
  if (!value) return {};
  for (int level = 1; level <= 4; ++level)
    if (value[0] == '0' + level && value[1] == '\0') return {GateSelection::Level, kLevelMasks[level]};
  if (!std::strcmp(value, "5")) return {GateSelection::Everything, 0};
  for (const ::Category& category : kCategories)
    if (category.code && !std::strcmp(value, category.code)) return {GateSelection::Category, category.bit};
  return {GateSelection::Nothing, 0};
}

// Process-wide state: plain statics, zero at load.
constinit std::uint32_t forcedWord = 0;
constinit bool lightModeForced = false;
/// -1 until QORMfLightDebug is read, then whether it is set.
constinit int lightDebugSet = -1;

const GateSelection& GateValue() {
  static const GateSelection selection = DecodeGateValue(QORGetEnv("QORMfDebug"));
  return selection;
}

/// GetDebug's own reading of QORMfDebug: the forced word of its level, or 0.
std::uint32_t LevelWordOfEnvironment() {
  static const std::uint32_t word = [] {
    const char* value = QORGetEnv("QORMfDebug");
    if (value)
      for (const LevelWord& level : kLevelWords)
        if (!std::strcmp(value, level.level)) return level.word;
    return std::uint32_t{0};
  }();
  return word;
}

bool IsForced() { return forcedWord & ZVRDebug_Actif; }

/// The first category of the mask in the forcing order, or 0.
std::uint32_t FirstForcible(unsigned long mask) {
  for (const unsigned long bit : kForcingOrder)
    if (mask & bit) return static_cast<std::uint32_t>(bit);
  return 0;
}

const char* CategoryName(unsigned long bit) {
  for (const ::Category& category : kCategories)
    if (category.bit == bit) return category.name;
  return "";
}

}  // namespace

int QORZvrBrepDump::Debug(unsigned long categories) {
  const GateSelection& selection = GateValue();
  if (IsForced()) return (forcedWord & categories & kForcedCategories) ? 1 : 0;
  if (selection.kind == GateSelection::Absent) return 0;
  if (categories & ZVRDebug_Actif) return 1;
  switch (selection.kind) {
    case GateSelection::Everything:
      return 1;
    case GateSelection::Level:
    case GateSelection::Category:
      return (categories & selection.mask) ? 1 : 0;
    default:
      return 0;
  }
}

unsigned long QORZvrBrepDump::GetDebug() {
  if (IsForced()) return forcedWord;
  if (const std::uint32_t word = LevelWordOfEnvironment()) forcedWord |= word;
  return forcedWord;
}

void QORZvrBrepDump::ForceDebug(unsigned long categories) { forcedWord |= ZVRDebug_Actif | FirstForcible(categories); }

void QORZvrBrepDump::RazDebug(unsigned long categories) {
  forcedWord |= ZVRDebug_Actif;
  forcedWord &= ~FirstForcible(categories);
}

void QORZvrBrepDump::RazDebug() { forcedWord = ZVRDebug_Actif; }

bool QORZvrBrepDump::LightMode() {
  if (lightModeForced) return true;
  if (lightDebugSet < 0) lightDebugSet = QORGetEnv("QORMfLightDebug") ? 1 : 0;
  return lightDebugSet == 1;
}

bool QORZvrBrepDump::FullMode() { return !LightMode(); }

void QORZvrBrepDump::ForceLightMode() { lightModeForced = true; }

void QORZvrBrepDump::ForceFullMode() {
  if (QORDevelopmentStage(0)) lightModeForced = false;
}

bool QORZvrBrepDump::WithDebugMode() { return QORDevelopmentStage(0) != 0; }

void QORZvrBrepDump::DebugOLE(QORBaseUnknown*, int) {}

int QORZvrBrepDump::DebugOLEActif(const QORBaseUnknown*) { return 0; }

void QORZvrBrepDump::SetDebugOLE(const QORString&, int) {}

int QORZvrBrepDump::GetDebugOLE(QORString&, int&) { return 0; }

void QORZvrBrepDump::DumpDebug() {
  // GNNode is not listed: nothing ever puts it into the forced word.
  static constexpr unsigned long kListingOrder[] = {
      ZVRDebug_Actif,        ZVRDebug_GNLight,    ZVRDebug_GNLocation,   ZVRDebug_FeatCont,
      ZVRDebug_Error,        ZVRDebug_Report,     ZVRDebug_JournalTopo,  ZVRDebug_Scope,
      ZVRDebug_Build,        ZVRDebug_Update,     ZVRDebug_Delete,       ZVRDebug_BRep,
      ZVRDebug_Select,       ZVRDebug_InitSelect, ZVRDebug_InitSelect2,  ZVRDebug_InitSelect3,
      ZVRDebug_SymbolicLink, ZVRDebug_Delegation, ZVRDebug_ResolutionGN, ZVRDebug_ResolutionGNKO,
      ZVRDebug_OLE,          ZVRDebug_Evaluate,   ZVRDebug_Reroute,      ZVRDebug_Config,
      ZVRDebug_Import,       ZVRDebug_DumpGN,     ZVRDebug_Events,       ZVRDebug_DumpNodesProperty};
  QORMfTrace& trace = QORMfTrace::trace;
  trace << "*** Debug ***";
  for (const unsigned long bit : kListingOrder)
    if (forcedWord & bit) trace << "+##" << CategoryName(bit);
  trace << QORMfTraceManip::endl;
}

void QORZvrBrepDump::TraceActivate() { QORMfTrace::trace.Activate(); }

void QORZvrBrepDump::TraceUnactivate() { QORMfTrace::trace.Unactivate(); }

int QORZvrBrepDump::TraceIsActive() { return QORMfTrace::trace.IsActive(); }

void QORZvrBrepDump::ActiveDebugGN(int level) {
  // The naming library keeps its own debug switch; this class stores nothing of it.
  QORReportGNAccess::ActiveDebugGN(level);
}
