#pragma once
// The process-wide trace stream, `QORMfTrace::trace`.

#include <memory>

#include "Kivaform/Diagnostics/QORMfTrace.h"

class QORTrace;

/// The class of `QORMfTrace::trace`. It writes to the host's channel "MFTRACE", or, while a stream is attached
/// (a report file), into that stream. The channel is made on first use, so the stream works from any static
/// initialiser of any file.
class QORMfGlobalTrace : public QORMfTrace {
 public:
  constexpr QORMfGlobalTrace() = default;
  QORMfGlobalTrace(const QORMfGlobalTrace&) = delete;
  QORMfGlobalTrace& operator=(const QORMfGlobalTrace&) = delete;
  ~QORMfGlobalTrace() override;

  /// Switches the channel on and off; `IsActive` reads its flag (0 without a channel).
  void Activate() override;
  void Unactivate() override;
  int IsActive() override;
  /// Attaches a stream that receives everything instead of the channel, with HTML line ends or without.
  void SetOstream(std::ostream* stream, unsigned char html) override;
  void ResetOstream() override;
  /// Changes the HTML mode of an attached stream; without one it does nothing.
  void SetHtml(unsigned char html) override;
  /// False, even while HTML line ends are written.
  bool InHtml() override { return false; }
  /// True while an attached stream takes HTML.
  bool WritesMarkup() override { return redirect_ && html_; }
  /// In HTML mode "<br>" before the line end.
  void Endl() override;
  void WriteText(const char* text) override;

  /// The host channel, made on first use; null once the stream is destroyed.
  QORTrace* Channel();

 private:
  std::ostream* redirect_ = nullptr;
  std::unique_ptr<QORTrace> channel_;
  bool html_ = false;
  bool destroyed_ = false;
};

/// The process-wide trace stream, as dumps and traces write to it: `Out() << "Body" << endl`.
inline QORMfTrace& Out() { return QORMfTrace::trace; }
