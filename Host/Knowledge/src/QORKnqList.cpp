// Knowledge lists.

#include "Host/Knowledge/QORIList.h"

#include "Host/Knowledge/QORIKnqParm.h"

// Keeps objects at positions counted from 1 and finds the list that a parameter holds.
QOR_REGISTER(QORKnqList).Answers<QORIList>();

QORBaseUnknown_var QORKnqList::GetItem(int position) {
  return position >= 1 && position <= items_.Size() ? items_[position] : QORBaseUnknown_var();
}

// Writing past the end fills the gap with empty items: setting position 4 of a two-item list
// appends items 3 and 4, then fills the fourth.
void QORKnqList::SetItem(int position, const QORBaseUnknown_var& object) {
  if (position < 1) return;
  while (items_.Size() < position) items_.Append(QORBaseUnknown_var());
  items_[position] = object;
}

QORIList_var QORKnq_GetList(QORBaseUnknown* parameter) {
  const auto held = As<QORIKnqParm>(parameter);
  return held ? As<QORIList>(held->Value().AsObject()) : QORIList_var();
}
