#pragma once
// The behaviour levels of the host: named integer switches, one table of defaults, read at each use.
//
// The defaults put the current behaviour of every caller on: the new aggregation rules, rule level 2, trees
// that follow model events, hybrid bodies and bodies in bodies. A test changes a level for its own scope:
//
//   QORScopedLevel noHybrid("IRD_HYBRIDBODY", 0);

#include <cstdint>
#include <string>

class QORLevels {
 public:
  /// The level's value: what was set, else its default; 0 for a name the table does not hold.
  static int Get(const char* name);
  /// The value of the table of defaults.
  static int Default(const char* name);
  /// 1 when the table holds the name.
  static int IsKnown(const char* name);
  /// Sets a level; a name unknown to the table is refused (answers 0, else 1).
  static int Set(const char* name, int value);
  /// Back to the default.
  static void Reset(const char* name);
  /// A count that grows with every change of a value, so that what was computed from levels can tell that it
  /// may be out of date.
  static std::uint64_t Generation();
};

/// Sets a level for as long as it lives, then puts the former value back.
class QORScopedLevel {
 public:
  QORScopedLevel(const char* name, int value);
  ~QORScopedLevel();
  QORScopedLevel(const QORScopedLevel&) = delete;
  QORScopedLevel& operator=(const QORScopedLevel&) = delete;

 private:
  std::string name_;
  bool wasSet_ = false;
  int former_ = 0;
};
