// The small hash table of untyped entries: insertion, lookup, removal and iteration, with the caller's hash and
// comparison.

#include "Host/Runtime/QORSysSimpleHashTable.h"

QORSysSimpleHashTable::QORSysSimpleHashTable(int initialSize, Hash hash, Compare compare)
    : hash_(hash), compare_(compare) {
  if (initialSize > 0) entries_.reserve(static_cast<std::size_t>(initialSize));
}

int QORSysSimpleHashTable::Position(void* probe) const {
  const auto [first, last] = byHash_.equal_range(hash_(probe));
  for (auto it = first; it != last; ++it)
    if (compare_(entries_[it->second], probe) == 0) return static_cast<int>(it->second);
  return -1;
}

int QORSysSimpleHashTable::Insert(void* entry) {
  if (!entry) return -1;
  if (Position(entry) >= 0) return 0;
  byHash_.emplace(hash_(entry), entries_.size());
  entries_.push_back(entry);
  return 1;
}

void* QORSysSimpleHashTable::Remove(void* probe) {
  if (!probe) return nullptr;
  const int position = Position(probe);
  if (position < 0) return nullptr;
  void* removed = entries_[static_cast<std::size_t>(position)];
  entries_.erase(entries_.begin() + position);
  byHash_.clear();
  for (std::size_t index = 0; index < entries_.size(); ++index) byHash_.emplace(hash_(entries_[index]), index);
  return removed;
}

void* QORSysSimpleHashTable::Locate(void* probe) const {
  if (!probe) return nullptr;
  const int position = Position(probe);
  return position < 0 ? nullptr : entries_[static_cast<std::size_t>(position)];
}

void* QORSysSimpleHashTable::Get(int index) const {
  if (index < 0 || index >= Size()) return nullptr;
  return entries_[static_cast<std::size_t>(index)];
}

void QORSysSimpleHashTable::RemoveAll() {
  entries_.clear();
  byHash_.clear();
}

std::uint32_t QORSimpleHashIt(void* entry) {
  const auto address = reinterpret_cast<std::uintptr_t>(entry);
  return static_cast<std::uint32_t>(address ^ (address >> 32));
}

int QORSimpleHashCompare(void* left, void* right) {
  if (left == right) return 0;
  return left < right ? -1 : 1;
}
