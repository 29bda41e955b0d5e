// A list of replace objects held by handles: its making from a reserved size or an array of objects, and the
// comparison of two lists entry by entry.

#include "Kivaform/QORZvrReplace/QORListPtrQORMcoReplaceObject.h"

#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"

QORListPtrQORMcoReplaceObject::QORListPtrQORMcoReplaceObject(int initialSize) {
  if (initialSize > 0) Vector().reserve(static_cast<std::size_t>(initialSize));
}

QORListPtrQORMcoReplaceObject::QORListPtrQORMcoReplaceObject(QORMcoReplaceObject* const* objects, int count) {
  if (!objects) return;
  for (int index = 0; index < count; ++index) Append(QORHandle<QORMcoReplaceObject>(objects[index]));
}

int QORListPtrQORMcoReplaceObject::Compare(const QORListPtrQORMcoReplaceObject& first,
                                           const QORListPtrQORMcoReplaceObject& second, ElementCompare compare) {
  const int common = first.Size() < second.Size() ? first.Size() : second.Size();
  for (int position = 1; position <= common; ++position)
    if (const int order = compare(first[position].Get(), second[position].Get())) return order;
  return first.Size() == second.Size() ? 0 : (first.Size() < second.Size() ? -1 : 1);
}
