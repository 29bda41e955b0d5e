// The project flags of the part container: the release labels listed up to the level that a save reaches,
// lower when it targets an older release.

#include "Kivaform/QORZvrPrtCont/QORPartFlag.h"

#include <iterator>

#include "Host/Documents/QORGnVersionManagement.h"

QOR_REGISTER(QORPartFlag).Kind(4).Extends("QORPrtCont", "AppliCont").Answers<QORIProjectFlag>();

namespace {

/// The level a save reaches without an older target.
constexpr int kRunningLevel = 28;
/// At this level and above the list stops after the last label of the first series.
constexpr int kFirstSeriesOnlyLevel = 200;
/// Needed level of the labels that are always listed, and of those that never are.
constexpr int kAlways = 0;
constexpr int kNever = -1;

struct ReleaseLabel {
  const wchar_t* label;
  int level;
};

/// The release labels in list order, with the level a target needs for each to be listed.
constexpr ReleaseLabel kReleaseLabels[] = {
    {L"Part KVL1 WEEK 52 livraison 19 decembre", kAlways},
    {L"Part LumoR2", kAlways},
    {L"Part LumoR3", kAlways},
    {L"Part LumoR4", kAlways},
    {L"Part LumoR5", kAlways},
    {L"Part LumoR6", kAlways},
    {L"Part LumoR7", 7},
    {L"Part LumoR8", 8},
    {L"LumoR8_SP1", 9},
    {L"LumoR8_SP3", 9},
    {L"Part LumoR9", 9},
    {L"Part LumoR10", 10},
    {L"Part LumoR11", 11},
    {L"Part LumoR12", 12},
    {L"Part LumoR13", 13},
    {L"Part LumoR14", 14},
    {L"Part LumoR15", 15},
    {L"Part LumoR16", kNever},
    {L"Part LumoR17", kNever},
    {L"Part LumoR18", 18},
    {L"Part LumoR19", 19},
    {L"Part LumoR20", 20},
    {L"Part LumoR21", kNever},
    {L"Part LumoR22", 22},
    {L"Part LumoR23", 23},
    {L"Part LumoR24", 24},
    {L"Part LumoR25", 25},
    {L"Part LumoR26", 26},
    {L"Part LumoR27", 27},
    {L"Part LumoR28", 28},
};
static_assert(std::size(kReleaseLabels) == 30);

/// Position (from 0) of the last label kept once the level reaches the first-series-only level.
constexpr std::size_t kLastOfFirstSeries = 16;

bool SavingForAnOlderRelease() {
  return QORGnVersionManagement::GetBackwardSaveMode() != QORGnVersionManagement::None &&
         QORGnVersionManagement::Compare(QORGnVersionManagement::GetTargetedVersion(),
                                         QORGnVersionManagement::Current) < 0;
}

}  // namespace

int QORPartFlag::TargetLevel() {
  int level = kRunningLevel;
  if (!SavingForAnOlderRelease()) return level;
  // The release number follows the targeted label's last "R"; a label without one keeps the running level.
  // This host's labels put the product's name, of no fixed length, before the generation and the "R"
  // ("VELOXLumoR24"), so the number is not found a fixed count of characters into the label.
  const int release = QORGnVersionManagement::ReleaseNumber(QORGnVersionManagement::GetTargetedVersion());
  if (release >= 0) level = release;
  return level == 19 ? 18 : level;
}

QORListValQORUnicodeString QORPartFlag::GetProjectFlags() {
  const int level = TargetLevel();
  QORListValQORUnicodeString flags;
  for (std::size_t position = 0; position < std::size(kReleaseLabels); ++position) {
    const ReleaseLabel& entry = kReleaseLabels[position];
    if (entry.level == kAlways || (entry.level != kNever && entry.level <= level))
      flags.Append(QORUnicodeString(entry.label));
    if (level >= kFirstSeriesOnlyLevel && position == kLastOfFirstSeries) break;
  }
  return flags;
}

QORListValQORUnicodeString QORPartFlag::GetAllProjectFlags() {
  QORListValQORUnicodeString flags;
  for (const ReleaseLabel& entry : kReleaseLabels) flags.Append(QORUnicodeString(entry.label));
  return flags;
}
