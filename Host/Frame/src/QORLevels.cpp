// Behaviour levels: the table of defaults and the values set over them.

#include "Host/Frame/QORLevels.h"

#include <cstdint>
#include <map>
#include <string_view>

#include "Host/Frame/QORLevelTable.h"

namespace {

const std::map<std::string, int, std::less<>>& Defaults() {
#define QOR_LEVEL_ENTRY(name, value) {#name, value},
  static const std::map<std::string, int, std::less<>> defaults{QOR_UI_LEVELS(QOR_LEVEL_ENTRY) QOR_MODELER_LEVELS(
      QOR_LEVEL_ENTRY) QOR_BREP_INTERNAL_LEVELS(QOR_LEVEL_ENTRY) QOR_RESOLVE_LEVELS(QOR_LEVEL_ENTRY)};
#undef QOR_LEVEL_ENTRY
  return defaults;
}

std::map<std::string, int, std::less<>>& Values() {
  static std::map<std::string, int, std::less<>> values;
  return values;
}

std::uint64_t& ChangeCount() {
  static std::uint64_t generation = 0;
  return generation;
}

}  // namespace

// A value set over the default wins even when it is 0. Otherwise the default answers, and a null
// or unknown name gives 0, so only IsKnown tells an unknown name from a level whose default is 0.
int QORLevels::Get(const char* name) {
  if (!name) return 0;
  if (auto set = Values().find(std::string_view(name)); set != Values().end()) return set->second;
  return Default(name);
}

int QORLevels::Default(const char* name) {
  if (!name) return 0;
  auto found = Defaults().find(std::string_view(name));
  return found == Defaults().end() ? 0 : found->second;
}

int QORLevels::IsKnown(const char* name) { return name && Defaults().count(std::string_view(name)) ? 1 : 0; }

// Refusing names without a default keeps every key of Values known. Each accepted call advances
// the generation, even when the value is the one already held.
int QORLevels::Set(const char* name, int value) {
  if (!IsKnown(name)) return 0;
  Values()[name] = value;
  ++ChangeCount();
  return 1;
}

// The generation moves only when a set value was really removed.
void QORLevels::Reset(const char* name) {
  if (auto found = Values().find(std::string_view(name ? name : "")); found != Values().end()) {
    Values().erase(found);
    ++ChangeCount();
  }
}

std::uint64_t QORLevels::Generation() { return ChangeCount(); }

QORScopedLevel::QORScopedLevel(const char* name, int value) : name_(name ? name : "") {
  auto found = Values().find(name_);
  // Taken before Set overwrites it. The flag is needed because a former_ of 0 may also be a value
  // that was set.
  wasSet_ = found != Values().end();
  former_ = wasSet_ ? found->second : 0;
  QORLevels::Set(name_.c_str(), value);
}

// With a default of 1 and no set value, a scope at 5 ends with Reset, and Get gives 1 again.
QORScopedLevel::~QORScopedLevel() {
  if (wasSet_)
    QORLevels::Set(name_.c_str(), former_);
  else
    QORLevels::Reset(name_.c_str());
}
