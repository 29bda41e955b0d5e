// The unsigned-int table: pairs hashed by key, held in the host's simple hash table.

#include "Kivaform/QORZvrServices/QORUIntIntHTable.h"

#include <new>

#include "Host/Runtime/QORSysSimpleHashTable.h"

namespace {

constexpr int kInitialSize = 5;

std::uint32_t HashPair(void* entry) { return entry ? static_cast<QORUIntIntHTableEntry*>(entry)->key : 0; }

int ComparePairs(void* left, void* right) {
  if (!left || !right) return 1;
  const auto* a = static_cast<QORUIntIntHTableEntry*>(left);
  const auto* b = static_cast<QORUIntIntHTableEntry*>(right);
  return a->key == b->key && a->value == b->value ? 0 : 1;
}

}  // namespace

QORUIntIntHTable::QORUIntIntHTable()
    : table_(new (std::nothrow) QORSysSimpleHashTable(kInitialSize, HashPair, ComparePairs)) {}

QORUIntIntHTable::~QORUIntIntHTable() {
  RemoveAll();
  delete table_;
}

QORUIntIntHTable::Entry* QORUIntIntHTable::Find(std::uint32_t key) const {
  if (!table_) return nullptr;
  for (int index = 0; index < table_->Size(); ++index) {
    auto* entry = static_cast<Entry*>(table_->Get(index));
    if (entry && entry->key == key) return entry;
  }
  return nullptr;
}

int QORUIntIntHTable::Insert(std::uint32_t key, std::int32_t value) {
  if (!table_) return -1;
  if (Find(key)) return 0;
  auto* entry = new (std::nothrow) Entry{key, value};
  if (!entry) return -1;
  const int result = table_->Insert(entry);
  if (result <= 0) delete entry;
  return result;
}

int QORUIntIntHTable::KeyLocate(std::uint32_t key, std::int32_t& value) const {
  const Entry* entry = Find(key);
  if (!entry) return 0;
  value = entry->value;
  return 1;
}

int QORUIntIntHTable::Remove(std::uint32_t key) {
  Entry* entry = Find(key);
  if (!entry) return 0;
  table_->Remove(entry);
  const int value = entry->value;
  delete entry;
  return value;
}

void QORUIntIntHTable::RemoveAll() {
  if (!table_) return;
  for (int index = 0; index < table_->Size(); ++index) delete static_cast<Entry*>(table_->Get(index));
  table_->RemoveAll();
}

int QORUIntIntHTable::Size() const { return table_ ? table_->Size() : 0; }

int QORUIntIntHTable::Get(std::uint32_t index) const {
  if (!table_ || index >= static_cast<std::uint32_t>(table_->Size())) return -1;
  const auto* entry = static_cast<Entry*>(table_->Get(static_cast<int>(index)));
  return entry ? entry->value : -1;
}

int QORUIntIntHTable::operator[](std::uint32_t index) const { return Get(index); }
