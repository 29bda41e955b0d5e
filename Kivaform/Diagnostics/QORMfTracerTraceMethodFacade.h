#pragma once
// The facade of a trace point that writes enter and leave lines.

#include "Kivaform/Diagnostics/QORMfTracerMethodFacadeBase.h"

/// Counts the entries and, while its trace identifier is active, writes an enter line (mode bit 1) and a
/// leave line (mode bit 2) on the trace stream, one margin step deeper than the stream was at entry.
class QORMfTracerTraceMethodFacade : public QORMfTracerMethodFacadeBase {
 public:
  QORMfTracer::TraceStat Enter(QORMfTracer& tracer) override;
  void Leave(QORMfTracer& tracer) override;
  /// The count, and no time.
  void GetStats(int& count, std::uint32_t& time, std::uint32_t& squares) override;
  void Dump(QORMfTrace& stream) override;
  QORMfTracerMethodFacadeBase* Clone() override;
};
