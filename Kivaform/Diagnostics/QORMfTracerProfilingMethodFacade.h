#pragma once
// The facade of a trace point that times its calls.

#include <array>
#include <cstdint>

#include "Kivaform/Diagnostics/QORMfTracerMethodFacadeBase.h"

/// Counts every entry and times the outermost calls on the processor clock, in milliseconds: the total and
/// the sum of the squares, from which the coverage report gives the mean and the deviation. It writes
/// nothing while tracing.
class QORMfTracerProfilingMethodFacade : public QORMfTracerMethodFacadeBase {
 public:
  /// Always None: a timed passage writes nothing.
  QORMfTracer::TraceStat Enter(QORMfTracer& tracer) override;
  void Leave(QORMfTracer& tracer) override;
  void GetStats(int& count, std::uint32_t& time, std::uint32_t& squares) override;
  /// Nothing for a point never entered.
  void Dump(QORMfTrace& stream) override;
  QORMfTracerMethodFacadeBase* Clone() override;
  /// Adds to the time of the call under way; the report does not show it.
  void AddTime(std::int32_t time) override { callTime_ += time; }

  /// The processor clock in milliseconds, on 32 bits.
  static std::int32_t Now();

 private:
  static constexpr int kBuckets = 32;

  std::int32_t nesting_ = 0;
  /// The start of the outermost call under way; after it, that call's duration.
  std::int32_t start_ = 0;
  std::int32_t callTime_ = 0;
  std::uint32_t totalTime_ = 0;
  /// Wraps around past 2^32.
  std::uint32_t squares_ = 0;
  /// A histogram of call times that nothing fills yet; the symbols files show it.
  std::array<std::uint32_t, kBuckets> buckets_{};
};
