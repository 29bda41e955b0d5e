// The check word and the checks of a part, a container and a feature that the levels switch on.

#include <cstring>

#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/Diagnostics/QORMfFile.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepClean.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

using namespace QORMfTraceManip;

namespace {

constexpr std::uint32_t kLevelBits[] = {QORMfBRepCheck::Naming, QORMfBRepCheck::Coherence, QORMfBRepCheck::Journal,
                                        QORMfBRepCheck::NoThrow};
constexpr std::uint32_t kAnyLevel = QORMfBRepCheck::Naming | QORMfBRepCheck::Coherence | QORMfBRepCheck::Journal;
/// The clean mode that runs every coherence rule, and its report-only action.
constexpr int kAllCoherenceRules = 1000;
constexpr int kReportOnly = 0;
constexpr const char* kContainerBanner = "---  Check Container Feature ---------------------------------------";
constexpr const char* kPartBanner = "---  Check Part ---------------------------------------";

std::uint32_t& Word() {
  static std::uint32_t word = 0;
  return word;
}

/// A variable of one character, read once: its character, 0 when unset, '?' for any other text.
char OneCharacter(const char* value) {
  if (!value) return 0;
  return std::strlen(value) == 1 ? value[0] : '?';
}

const char* LevelVariable() {
  static const char* value = QORGetEnv("QORMfCheck");
  return value;
}

const char* NoThrowVariable() {
  static const char* value = QORGetEnv("QORMfCheck_NoThrowMM");
  return value;
}

/// Whether the environment's level answers the mask.
int EnvironmentAnswers(std::uint32_t mask) {
  const char* value = LevelVariable();
  if (!value) return 0;
  if (mask & QORMfBRepCheck::Forced) return 1;
  switch (OneCharacter(value)) {
    case '1':
      return (mask & QORMfBRepCheck::Naming) ? 1 : 0;
    case '2':
      return (mask & QORMfBRepCheck::Coherence) ? 1 : 0;
    case '3':
      return (mask & QORMfBRepCheck::Journal) ? 1 : 0;
    case '4':
      return (mask & (QORMfBRepCheck::Naming | QORMfBRepCheck::Coherence)) ? 1 : 0;
    case '5':
      return 1;
    default:
      return 0;
  }
}

/// The bits that a level of the environment folds into the word, forced bit included.
std::uint32_t FoldedLevel(char level) {
  switch (level) {
    case '1':
      return 3;
    case '2':
      return 5;
    case '3':
      return 9;
    case '4':
      return 7;
    case '5':
      return 15;
    default:
      return 0;
  }
}

bool IsNamingMode(int mode) { return mode >= 0 && mode <= 13 && ((0x280A >> mode) & 1); }
bool IsCoherenceMode(int mode) { return mode >= 0 && mode <= 13 && ((0x300C >> mode) & 1); }
bool SearchesInvalidScopes(int mode) { return mode >= 0 && mode <= 13 && ((0x2802 >> mode) & 1); }

/// The graph of a part container's B-rep container; null for any other container.
QORBrpGraph* PartBRepGraph(const QORIContainer_var& container) {
  const QORIPrtContainer_var part = As<QORIPrtContainer>(container);
  const QORIContainer_var brep = part ? part->GetBRepContainer() : QORIContainer_var();
  return brep ? QORMfBRepUtils::GetGraph(brep) : nullptr;
}

struct Tally {
  int ko = 0;
  int suspect = 0;
  void Add(QORMfCheckCode code) {
    if (code == MfCheckKO) ++ko;
    if (code == MfCheckSuspect) ++suspect;
  }
};

Tally CheckMembers(const QORListValQORBaseUnknown_var& members, QORBrpGraph* graph, int mode) {
  Tally tally;
  for (int position = 1; position <= members.Size(); ++position) {
    const QORISpecObject_var member = As<QORISpecObject>(members[position]);
    if (member) tally.Add(QORMfBRepCheck::CheckFeature(member, graph, position - 1, mode));
  }
  return tally;
}

void SearchInvalidScopes(QORBrpGraph* graph, const QORIContainer_var& container, int members, Tally& tally) {
  QORListPtrQORBrpScope scopes;
  const int invalid = QORMfGNServices::GetInvalidScopes(graph, As<QORINamingContext>(container), scopes);
  if (invalid <= 0) return;
  QORSysBftier(1710, "QORMfBRepCheck::CheckContainer erreur", 0);
  tally.suspect += invalid;
  QORMfTrace::trace << comWarning << invalid << " Scopes suspects in Graph Associated to Container  / " << members
                    << " features " << endl;
}

}  // namespace

int QORMfBRepCheck::Check(std::uint32_t mask) {
  const std::uint32_t word = Word();
  if (word & Forced) return (word & mask & kAnyLevel) ? 1 : 0;
  return EnvironmentAnswers(mask);
}

std::uint32_t QORMfBRepCheck::GetCheck() {
  std::uint32_t& word = Word();
  if (word & Forced) return word;
  const char* level = LevelVariable();
  if (OneCharacter(NoThrowVariable()) == '1') word |= Forced | NoThrow;
  if (!level) return word;
  word |= FoldedLevel(OneCharacter(level));
  return word;
}

bool QORMfBRepCheck::QORMfCheck_NoThrowMM() {
  if (Word() & NoThrow) return true;
  return NoThrowVariable() != nullptr;
}

void QORMfBRepCheck::ForceCheck(std::uint32_t mask) {
  std::uint32_t& word = Word();
  word |= Forced;
  for (const std::uint32_t bit : kLevelBits)
    if (mask & bit) word |= bit;
}

void QORMfBRepCheck::RazCheck(std::uint32_t mask) {
  std::uint32_t& word = Word();
  word |= Forced;
  for (const std::uint32_t bit : kLevelBits)
    if (mask & bit) {
      word &= ~bit;
      return;
    }
}

void QORMfBRepCheck::RazCheck() { Word() = Forced; }

void QORMfBRepCheck::DebugCheck() {
  QORMfTrace& out = QORMfTrace::trace;
  out << "*** Check ***";
  for (const std::uint32_t bit : {1u, 2u, 4u, 8u, 16u})
    if (Word() & bit) out << "+##Actif";
  out << endl;
}

QORMfCheckCode QORMfBRepCheck::CheckPart(const QORIContainer_var& container, int) {
  QORMfTrace& out = QORMfTrace::trace;
  out << endl << enter << kPartBanner << endl;
  if (!container) return MfCheckOK;
  const QORIPrtContainer_var part = As<QORIPrtContainer>(container);
  if (part && part->GetPart()) out << "not yet implemented";
  out << leave << kPartBanner << endl;
  return MfCheckOK;
}

QORMfCheckCode QORMfBRepCheck::CheckContainer(const QORIContainer_var& container, int mode) {
  QORMfTrace& out = QORMfTrace::trace;
  out << endl << enter << kContainerBanner << endl;
  if (!container) {
    out << comError << " Container : ***NullPointer*** " << endl;
    return MfCheckKO;
  }
  QORBrpGraph* graph = PartBRepGraph(container);
  const QORListValQORBaseUnknown_var members = container->ListMembers(QORISpecObject::InterfaceName());
  Tally tally = CheckMembers(members, graph, mode);
  if (SearchesInvalidScopes(mode)) SearchInvalidScopes(graph, container, members.Size(), tally);
  if (tally.ko > 0) {
    out << comError << tally.ko << " Features KO in Container  / " << members.Size() << " features " << endl;
    if (QORMfFile::GetMfFile(0)) out << endl << endl << endl << endl << endl;
    return MfCheckKO;
  }
  if (tally.suspect > 0) {
    out << comWarning << tally.suspect << " Features suspects in Container  / " << members.Size() << " features "
        << endl;
    return MfCheckSuspect;
  }
  out << comment << " ==>  Container OK  " << endl << leave << kContainerBanner << endl << endl;
  return MfCheckOK;
}

QORMfCheckCode QORMfBRepCheck::CheckFeature(const QORISpecObject_var& feature, QORBrpGraph* graph, int index,
                                            int mode) {
  if (!feature) {
    QORMfTrace::trace << comment << "   feature : ***NullPointer*** " << endl;
    return MfCheckKO;
  }
  bool ko = false, suspect = false;
  const auto take = [&](QORMfCheckCode code) {
    ko |= code == MfCheckKO;
    suspect |= code == MfCheckSuspect;
  };
  if (IsNamingMode(mode)) take(CheckFeatureGN(feature, graph, index, mode));
  if (IsCoherenceMode(mode)) take(CheckFeatureCoherence(feature, index, mode));
  return ko ? MfCheckKO : suspect ? MfCheckSuspect : MfCheckOK;
}

void QORMfBRepCheck::CheckFeature(const QORISpecObject_var& feature, std::uint32_t level) {
  QORMfAssume(static_cast<bool>(feature), "!!feature");
  if (level & Naming) {
    if (CheckFeature(feature, nullptr, 0, 11) == MfCheckKO)
      QORSysBftier(1001, "QORMfBRepCheck::CheckFeature erreur", 0);
  } else if (level & Coherence) {
    if (CheckFeature(feature, nullptr, 0, 12) == MfCheckKO)
      QORSysBftier(1003, "QORMfBRepCheck::CheckFeature erreur", 0);
  }
}

QORMfCheckCode QORMfBRepCheck::CheckFeatureCoherence(const QORISpecObject_var& feature, int index, int) {
  try {
    return QORMfBRepClean::CleanFeature(feature, nullptr, nullptr, index, kAllCoherenceRules, kReportOnly);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    QORMfTrace::trace << comment << comError << "Check TopoGN " << endl << endl;
    thrown.Flush();
    return MfCheckKO;
  }
}
