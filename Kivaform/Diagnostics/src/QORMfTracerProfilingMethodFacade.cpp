// The facade of a trace point that times its calls.

#include "Kivaform/Diagnostics/QORMfTracerProfilingMethodFacade.h"

#include <ctime>
#include <memory>

#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/Diagnostics/QORMfTracerFileTable.h"

namespace {
// Times the outermost call of a trace point and sums the durations and their squares. Enter and
// Leave must pair, since the nesting counter decides when the clock is read. Nothing is written
// during a call; the figures come out through GetStats and Dump.
constexpr std::uint32_t kBucketUnit = 1000;
}  // namespace

std::int32_t QORMfTracerProfilingMethodFacade::Now() {
  // Widened before the multiplication, which comes before the division to keep fractions of a
  // second: 2500 ticks at 1000000 per second give 2 ms.
  const long long ticks = static_cast<long long>(std::clock());
  return static_cast<std::int32_t>(ticks * 1000 / CLOCKS_PER_SEC);
}

QORMfTracer::TraceStat QORMfTracerProfilingMethodFacade::Enter(QORMfTracer& tracer) {
  // Three nested calls add 3 to the count but give one duration.
  if (nesting_ == 0) {
    start_ = Now();
    callTime_ = 0;
  }
  ++nesting_;
  ++count_;
  return QORMfTracer::None;
}

void QORMfTracerProfilingMethodFacade::Leave(QORMfTracer& tracer) {
  if (--nesting_ != 0) return;
  // From here start_ holds the duration, no longer the start.
  start_ = Now() - start_;
  const auto duration = static_cast<std::uint32_t>(start_);
  squares_ += duration * duration;
  totalTime_ += duration;
}

void QORMfTracerProfilingMethodFacade::GetStats(int& count, std::uint32_t& time, std::uint32_t& squares) {
  count = count_;
  time = totalTime_;
  squares = squares_;
}

void QORMfTracerProfilingMethodFacade::Dump(QORMfTrace& stream) {
  if (count_ == 0) return;
  stream << ModeWord(mode_) << ";" << line_ << ";" << name_.c_str() << ";" << count_ << ";"
         << static_cast<unsigned int>(totalTime_) << ";" << static_cast<unsigned int>(squares_);
  for (const std::uint32_t bucket : buckets_) stream << ";" << static_cast<unsigned int>(bucket / kBucketUnit);
  stream << QORMfTraceManip::endl;
}

QORMfTracerMethodFacadeBase* QORMfTracerProfilingMethodFacade::Clone() {
  QORMfTracerMethodFacadeBase* clone =
      QORMfTracerFileTable::Get().Keep(std::make_unique<QORMfTracerProfilingMethodFacade>());
  // Only the mode is copied; name and line come from a later Init.
  static_cast<QORMfTracerProfilingMethodFacade*>(clone)->mode_ = mode_;
  return clone;
}
