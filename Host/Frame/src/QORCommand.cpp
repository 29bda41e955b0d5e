// Commands and their deferred deletion.

#include "Host/Frame/QORCommand.h"

// Keeps the capture and replay flags and the commands waiting for deletion in one state shared by
// the whole process. Defer stores a handle, so a command lives at least until Flush drops it;
// QORApplication::EndTransaction flushes after sending its event.
QOR_REGISTER(QORCommand);

namespace {
struct CommandState {
  int capture = 0;
  int replay = 0;
  std::vector<QORCommand_var> deferred;
};
CommandState& State() {
  static CommandState state;
  return state;
}
}  // namespace

QORCommand::QORCommand(QORCommand* father, const char* name) : father_(father), name_(name ? name : "") {}

int QORCommand::IsCapture() { return State().capture; }
int QORCommand::IsReplay() { return State().replay; }
void QORCommand::SetCapture(int on) { State().capture = on ? 1 : 0; }
void QORCommand::SetReplay(int on) { State().replay = on ? 1 : 0; }

void QORCommandDeletion::Defer(QORCommand* command) {
  if (command) State().deferred.emplace_back(command);
}

int QORCommandDeletion::PendingCount() { return static_cast<int>(State().deferred.size()); }

int QORCommandDeletion::Flush() {
  // A command may defer another while it goes.
  int count = 0;
  while (!State().deferred.empty()) {
    std::vector<QORCommand_var> going;
    // Empties the shared list before any handle goes, so a command deferred meanwhile lands in it
    // and is taken by the next pass.
    going.swap(State().deferred);
    count += static_cast<int>(going.size());
  }
  return count;
}
