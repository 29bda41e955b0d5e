// Live-instance counters by class name.

#include "Host/Runtime/QORLeakTracker.h"

#include <map>
#include <string>

namespace {
std::map<std::string, long, std::less<>>& Counters() {
  static auto* counters = new std::map<std::string, long, std::less<>>;
  return *counters;
}
}  // namespace

void QORLeakTracker::Add(const char* className) { ++Counters()[className ? className : ""]; }
void QORLeakTracker::Remove(const char* className) { --Counters()[className ? className : ""]; }
long QORLeakTracker::LiveCount(const char* className) {
  auto found = Counters().find(std::string_view(className ? className : ""));
  return found == Counters().end() ? 0 : found->second;
}
