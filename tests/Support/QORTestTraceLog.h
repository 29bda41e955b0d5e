#pragma once
// What the modeler's trace stream writes while a log lives.

#include <string>

#include "Kivaform/Diagnostics/QORMfTrace.h"

namespace QORTestSupport {

/// Keeps what the trace stream echoes from its making to its end.
class TraceLog : public QORMfTrace {
 public:
  TraceLog() : previous_(s_tee) { s_tee = this; }
  ~TraceLog() override { s_tee = previous_; }
  void WriteText(const char* text) override { text_ += text; }
  const std::string& Text() const { return text_; }

 private:
  QORMfTrace* previous_;
  std::string text_;
};

}  // namespace QORTestSupport
