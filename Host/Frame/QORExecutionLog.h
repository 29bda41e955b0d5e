#pragma once
// The execution log of the interactive frame. While it is active, commands journal into it what they did
// with what the user gave them, so that a session can be read back; a batch process keeps none. The log
// names objects by its own references, which know whether the user picked the object: the frame records
// every pick into the active log.

#include <string>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"

class QORExecutionLog {
 public:
  /// One input journaled by a command: its name, its index among the inputs and what it was.
  struct Input {
    std::string name;
    int index;
    QORBaseUnknown_var value;
  };

  /// 1 while a log is active.
  static int IsActive();
  /// Starts an empty log, active until `Stop`.
  static void Start();
  /// Stops the log; what it holds stays readable until the next start.
  static void Stop();

  /// Records that the user picked the object; nothing while the log is not active.
  static void RecordPick(const QORBaseUnknown_var& object);
  /// The objects picked while the log was active, in order.
  static const std::vector<QORBaseUnknown_var>& Picks();
  /// The inputs journaled while the log was active, in order.
  static const std::vector<Input>& Inputs();

 private:
  friend class QORJournalingInputSpecSink;
  static void AppendInput(Input input);
};

/// The log's reference to an object.
class VELOXReference {
 public:
  explicit VELOXReference(QORBaseUnknown_var object) : object_(std::move(object)) {}

  const QORBaseUnknown_var& GetObject() const { return object_; }
  /// 1 when the object is one the user picked while the log is active: an input to journal as a
  /// selection rather than to find again by what made it.
  int IsSelectionObject() const;

 private:
  QORBaseUnknown_var object_;
};

/// Where a command journals its inputs, each under a name and the current input index; the index counts
/// the inputs offered to the log from 1, journaled or not.
class QORJournalingInputSpecSink {
 public:
  /// The sink of the active log; null while no log is active.
  static QORJournalingInputSpecSink* Get();

  int GetCurrentIndex() const { return index_; }
  /// The next input takes the next index.
  void NextIndex() { ++index_; }
  /// Journals an input; E_INVALIDARG without a name or a value.
  HRESULT PutInput(const char* name, int index, const QORBaseUnknown_var& value);

 private:
  friend class QORExecutionLog;
  int index_ = 1;
};
