#include "Host/Visualization/QORMfVisuModes.h"

namespace {
std::int32_t& EventsMode() {
  static std::int32_t mode = 0;
  return mode;
}
}  // namespace

std::int32_t QORMfVisuModes::GetVisuEventsMode() { return EventsMode(); }

void QORMfVisuModes::SetVisuEventsMode(std::int32_t mode) { EventsMode() = mode; }
