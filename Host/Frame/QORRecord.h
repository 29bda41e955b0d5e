#pragma once
// The record of an interactive session: while the application captures or replays one, it is the main
// record, and it keeps the software record levels that the session was recorded with, so that replaying code
// can behave as the recording software did.

#include <map>
#include <memory>
#include <string>

class QORRecord {
 public:
  /// The record of the session being captured or replayed; null when there is none.
  static QORRecord* GetMain();
  /// Opens the main record of a session (replacing any other); `replay` 1 when the session is replayed.
  static QORRecord& Open(int replay);
  /// Closes the main record.
  static void Close();

  /// 1 while the session is replayed.
  int IsReplay() const { return replay_; }
  /// The level of that name that the session was recorded with; `unrecorded` when it recorded none.
  int GetSoftwareRecordLevel(const char* name, int unrecorded = 0) const;
  void SetSoftwareRecordLevel(const char* name, int level);

 private:
  explicit QORRecord(int replay) : replay_(replay ? 1 : 0) {}
  static std::unique_ptr<QORRecord>& Main();

  int replay_;
  std::map<std::string, int> levels_;
};
