#pragma once
// The modes of the modelling model events: when a part's modifications are sent, and how a child's
// notifications travel to its father.

#include <cstdint>

/// When the model events of a part send the modifications they receive.
enum QORMuiCommitMode : std::int32_t {
  /// At once; nothing is stored.
  SynchronousCommit = 0,
  /// Stored, and sent at the end of the transaction.
  AsynchronousCommit = 1,
  /// Stored; sending is refused.
  DeferredCommit = 2,
  /// Every notification but a deletion is dropped.
  GarbageCommit = 3,
};

/// How a child's notifications reach its father: by a direct call on the father (implicit father) or
/// through a subscription to the child's dispatcher (explicit father).
enum QORMuiDispatchingMode : std::int32_t {
  QORMuiImplicitFather = 0,
  QORMuiExplicitFather = 1,
};

/// How a command works on an object, as the part's model events record it: 0 starts, 1 ends, 2 starts and
/// records the inputs the object absorbs, 3 ends that.
enum QORMuiManageChildMode : std::int32_t {
  QORMuiStartWorking = 0,
  QORMuiEndWorking = 1,
  QORMuiStartWorkingWithInputs = 2,
  QORMuiEndWorkingWithInputs = 3,
};
