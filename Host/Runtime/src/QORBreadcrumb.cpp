// Breadcrumbs and raises, and the recorders that listen to them.

#include "Host/Runtime/QORBreadcrumb.h"

#include <cstring>

namespace {
// Each report is copied into all live recorders, which form a chain from the innermost one
// outwards through outer_. A new recorder puts itself at the head and its destructor takes it out
// again. The query methods read only the recorder's own copies, so clearing one recorder leaves
// the others as they were.
QORBreadcrumbRecorder* innermost = nullptr;
}

void QORSysBftier(int code, const char* text, int flags) {
  for (QORBreadcrumbRecorder* recorder = innermost; recorder; recorder = recorder->outer_)
    recorder->breadcrumbs_.push_back({code, text ? text : "", flags});
}

void QORRecordRaise(int code, const char* tag, int line, const char* file) {
  for (QORBreadcrumbRecorder* recorder = innermost; recorder; recorder = recorder->outer_)
    recorder->raises_.push_back({code, tag ? tag : "", line, file ? file : ""});
}

QORBreadcrumbRecorder::QORBreadcrumbRecorder() : outer_(innermost) { innermost = this; }

QORBreadcrumbRecorder::~QORBreadcrumbRecorder() {
  // Recorders end in the reverse order of their start; one that outlives an inner one unlinks it.
  if (innermost == this) {
    innermost = outer_;
    return;
  }
  // The recorder is not at the head, so the one that points to it must skip it: in a chain C, B,
  // A, ending B makes C point to A.
  for (QORBreadcrumbRecorder* walk = innermost; walk; walk = walk->outer_)
    if (walk->outer_ == this) walk->outer_ = outer_;
}

bool QORBreadcrumbRecorder::Has(int code, const char* text) const {
  // A null text matches on the code alone.
  for (const QORBreadcrumb& breadcrumb : breadcrumbs_)
    if (breadcrumb.code == code && (!text || breadcrumb.text == text)) return true;
  return false;
}

int QORBreadcrumbRecorder::Count(int code) const {
  int count = 0;
  for (const QORBreadcrumb& breadcrumb : breadcrumbs_) count += breadcrumb.code == code ? 1 : 0;
  return count;
}

std::vector<int> QORBreadcrumbRecorder::Codes() const {
  std::vector<int> codes;
  for (const QORBreadcrumb& breadcrumb : breadcrumbs_) codes.push_back(breadcrumb.code);
  return codes;
}

void QORBreadcrumbRecorder::Clear() {
  breadcrumbs_.clear();
  raises_.clear();
}
