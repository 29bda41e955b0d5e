#pragma once
// The panel on which the frame shows the warnings of an instantiation or a paste. The host shows nothing: it
// records each message displayed, so that a test can look.

#include <vector>

#include "Host/Runtime/QORString.h"

class QORUdfInstantiationError {
 public:
  /// The process's panel.
  static QORUdfInstantiationError& Instance();

  /// Clears the message being composed.
  void Clean();
  /// Sets the message to show, at a level (1 a warning).
  void SetErrorMessage(const QORUnicodeString& message, int level);
  /// Shows the message composed; nothing when it is empty.
  void DisplayError();

  struct Shown {
    QORUnicodeString message;
    int level = 0;
  };
  /// The messages shown so far, oldest first.
  const std::vector<Shown>& GetShown() const { return shown_; }
  void ForgetShown() { shown_.clear(); }

 private:
  QORUnicodeString message_;
  int level_ = 0;
  std::vector<Shown> shown_;
};
