#pragma once
// Commands of the interactive frame: named objects under a father command. Whether the application is
// capturing or replaying a session is a property of all commands. Commands handed to the deferred deletion
// go once the current command is over.

#include <string>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

class QORCommand;
using QORCommand_var = QORHandle<QORCommand>;

class QORCommand : public QORBaseUnknown {
  QOR_CLASS(QORCommand);

 public:
  explicit QORCommand(QORCommand* father = nullptr, const char* name = nullptr);
  QORCommand(const QORCommand&) = delete;
  QORCommand& operator=(const QORCommand&) = delete;

  const char* GetName() const { return name_.c_str(); }
  QORCommand* GetFather() const { return father_; }

  /// 1 while the application records the session.
  static int IsCapture();
  /// 1 while the application replays a recorded session.
  static int IsReplay();
  static void SetCapture(int on);
  static void SetReplay(int on);

 private:
  QORCommand* father_;
  std::string name_;
};

/// Deletes commands once the command that asked is over: each one keeps a reference until `Flush`.
class QORCommandDeletion {
 public:
  static void Defer(QORCommand* command);
  static int PendingCount();
  /// Lets the deferred commands go; returns how many went.
  static int Flush();
};
