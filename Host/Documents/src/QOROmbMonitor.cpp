// The activity counters of the object-modeler base.

#include "Host/Documents/QOROmbMonitor.h"

#include <map>

namespace {
std::map<int, std::int64_t>& Counters() {
  static std::map<int, std::int64_t> counters;
  return counters;
}
}  // namespace

void QOROmbMonitor::Add(int counter, std::int64_t amount) { Counters()[counter] += amount; }

std::int64_t QOROmbMonitor::Get(int counter) {
  const auto found = Counters().find(counter);
  return found == Counters().end() ? 0 : found->second;
}
