#pragma once
// What the list managers' hash tables share: entries keyed by the identity of an object (its `TableKeyOf`:
// what the object extends, so that two adapters of one feature find one entry), hashed and compared by that key.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/QORZvrServices/QORZvrOwnedEntryTable.h"

namespace QORIdentityKeyedEntries {

template <class Entry>
std::uint32_t HashEntry(void* entry) {
  if (!entry) return 0;
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(static_cast<Entry*>(entry)->key) >> 3);
}

template <class Entry>
int CompareEntries(void* left, void* right) {
  return left && right && static_cast<Entry*>(left)->key == static_cast<Entry*>(right)->key ? 0 : 1;
}

/// The entry of the key in the table; null without a table or an entry.
template <class Entry>
Entry* FindEntry(const QORZvrOwnedEntryTable<Entry>* table, QORBaseUnknown* key) {
  if (!table) return nullptr;
  Entry probe;
  probe.key = key;
  return table->Locate(probe);
}

}  // namespace QORIdentityKeyedEntries
