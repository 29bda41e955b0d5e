// The error log and the failed checks, and the recorders that listen to them.

#include "Host/Runtime/QORSysLog.h"

#include <cstdio>
#include <cstdlib>

namespace {
QORSysLogRecorder* innermost = nullptr;
}

void QORSysLogError(const char* text) {
  const char* line = text ? text : "";
  for (QORSysLogRecorder* recorder = innermost; recorder; recorder = recorder->outer_)
    recorder->errors_.emplace_back(line);
  if (!innermost) std::fprintf(stderr, "%s\n", line);
}

void QORSysLogAbend(const char* text) {
  std::fputs(text ? text : "", stderr);
  std::fflush(stderr);
  std::abort();
}

int QORSysCheckFailure(const char* expression) {
  const char* text = expression ? expression : "";
  for (QORSysLogRecorder* recorder = innermost; recorder; recorder = recorder->outer_)
    recorder->checks_.emplace_back(text);
  if (!innermost) std::fprintf(stderr, "Check failed: %s\n", text);
  return 0;
}

QORSysLogRecorder::QORSysLogRecorder() : outer_(innermost) { innermost = this; }

QORSysLogRecorder::~QORSysLogRecorder() {
  if (innermost == this) {
    innermost = outer_;
    return;
  }
  for (QORSysLogRecorder* walk = innermost; walk; walk = walk->outer_)
    if (walk->outer_ == this) walk->outer_ = outer_;
}
