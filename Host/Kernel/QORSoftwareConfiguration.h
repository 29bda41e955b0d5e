#pragma once
// A software configuration: the ordered modification levels with which algorithms run, so that a
// feature built once runs with the same levels in later releases. Counted; streams to bytes and back.
//
// A modification is a number naming one versioned behaviour; its level says which variant runs. The
// kernel's own modification is QORRZLModification; others are added by the libraries that own them.

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

/// The kernel's modification number and the level of the running kernel.
inline constexpr std::int32_t QORRZLModificationId = 1;
inline constexpr std::int32_t QORRZLCurrentLevel = 10;

class QORSoftwareConfiguration : public QORBaseUnknown {
  QOR_CLASS(QORSoftwareConfiguration);

 public:
  /// The running software's configuration: the kernel at its current level and every modification
  /// registered at its current level, but those that their owners add themselves.
  QORSoftwareConfiguration();
  /// Read back from a stream (`mode` 0). An empty stream gives the empty closed configuration, which
  /// carries no level. A damaged stream throws a host error.
  QORSoftwareConfiguration(const std::uint8_t* bytes, long length, int mode);

  /// The stream: at least 2 octets for any configuration, empty for the empty closed one.
  std::vector<std::uint8_t> Stream(int mode = 0) const;
  /// 1 when the running software knows every modification at its level (a configuration from a later
  /// release is not).
  int IsSupported() const;
  int IsEmpty() const { return levels_.empty() ? 1 : 0; }

  int GetModificationNb() const { return static_cast<int>(levels_.size()); }
  /// The level recorded for the modification, -1 when absent.
  int GetLevel(std::int32_t modification) const;
  /// Records the modification at `level` when it is absent; answers 1 when it was added.
  int AddModification(std::int32_t modification, int level);
  /// Records the modification at `level`, replacing what was recorded.
  void ForceModification(std::int32_t modification, int level);
  void Dump(std::ostream& out) const;

  /// Makes a modification known to the running software, with its current level. With `inNewConfigurations`
  /// 0 a new configuration does not hold it: its owner adds it where it applies.
  static void RegisterModification(std::int32_t modification, int currentLevel, int inNewConfigurations = 1);
  static int GetCurrentLevel(std::int32_t modification);

 private:
  std::vector<std::pair<std::int32_t, int>> levels_;
};
using QORSoftwareConfiguration_var = QORHandle<QORSoftwareConfiguration>;

/// The kernel's configuration of an older `level`: its own modification at that level, nothing else.
QORSoftwareConfiguration_var GetRZLSoftwareConfiguration(int level);

/// The kernel level of the running build.
int GetTNQRZLLevel();
/// The kernel level that the configuration records, 0 when it records none or there is none; `caller`
/// names who asks, for the kernel's traces.
short GetRZLLevel(const QORSoftwareConfiguration* configuration, const char* caller);
/// Records the kernel's modification at `level` in the configuration, replacing what was recorded.
void ForceRZLLevelInSoftwareConfiguration(QORSoftwareConfiguration* configuration, int level);

/// One versioned behaviour that a library owns: an identifier, the number under which configurations
/// record it, and the level at which the running software adds it.
class QORSoftwareModification {
 public:
  QORSoftwareModification(const char* identifier, std::int32_t number, int currentLevel)
      : identifier_(identifier), number_(number), currentLevel_(currentLevel) {}
  const char* GetIdentifier() const { return identifier_; }
  std::int32_t GetNumber() const { return number_; }
  int GetCurrentLevel() const { return currentLevel_; }
  void SetCurrentLevel(int level) { currentLevel_ = level; }

 private:
  const char* identifier_;
  std::int32_t number_;
  int currentLevel_;
};
