#pragma once
// A list of replace objects that holds pointers only and takes no reference by itself: the replace object
// that owns such a list manages the references of its entries.

#include "Host/Runtime/QORList.h"

class QORMcoReplaceObject;

class QORListPtrQORMcoReplaceObject : public QORList<QORMcoReplaceObject*> {
 public:
  using ElementCompare = int (*)(QORMcoReplaceObject* first, QORMcoReplaceObject* second);

  QORListPtrQORMcoReplaceObject() = default;
  /// Room for `initialSize` entries; the list starts empty.
  explicit QORListPtrQORMcoReplaceObject(int initialSize);
  QORListPtrQORMcoReplaceObject(QORMcoReplaceObject* const* objects, int count);

  /// The first non-zero comparison of entries at the same position; when one list is the start of the other,
  /// the shorter comes first (negative), and equal lists give 0.
  static int Compare(const QORListPtrQORMcoReplaceObject& first, const QORListPtrQORMcoReplaceObject& second,
                     ElementCompare compare);
};
