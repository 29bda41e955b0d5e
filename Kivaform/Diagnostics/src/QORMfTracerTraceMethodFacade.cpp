// The facade of a trace point that writes enter and leave lines.

#include "Kivaform/Diagnostics/QORMfTracerTraceMethodFacade.h"

#include <memory>

#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/Diagnostics/QORMfTracerFileTable.h"

namespace {
/// From this depth on a leave line says its depth, since the margin wraps round every 32 blanks.
constexpr int kDepthShownFrom = 20;
}  // namespace

// Counts the pass even when the identifier is inactive, then writes an enter line if the mode has
// that bit. The stream's indent is saved in the tracer for Leave, so both calls need the same
// tracer.
QORMfTracer::TraceStat QORMfTracerTraceMethodFacade::Enter(QORMfTracer& tracer) {
  ++count_;
  QORMfTrace& trace = QORMfTrace::trace;
  // Must come before the early return, because Leave restores this depth whether or not the
  // identifier is active.
  tracer.SetDepth(trace.GetIndent());
  if (!IdentifierActive()) return QORMfTracer::None;
  trace.Margin(tracer.GetDepth() + 1);
  if (mode_ & QORMfTracer::EnterLines)
    trace << QORMfTraceManip::enter << name_.c_str() << QORMfTraceManip::blue << " @" << line_ << QORMfTraceManip::endl;
  return static_cast<QORMfTracer::TraceStat>(mode_);
}

void QORMfTracerTraceMethodFacade::Leave(QORMfTracer& tracer) {
  QORMfTrace& trace = QORMfTrace::trace;
  if (IdentifierActive() && (mode_ & QORMfTracer::LeaveLines)) {
    trace << QORMfTraceManip::leave << name_.c_str();
    // Depth 19 adds nothing; depth 20 adds " <20>".
    if (tracer.GetDepth() >= kDepthShownFrom) trace << " <" << tracer.GetDepth() << ">";
    trace << QORMfTraceManip::endl;
  }
  // Outside the test, so that an identifier switched off during the call does not leave the margin
  // indented.
  trace.Margin(tracer.GetDepth());
}

void QORMfTracerTraceMethodFacade::GetStats(int& count, std::uint32_t& time, std::uint32_t& squares) {
  count = count_;
  time = 0;
  squares = 0;
}

// A point never passed is written too, with a count of 0, whereas the profiling facade leaves it
// out.
void QORMfTracerTraceMethodFacade::Dump(QORMfTrace& stream) {
  stream << ModeWord(mode_) << ";" << line_ << ";" << name_.c_str() << ";" << count_ << QORMfTraceManip::endl;
}

QORMfTracerMethodFacadeBase* QORMfTracerTraceMethodFacade::Clone() {
  QORMfTracerMethodFacadeBase* clone =
      QORMfTracerFileTable::Get().Keep(std::make_unique<QORMfTracerTraceMethodFacade>());
  static_cast<QORMfTracerTraceMethodFacade*>(clone)->mode_ = mode_;
  return clone;
}
