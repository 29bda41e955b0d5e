#pragma once
// What the constraint modeler keeps for the whole process while it cuts a system of constraints into blocks:
// the current block, the current partition, and the pairs of blocks that define the partition, each pair
// with its kind. Shared by every caller on the host's thread; nothing is locked.

#include "Host/Modeler/Update/QORIBloc.h"
#include "Host/Modeler/Update/QORIPartition.h"
#include "Host/Runtime/QORList.h"

using QORListValQORIBloc_var = QORList<QORIBloc_var>;

class QORMfStaticForPartition {
 public:
  QORMfStaticForPartition() = delete;

  static QORIBloc_var& GetCurrentBlocCpp();
  static void SetCurrentBlocCpp(QORIBloc_var& bloc);
  /// Appends the pair (first, second) of kind 1.
  static void SetCB(QORIBloc_var& first, QORIBloc_var& second);
  /// Appends the pair (first, second) of kind 0; a first object that is no block is kept as a null block.
  static void SetNCB(QORBaseUnknown_var& first, QORIBloc_var& second);
  /// 1 when the block is first met as the second member of a pair: `first` is then the pair's first member
  /// and `kind` its kind. 0 otherwise, with `first` null and `kind` 0.
  static int IsAPartitionOf(QORIBloc_var bloc, QORBaseUnknown_var& first, int& kind);
  /// Clears the partition of each run of pairs that share their first member, then forgets the current
  /// block and every pair.
  static void Reset();

  static QORIPartition_var _CurrentPartition;
  static int _sl;

 private:
  static void Append(const QORIBloc_var& first, const QORIBloc_var& second, int kind);

  static QORIBloc_var _CurrentBlocCpp;
  /// Pairs one after the other: positions 1 and 2 are the first pair, 3 and 4 the second.
  static QORListValQORIBloc_var _PartitionDefinition;
  /// The kind of each pair: 1 for SetCB, 0 for SetNCB.
  static QORRawCollint _status;
};
