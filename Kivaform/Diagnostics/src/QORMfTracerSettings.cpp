// The settings of the profiling tracer.

#include "Kivaform/Diagnostics/QORMfTracerSettings.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/Diagnostics/QORMfTracer.h"
#include "Kivaform/Diagnostics/QORMfTracerFileTable.h"
#include "Kivaform/Diagnostics/QORMfTracerProfilingMethodFacade.h"
#include "Kivaform/Diagnostics/QORMfTracerTraceMethodFacade.h"

namespace {

enum class FacadeKind { None, Trace, Profiling };

/// What a value of the variable asks for; any value not listed is a filter.
struct SettingRow {
  std::string_view value;
  std::int32_t mode;
  FacadeKind prototype;
  bool keepsText;
  bool reportsAtExit;
};

constexpr SettingRow kSettingRows[] = {
    {"profiling", QORMfTracer::Profiling, FacadeKind::Profiling, true, true},
    {"1", QORMfTracer::None, FacadeKind::Trace, false, false},
    {"enter", QORMfTracer::EnterLines, FacadeKind::Trace, true, false},
    {">", QORMfTracer::EnterLines, FacadeKind::Trace, true, false},
    {"leave", QORMfTracer::LeaveLines, FacadeKind::Trace, true, false},
    {"<", QORMfTracer::LeaveLines, FacadeKind::Trace, true, false},
    {"", QORMfTracer::None, FacadeKind::None, false, false},
};
constexpr SettingRow kFilterRow{{}, QORMfTracer::None, FacadeKind::Trace, true, false};

const SettingRow& RowOf(std::string_view value) {
  for (const SettingRow& row : kSettingRows)
    if (row.value == value) return row;
  return kFilterRow;
}

QORMfTracerMethodFacadeBase* MakePrototype(FacadeKind kind) {
  auto& files = QORMfTracerFileTable::Get();
  switch (kind) {
    case FacadeKind::Trace:
      return files.Keep(std::make_unique<QORMfTracerTraceMethodFacade>());
    case FacadeKind::Profiling:
      return files.Keep(std::make_unique<QORMfTracerProfilingMethodFacade>());
    case FacadeKind::None:
      break;
  }
  return nullptr;
}

void ReportCoverageAtExit() { QORMfTracer::TestCoverage(); }

}  // namespace

QORMfTracerSettings& QORMfTracerSettings::Get() {
  // Never destroyed: trace points of static objects may pass after it would have been.
  static auto* settings = new QORMfTracerSettings;
  return *settings;
}

QORMfTracerSettings::QORMfTracerSettings() {
  const char* value = QORGetEnv("QORMfTracer");
  if (!value) {
    prototype_ = MakePrototype(FacadeKind::Trace);
    return;
  }
  const SettingRow& row = RowOf(value);
  mode_ = row.mode;
  state_ = 1;
  if (row.keepsText) text_ = value;
  prototype_ = MakePrototype(row.prototype);
  if (!row.reportsAtExit) return;
  // The report writes on the trace stream: its channel is made first, so that it outlives the handler.
  QORMfTrace::trace.IsActive();
  std::atexit(ReportCoverageAtExit);
}
