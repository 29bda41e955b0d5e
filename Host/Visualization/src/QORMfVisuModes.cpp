// The process-wide visualization modes of the modeler.

#include "Host/Visualization/QORMfVisuModes.h"

namespace {
std::int32_t& EventsMode() {
  static std::int32_t mode = 0;
  return mode;
}
int& NewVisuMode() {
  static int on = 1;
  return on;
}
int& CheckForDuplicates() {
  static int on = 1;
  return on;
}
}  // namespace

std::int32_t QORMfVisuModes::GetVisuEventsMode() { return EventsMode(); }

void QORMfVisuModes::SetVisuEventsMode(std::int32_t mode) { EventsMode() = mode; }

int QORMfVisuModes::IsNewVisuMode() { return NewVisuMode(); }

void QORMfVisuModes::SetNewVisuMode(int on) { NewVisuMode() = on ? 1 : 0; }

int QORMfVisuModes::GetCheckForDuplicates() { return CheckForDuplicates(); }

void QORMfVisuModes::SetCheckForDuplicates(int on) { CheckForDuplicates() = on ? 1 : 0; }
