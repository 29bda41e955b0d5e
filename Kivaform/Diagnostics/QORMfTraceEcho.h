#pragma once
// The echo of a trace file.

#include "Kivaform/Diagnostics/QORMfTrace.h"

class QORMfTraceFile;

/// The process-wide echo of the trace streams: made by a trace file, it hands every text to that file.
/// Making one registers it as `QORMfTrace::s_tee`; destroying one leaves no echo.
class QORMfTraceEcho : public QORMfTrace {
 public:
  explicit QORMfTraceEcho(QORMfTraceFile* owner);
  QORMfTraceEcho(const QORMfTraceEcho&) = delete;
  QORMfTraceEcho& operator=(const QORMfTraceEcho&) = delete;
  ~QORMfTraceEcho() override;

  void WriteText(const char* text) override;
  bool InHtml() override { return html_; }
  /// "<br><br>" before the line end in HTML mode.
  void Endl() override;
  void SetHtmlMode(bool html) { html_ = html; }

 private:
  QORMfTraceFile* owner_ = nullptr;
  bool html_ = false;
};
