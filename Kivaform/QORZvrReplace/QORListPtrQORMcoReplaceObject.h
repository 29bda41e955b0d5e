#pragma once
// A list of replace objects, each held by a handle: a replace object's children, or a copy of them handed to
// a caller, who gives nothing back by hand.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORMcoReplaceObject;

class QORListPtrQORMcoReplaceObject : public QORList<QORHandle<QORMcoReplaceObject>> {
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
