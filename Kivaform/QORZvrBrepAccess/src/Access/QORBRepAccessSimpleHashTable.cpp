// A table of accesses keyed by serial number: inserting, finding, listing and comparing its entries.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessSimpleHashTable.h"

#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"

// The table works on raw Entry pointers through these two callbacks, while entries_ owns the
// entries. Both must therefore change together.
QORBRepAccessSimpleHashTable::QORBRepAccessSimpleHashTable()
    : table_(std::make_unique<QORSysSimpleHashTable>(5, &HashOf, &Compare)) {}

// Both indexes let go of the entries before they go, so an access that asks the table while it is released
// finds nothing.
QORBRepAccessSimpleHashTable::~QORBRepAccessSimpleHashTable() {
  // The raw pointers go before the entries they point to. The swapped map is destroyed at the end
  // of the body, when entries_ is already empty.
  table_->RemoveAll();
  std::unordered_map<std::int32_t, std::unique_ptr<Entry>> leaving;
  leaving.swap(entries_);
}

// Key 7 hashes to 7. A null entry gives 0, which no stored entry has, since Insert refuses keys
// below 1.
std::uint32_t QORBRepAccessSimpleHashTable::HashOf(void* entry) {
  return entry ? static_cast<std::uint32_t>(static_cast<Entry*>(entry)->key) : 0;
}

// Returns 0 for equal and 1 otherwise. Null is equal to nothing, not even to another null.
int QORBRepAccessSimpleHashTable::Compare(void* left, void* right) {
  const auto* a = static_cast<Entry*>(left);
  const auto* b = static_cast<Entry*>(right);
  const bool equal = a && b && a->key == b->key && a->access.Get() == b->access.Get();
  return equal ? 0 : 1;
}

std::int32_t QORBRepAccessSimpleHashTable::SerialNumberOf(QORIBRepAccess* access) {
  const auto priv = As<QORIBRepAccessPriv>(access);
  return priv ? priv->GetSerialNumber() : 0;
}

// Returns -1 for a null access or a serial number below 1, and 0 when the key is taken, even by
// another access: a second access numbered 12 leaves the first in place.
int QORBRepAccessSimpleHashTable::Insert(QORIBRepAccess* access) {
  if (!table_ || !access) return -1;
  const std::int32_t key = SerialNumberOf(access);
  if (key <= 0) return -1;
  if (KeyLocate(key)) return 0;
  auto entry = std::make_unique<Entry>(Entry{key, QORIBRepAccess_var(access)});
  // Moving the unique_ptr does not move the Entry, so the table's pointer stays valid. If the
  // table refuses it, the entry is destroyed on return.
  const int inserted = table_->Insert(entry.get());
  if (inserted >= 1) entries_.emplace(key, std::move(entry));
  return inserted;
}

int QORBRepAccessSimpleHashTable::Remove(QORIBRepAccess* access) {
  if (!table_ || !access) return -1;
  const std::int32_t key = SerialNumberOf(access);
  if (key <= 0) return -1;
  // The stored entry itself is handed to the table, so that Compare matches both key and access.
  // An unknown key returns 0.
  Entry* stored = Find(key);
  if (!stored) return 0;
  auto* removed = static_cast<Entry*>(table_->Remove(stored));
  if (!removed) return -1;
  // The entry leaves the table before its access is released.
  const auto owned = entries_.find(key);
  const std::unique_ptr<Entry> leaving = std::move(owned->second);
  entries_.erase(owned);
  return 1;
}

QORIBRepAccess* QORBRepAccessSimpleHashTable::Get(int index) const {
  if (!table_) return nullptr;
  const auto* entry = static_cast<Entry*>(table_->Get(index));
  return entry ? entry->access.Get() : nullptr;
}

QORBRepAccessSimpleHashTable::Entry* QORBRepAccessSimpleHashTable::Find(std::int32_t serialNumber) const {
  const auto found = entries_.find(serialNumber);
  return found == entries_.end() ? nullptr : found->second.get();
}

QORIBRepAccess* QORBRepAccessSimpleHashTable::KeyLocate(std::int32_t serialNumber) const {
  const Entry* entry = Find(serialNumber);
  return entry ? entry->access.Get() : nullptr;
}

// Appends without clearing and returns the size of the whole list: 3 entries added to a list of 2
// give 5.
int QORBRepAccessSimpleHashTable::GetListOfElementsInHashTable(QORList<QORIBRepAccess*>& accesses) const {
  for (int index = 0; index < Size(); ++index) accesses.Append(Get(index));
  return accesses.Size();
}

int QORBRepAccessSimpleHashTable::Size() const { return table_ ? table_->Size() : 0; }
