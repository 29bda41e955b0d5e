// What the constraint modeler keeps for the process while it cuts a system of constraints into blocks: the
// current block and partition and the pairs of blocks that define it.

#include "Kivaform/QORMfImport/QORMfStaticForPartition.h"

QORIPartition_var QORMfStaticForPartition::_CurrentPartition;
int QORMfStaticForPartition::_sl = 0;
QORIBloc_var QORMfStaticForPartition::_CurrentBlocCpp;
QORListValQORIBloc_var QORMfStaticForPartition::_PartitionDefinition;
QORRawCollint QORMfStaticForPartition::_status;

QORIBloc_var& QORMfStaticForPartition::GetCurrentBlocCpp() { return _CurrentBlocCpp; }

void QORMfStaticForPartition::SetCurrentBlocCpp(QORIBloc_var& bloc) { _CurrentBlocCpp = bloc; }

void QORMfStaticForPartition::Append(const QORIBloc_var& first, const QORIBloc_var& second, int kind) {
  _PartitionDefinition.Append(first);
  _PartitionDefinition.Append(second);
  _status.Append(kind);
}

void QORMfStaticForPartition::SetCB(QORIBloc_var& first, QORIBloc_var& second) { Append(first, second, 1); }

void QORMfStaticForPartition::SetNCB(QORBaseUnknown_var& first, QORIBloc_var& second) {
  Append(As<QORIBloc>(first), second, 0);
}

int QORMfStaticForPartition::IsAPartitionOf(QORIBloc_var bloc, QORBaseUnknown_var& first, int& kind) {
  first = QORBaseUnknown_var();
  kind = 0;
  const int position = _PartitionDefinition.Locate(bloc);
  if (position == 0 || position % 2 != 0) return 0;
  first = QORBaseUnknown_var(_PartitionDefinition[position - 1]);
  kind = _status[position / 2];
  return 1;
}

void QORMfStaticForPartition::Reset() {
  while (!_PartitionDefinition.IsEmpty()) {
    if (const auto partition = As<QORIPartition>(_PartitionDefinition[1])) partition->ClearBlocs();
    // The pairs that follow with the same first member belong to the same partition.
    while (_PartitionDefinition.Size() > 2 && _PartitionDefinition[3] == _PartitionDefinition[1]) {
      _PartitionDefinition.RemovePosition(4);
      _PartitionDefinition.RemovePosition(3);
      _status.RemovePosition(2);
    }
    _PartitionDefinition.RemovePosition(2);
    _PartitionDefinition.RemovePosition(1);
    _status.RemovePosition(1);
  }
  _CurrentBlocCpp = QORIBloc_var();
  _PartitionDefinition.RemoveAll();
  _status.RemoveAll();
}
