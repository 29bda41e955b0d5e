#pragma once
// The root of the profiling tracer's facades.

#include <cstdint>

/// What the coverage report and the tools ask of a traced source file or of one of its trace points: a name,
/// a line, an entry count, a trace mode (a `QORMfTracer::TraceStat`), a filter and the time statistics.
class QORMfTracerFacade {
 public:
  QORMfTracerFacade() = default;
  QORMfTracerFacade(const QORMfTracerFacade&) = delete;
  QORMfTracerFacade& operator=(const QORMfTracerFacade&) = delete;
  virtual ~QORMfTracerFacade() = default;

  virtual const char* GetName() = 0;
  virtual int GetLine() = 0;
  virtual int GetCount() = 0;
  virtual void SetMode(std::int32_t mode) = 0;
  virtual std::int32_t GetMode() = 0;
  /// Chooses the trace mode from a filter text.
  virtual void Filter(const char* text) = 0;
  /// The entry count, the total time and the sum of the squared times, in processor-clock milliseconds.
  virtual void GetStats(int& count, std::uint32_t& time, std::uint32_t& squares) = 0;
};
