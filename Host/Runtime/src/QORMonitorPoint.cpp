// Monitoring points: the process-wide table of named points and the start and stop calls that time them.

#include "Host/Runtime/QORMonitorPoint.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Point {
  std::vector<Clock::time_point> open;
  QORMonitorPointTotal total;
};

struct Points {
  std::mutex mutex;
  std::map<std::string, Point> byName;
};

Points& AllPoints() {
  static Points points;
  return points;
}

}  // namespace

void QORMakeStartPoint(const char* name) {
  if (!name) return;
  Points& points = AllPoints();
  const std::lock_guard lock(points.mutex);
  points.byName[name].open.push_back(Clock::now());
}

void QORMakeStopPoint(const char* name) {
  if (!name) return;
  const Clock::time_point now = Clock::now();
  Points& points = AllPoints();
  const std::lock_guard lock(points.mutex);
  const auto found = points.byName.find(name);
  if (found == points.byName.end() || found->second.open.empty()) return;
  Point& point = found->second;
  point.total.seconds += std::chrono::duration<double>(now - point.open.back()).count();
  ++point.total.count;
  point.open.pop_back();
}

QORMonitorPointTotal QORGetMonitorPoint(const char* name) {
  if (!name) return {};
  Points& points = AllPoints();
  const std::lock_guard lock(points.mutex);
  const auto found = points.byName.find(name);
  return found == points.byName.end() ? QORMonitorPointTotal{} : found->second.total;
}
