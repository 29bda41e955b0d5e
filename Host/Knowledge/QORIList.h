#pragma once
// A knowledge list: the value of a parameter of type "List", which functions fill with objects.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIList : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIList);

 public:
  virtual int Size() = 0;
  /// The object at a position counted from 1; null outside the list.
  virtual QORBaseUnknown_var GetItem(int position) = 0;
  /// Puts the object at the position, growing the list with empty items up to it.
  virtual void SetItem(int position, const QORBaseUnknown_var& object) = 0;
  virtual void Clear() = 0;
};
using QORIList_var = QORHandle<QORIList>;

/// The host's list.
class QORKnqList : public QORIList {
  QOR_CLASS(QORKnqList);

 public:
  int Size() override { return items_.Size(); }
  QORBaseUnknown_var GetItem(int position) override;
  void SetItem(int position, const QORBaseUnknown_var& object) override;
  void Clear() override { items_.RemoveAll(); }

 private:
  QORListValQORBaseUnknown_var items_;
};

/// The list a parameter holds; null when it holds none.
QORIList_var QORKnq_GetList(QORBaseUnknown* parameter);
