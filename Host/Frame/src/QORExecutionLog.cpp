// The execution log, its picks and the inputs commands journal into it.

#include "Host/Frame/QORExecutionLog.h"

namespace {
// Gathers the picked objects and the journaled inputs of an execution. Start replaces the whole
// state, dropping what was gathered before, while Stop only lowers the flag, so both lists stay
// readable until the next Start.
struct LogState {
  bool active = false;
  std::vector<QORBaseUnknown_var> picks;
  std::vector<QORExecutionLog::Input> inputs;
  QORJournalingInputSpecSink sink;
};
LogState& Log() {
  static LogState log;
  return log;
}
}  // namespace

int QORExecutionLog::IsActive() { return Log().active ? 1 : 0; }

void QORExecutionLog::Start() {
  Log() = LogState{};
  Log().active = true;
}

void QORExecutionLog::Stop() { Log().active = false; }

void QORExecutionLog::RecordPick(const QORBaseUnknown_var& object) {
  if (Log().active && object) Log().picks.push_back(object);
}

const std::vector<QORBaseUnknown_var>& QORExecutionLog::Picks() { return Log().picks; }
const std::vector<QORExecutionLog::Input>& QORExecutionLog::Inputs() { return Log().inputs; }
void QORExecutionLog::AppendInput(Input input) { Log().inputs.push_back(std::move(input)); }

int VELOXReference::IsSelectionObject() const {
  // Once the log is stopped the answer is 0, even for an object still among the picks.
  if (!object_ || !QORExecutionLog::IsActive()) return 0;
  for (const QORBaseUnknown_var& picked : QORExecutionLog::Picks())
    if (picked == object_) return 1;
  return 0;
}

// Commands reach the sink only while the log is active; AppendInput itself does not test the flag.
QORJournalingInputSpecSink* QORJournalingInputSpecSink::Get() { return Log().active ? &Log().sink : nullptr; }

HRESULT QORJournalingInputSpecSink::PutInput(const char* name, int index, const QORBaseUnknown_var& value) {
  // A null or empty name or a null value is refused before anything is appended.
  if (!name || !*name || !value) return E_INVALIDARG;
  QORExecutionLog::AppendInput({name, index, value});
  return S_OK;
}
