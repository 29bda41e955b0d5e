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
  bool Holds(const std::string& piece) const { return text_.find(piece) != std::string::npos; }
  /// How many times the piece stands in the text, overlapping ones included.
  std::size_t Count(const std::string& piece) const {
    std::size_t count = 0;
    for (auto at = text_.find(piece); at != std::string::npos; at = text_.find(piece, at + 1)) ++count;
    return count;
  }

 private:
  QORMfTrace* previous_;
  std::string text_;
};

}  // namespace QORTestSupport
