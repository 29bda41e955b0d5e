// The unsigned-int table: pairs hashed by key, each owned by the table that finds them.

#include "Kivaform/QORZvrServices/QORUIntIntHTable.h"

#include <new>
#include <utility>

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
    : table_(new (std::nothrow) QORZvrOwnedEntryTable<Entry>(kInitialSize, HashPair, ComparePairs)) {}

QORUIntIntHTable::Entry* QORUIntIntHTable::Find(std::uint32_t key) const {
  if (!table_) return nullptr;
  for (int index = 0; index < table_->Size(); ++index) {
    Entry* entry = table_->Get(index);
    if (entry && entry->key == key) return entry;
  }
  return nullptr;
}

int QORUIntIntHTable::Insert(std::uint32_t key, std::int32_t value) {
  if (!table_) return -1;
  if (Find(key)) return 0;
  std::unique_ptr<Entry> entry(new (std::nothrow) Entry{key, value});
  if (!entry) return -1;
  return table_->Insert(std::move(entry));
}

int QORUIntIntHTable::KeyLocate(std::uint32_t key, std::int32_t& value) const {
  const Entry* entry = Find(key);
  if (!entry) return 0;
  value = entry->value;
  return 1;
}

int QORUIntIntHTable::Remove(std::uint32_t key) {
  const Entry* entry = Find(key);
  if (!entry) return 0;
  const std::unique_ptr<Entry> removed = table_->Remove(*entry);
  return removed ? removed->value : 0;
}

void QORUIntIntHTable::RemoveAll() {
  if (table_) table_->RemoveAll();
}

int QORUIntIntHTable::Size() const { return table_ ? table_->Size() : 0; }

int QORUIntIntHTable::Get(std::uint32_t index) const {
  if (!table_ || index >= static_cast<std::uint32_t>(table_->Size())) return -1;
  const Entry* entry = table_->Get(static_cast<int>(index));
  return entry ? entry->value : -1;
}

int QORUIntIntHTable::operator[](std::uint32_t index) const { return Get(index); }
