#pragma once
// Command headers of the interactive frame: the named entries of menus and toolbars that start commands.
// A check header also shows a state, on or off, that the user toggles and that commands may read. Headers
// are found by name for as long as whoever made them keeps them.

#include <string>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

class QORCommandHeader;
using QORCommandHeader_var = QORHandle<QORCommandHeader>;

class QORCommandHeader : public QORBaseUnknown {
  QOR_CLASS(QORCommandHeader);

 public:
  /// The header of that name, or null when none lives.
  static QORCommandHeader_var GetHeader(const char* name);
  /// A header under that name, found by name from now on in place of any earlier one.
  static QORCommandHeader_var Create(const char* name, const char* command);

  QORCommandHeader() = default;
  QORCommandHeader(const QORCommandHeader&) = delete;
  QORCommandHeader& operator=(const QORCommandHeader&) = delete;

  const std::string& GetName() const { return name_; }
  /// The name of the command the header starts.
  const std::string& GetCommand() const { return command_; }

 protected:
  static void Declare(QORCommandHeader& header, const char* name, const char* command);

 private:
  std::string name_;
  std::string command_;
};

/// A header whose entry shows its state, off (0) or on (1).
class QORCheckHeader : public QORCommandHeader {
  QOR_CLASS(QORCheckHeader);

 public:
  /// A check header under that name, found by name from now on, in the state given.
  static QORHandle<QORCheckHeader> Create(const char* name, const char* command, int state);

  int GetState() const { return state_; }
  void SetState(int state) { state_ = state ? 1 : 0; }

 private:
  int state_ = 0;
};
using QORCheckHeader_var = QORHandle<QORCheckHeader>;
