// Software configurations: registered modifications, their levels, forcing a level, and the configuration's stream and
// dump.

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORMetaClass.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Kernel/QORKernelError.h"

// Keeps a configuration as a list of modification numbers with their levels, beside a process-wide
// table of the current level of each known modification. A new configuration is filled from that
// table, less the numbers its owner must add, while one made from octets holds just what they
// name. Stream writes the layout that LevelsOf reads, so the two must change together. IsSupported
// judges the held levels against the table as it stands at the call. The free functions at the end
// work on the single entry under QORRZLModificationId.
QOR_REGISTER(QORSoftwareConfiguration);

namespace {

// Stream layout: "SC", a format octet, the count (2 octets), then per modification its number (4 octets)
// and its level (2 octets); integers little-endian.
constexpr std::uint8_t kMagic0 = 'S', kMagic1 = 'C', kFormat = 1;

// Built on the first call, so a registration made during static initialisation finds it ready,
// with its first entry in place.
std::map<std::int32_t, int>& Known() {
  static std::map<std::int32_t, int> known{{QORRZLModificationId, QORRZLCurrentLevel}};
  return known;
}

/// The known modifications that a new configuration does not hold.
std::set<std::int32_t>& AddedByOwner() {
  static std::set<std::int32_t> owned;
  return owned;
}

[[noreturn]] void Damaged() { QORThrowKernelError(__FILE__, __LINE__, "ConfigurationDamaged"); }

/// The modifications and levels of a stream, in its order; a stream of another mark or format, one that ends
/// before its count of modifications, or one with octets after them, is damaged.
std::vector<std::pair<std::int32_t, int>> LevelsOf(const std::uint8_t* bytes, std::size_t length) {
  std::vector<std::pair<std::int32_t, int>> levels;
  try {
    QORStreamReader reader(bytes, length);
    if (reader.ReadU8() != kMagic0 || reader.ReadU8() != kMagic1 || reader.ReadU8() != kFormat) Damaged();
    const std::uint16_t count = reader.ReadU16();
    for (std::uint16_t index = 0; index < count; ++index) {
      const std::int32_t modification = reader.ReadI32();
      // The cast through 16 signed bits keeps the sign: level -1 is written as 65535 and comes
      // back as -1.
      levels.emplace_back(modification, static_cast<std::int16_t>(reader.ReadU16()));
    }
    if (!reader.AtEnd()) Damaged();
  } catch (const QORThrown& thrown) {
    // Just the reader's own errors, such as a stream that ends early, become ConfigurationDamaged;
    // other errors caught here pass on as they are.
    if (!thrown->IsAKindOf("QORStreamError")) thrown.Rethrow();
    thrown.Flush();
    Damaged();
  }
  return levels;
}

}  // namespace

QORSoftwareConfiguration::QORSoftwareConfiguration() {
  for (const auto& [modification, level] : Known())
    if (!AddedByOwner().contains(modification)) levels_.emplace_back(modification, level);
}

// Null or empty input gives a configuration without modifications, not the defaults of a new one.
// Since entries go through ForceModification, a repeated number keeps its first place and takes
// its last level: (5,1), (7,2), (5,3) becomes (5,3), (7,2).
QORSoftwareConfiguration::QORSoftwareConfiguration(const std::uint8_t* bytes, long length, int) {
  if (!bytes || length <= 0) return;
  for (const auto& [modification, level] : LevelsOf(bytes, static_cast<std::size_t>(length)))
    ForceModification(modification, level);
}

std::vector<std::uint8_t> QORSoftwareConfiguration::Stream(int) const {
  // An empty configuration gives no octets rather than a header with count 0, and the constructor
  // turns length 0 back into an empty one.
  if (levels_.empty()) return {};
  QORStreamWriter out;
  for (const std::uint8_t octet : {kMagic0, kMagic1, kFormat}) out.WriteU8(octet);
  out.WriteU16(static_cast<std::uint16_t>(levels_.size()));
  for (const auto& [modification, level] : levels_) {
    out.WriteU32(static_cast<std::uint32_t>(modification));
    out.WriteU16(static_cast<std::uint16_t>(level));
  }
  return out.Take();
}

// A modification registered at level 3 passes with levels 0 to 3 and fails with 4 or -1. An
// unknown number fails too, and an empty configuration passes.
int QORSoftwareConfiguration::IsSupported() const {
  for (const auto& [modification, level] : levels_) {
    auto known = Known().find(modification);
    if (known == Known().end() || level > known->second || level < 0) return 0;
  }
  return 1;
}

int QORSoftwareConfiguration::GetLevel(std::int32_t modification) const {
  for (const auto& [held, level] : levels_)
    if (held == modification) return level;
  return -1;
}

int QORSoftwareConfiguration::AddModification(std::int32_t modification, int level) {
  // A level already held, 0 included, stays as it is; ForceModification is the call that
  // overwrites.
  if (GetLevel(modification) >= 0) return 0;
  levels_.emplace_back(modification, level);
  return 1;
}

void QORSoftwareConfiguration::ForceModification(std::int32_t modification, int level) {
  for (auto& [held, recorded] : levels_)
    if (held == modification) {
      recorded = level;
      return;
    }
  levels_.emplace_back(modification, level);
}

void QORSoftwareConfiguration::Dump(std::ostream& out) const {
  out << "Software configuration (" << levels_.size() << " modifications)\n";
  for (const auto& [modification, level] : levels_)
    out << "  modification " << modification << " level " << level << "\n";
}

void QORSoftwareConfiguration::RegisterModification(std::int32_t modification, int currentLevel,
                                                    int inNewConfigurations) {
  // Registering a number again replaces its level, and the last call decides whether new
  // configurations hold it.
  Known()[modification] = currentLevel;
  if (inNewConfigurations)
    AddedByOwner().erase(modification);
  else
    AddedByOwner().insert(modification);
}

int QORSoftwareConfiguration::GetCurrentLevel(std::int32_t modification) {
  // Looks up with find, since indexing the map would register the number asked for.
  auto known = Known().find(modification);
  return known == Known().end() ? -1 : known->second;
}

QORSoftwareConfiguration_var GetRZLSoftwareConfiguration(int level) {
  // These arguments pick the constructor from octets, which returns at once, so the result holds
  // the one entry forced below and no other registered modification.
  auto configuration = QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
  configuration->ForceModification(QORRZLModificationId, level);
  return configuration;
}

int GetTNQRZLLevel() { return QORRZLCurrentLevel; }

short GetRZLLevel(const QORSoftwareConfiguration* configuration, const char*) {
  // A null configuration, a missing entry and a negative level all come out as 0.
  const int level = configuration ? configuration->GetLevel(QORRZLModificationId) : -1;
  return static_cast<short>(level > 0 ? level : 0);
}

void ForceRZLLevelInSoftwareConfiguration(QORSoftwareConfiguration* configuration, int level) {
  if (configuration) configuration->ForceModification(QORRZLModificationId, level);
}
