#pragma once
// What the variable QORMfTracer asks of the profiling tracer.

#include <cstdint>
#include <string>

class QORMfTracerMethodFacadeBase;

/// The tracer's settings, read once from the variable QORMfTracer when they are first needed:
///
///   not set              count only; trace identifiers start inactive
///   "profiling"          time the calls; the coverage report runs at process exit
///   "enter" or ">"       enter lines;   "leave" or "<"   leave lines
///   "1"                  count only
///   ""                   no trace point gets a facade
///   any other text       a filter: both lines for the points whose name (or, for a text with "/" or "\",
///                        whose file's path) holds the text
class QORMfTracerSettings {
 public:
  static QORMfTracerSettings& Get();

  /// The trace mode given to the points of a new file; 0 means that the filter text chooses.
  std::int32_t Mode() const { return mode_; }
  /// The initial state of new trace identifiers.
  int State() const { return state_; }
  const std::string& FilterText() const { return text_; }
  /// The facade whose clones serve new trace points, or null.
  QORMfTracerMethodFacadeBase* Prototype() const { return prototype_; }

 private:
  QORMfTracerSettings();

  std::int32_t mode_ = 0;
  int state_ = 0;
  std::string text_;
  QORMfTracerMethodFacadeBase* prototype_ = nullptr;
};
