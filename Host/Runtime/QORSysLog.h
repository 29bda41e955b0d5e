#pragma once
// The host's error log, and its answer to a failed check of an expression. An application would write the
// log to its journal and might stop in a debugger on a failed check; this host writes the log to the
// standard error stream and lets the caller go on, and recorders keep both for tests.

#include <string>
#include <vector>

/// Writes one line of error text to the log.
void QORSysLogError(const char* text);

/// Writes the text to the log as the last word of the process, and ends it abnormally: the caller found its
/// own data inconsistent and must not go on.
[[noreturn]] void QORSysLogAbend(const char* text);

/// Reports that a check of `expression` failed. 0 tells the caller to take its own failure path; the
/// application answers non-zero only when someone chose to go on as if the check had held.
int QORSysCheckFailure(const char* expression);

/// Records the error lines and the failed checks reported while it lives. Recorders nest: each sees all.
class QORSysLogRecorder {
 public:
  QORSysLogRecorder();
  QORSysLogRecorder(const QORSysLogRecorder&) = delete;
  QORSysLogRecorder& operator=(const QORSysLogRecorder&) = delete;
  ~QORSysLogRecorder();

  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& FailedChecks() const { return checks_; }

 private:
  friend void QORSysLogError(const char*);
  friend int QORSysCheckFailure(const char*);
  std::vector<std::string> errors_;
  std::vector<std::string> checks_;
  QORSysLogRecorder* outer_ = nullptr;
};
