// The stage the host runs in and its named levels.

#include "Host/Runtime/QORRuntimeLevels.h"

#include <set>
#include <string>

namespace {
int stage = 0;

std::set<std::string>& ActiveLevels() {
  static std::set<std::string> levels;
  return levels;
}
}  // namespace

int QORDevelopmentStage(int) { return stage; }

void QORSetDevelopmentStage(int value) { stage = value; }

int QORIsActiveLevel(const char* name) { return name && ActiveLevels().count(name) ? 1 : 0; }

void QORSetActiveLevel(const char* name, int active) {
  if (!name) return;
  if (active)
    ActiveLevels().insert(name);
  else
    ActiveLevels().erase(name);
}
