// What the facades of trace points share: naming, modes, filters and the replacement on a change of mode.

#include "Kivaform/Diagnostics/QORMfTracerMethodFacadeBase.h"

#include <cstring>
#include <memory>

#include "Kivaform/Diagnostics/QORMfTracerFileTable.h"
#include "Kivaform/Diagnostics/QORMfTracerProfilingMethodFacade.h"
#include "Kivaform/Diagnostics/QORMfTracerTraceMethodFacade.h"

namespace {
/// The state of the trace identifier of a facade that has none: never active.
constexpr std::int32_t kNeverActive = 0;

std::unique_ptr<QORMfTracerMethodFacadeBase> MakeFacadeForMode(std::int32_t mode) {
  if (mode == QORMfTracer::Profiling) return std::make_unique<QORMfTracerProfilingMethodFacade>();
  return std::make_unique<QORMfTracerTraceMethodFacade>();
}
}  // namespace

QORMfTracerMethodFacadeBase::QORMfTracerMethodFacadeBase() : identifier_(&kNeverActive) {}

void QORMfTracerMethodFacadeBase::Init(const char* name, int line) {
  name_ = QORString(name);
  line_ = line;
}

void QORMfTracerMethodFacadeBase::SetMode(std::int32_t mode) {
  if (mode != mode_ && context_) {
    QORMfTracerMethodFacadeBase* next = QORMfTracerFileTable::Get().Keep(MakeFacadeForMode(mode));
    next->Init(name_.c_str(), line_);
    next->mode_ = mode;
    // The new facade answers to the same trace identifier, or enabling a point would silence it.
    next->identifier_ = identifier_;
    context_->facade = next;
    next->SetContext(context_);
  }
  mode_ = mode;
}

void QORMfTracerMethodFacadeBase::Filter(const char* text) {
  if (!text || !*text || std::strcmp(text, "0") == 0 || std::strcmp(text, "1") == 0) {
    mode_ = QORMfTracer::None;
    return;
  }
  mode_ = name_.Search(text) >= 0 ? QORMfTracer::EnterAndLeaveLines : QORMfTracer::None;
}

QORMfTracerMethodFacadeBase* QORMfTracerMethodFacadeBase::GetCurrent() {
  if (context_ && context_->facade) return static_cast<QORMfTracerMethodFacadeBase*>(context_->facade);
  return this;
}

const char* QORMfTracerMethodFacadeBase::ModeWord(std::int32_t mode) {
  switch (mode) {
    case QORMfTracer::EnterLines:
      return "enter";
    case QORMfTracer::LeaveLines:
      return "leave";
    case QORMfTracer::EnterAndLeaveLines:
      return "enable";
    default:
      return "-";
  }
}
