#pragma once
// A table from addresses to small values, held in one block.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

/// Maps the addresses of objects to values by open addressing, in one block that doubles as it fills, so
/// that a walk over many objects leaves no block behind in the heap for each one, as a node-based map does.
/// An entry is never taken out; the null address is no key. A value's address holds until the next insert.
template <typename Value>
class QORAddressTable {
 public:
  /// The value of the address, made as `Value()` when the address is new, and whether it was new.
  std::pair<Value*, bool> Insert(const void* address) {
    if (2 * (count_ + 1) > entries_.size()) Grow(entries_.empty() ? kFirstSize : 2 * entries_.size());
    Entry& entry = entries_[SlotOf(address)];
    if (entry.address) return {&entry.value, false};
    entry.address = address;
    ++count_;
    return {&entry.value, true};
  }

  /// The value of the address; null when the table does not hold it.
  Value* Find(const void* address) {
    if (entries_.empty()) return nullptr;
    Entry& entry = entries_[SlotOf(address)];
    return entry.address ? &entry.value : nullptr;
  }

  /// The value of the address; null when the table does not hold it.
  const Value* Find(const void* address) const {
    if (entries_.empty()) return nullptr;
    const Entry& entry = entries_[SlotOf(address)];
    return entry.address ? &entry.value : nullptr;
  }

  /// Makes room for that many addresses in all, so that inserting them grows the table no more.
  void Reserve(std::size_t count) {
    std::size_t size = entries_.empty() ? kFirstSize : entries_.size();
    while (size < 2 * count) size *= 2;
    if (size > entries_.size()) Grow(size);
  }

  std::size_t Size() const { return count_; }
  /// The slots it holds room in, taken or not.
  std::size_t Capacity() const { return entries_.size(); }

  /// Empties the table and keeps its room.
  void Clear() {
    std::fill(entries_.begin(), entries_.end(), Entry());
    count_ = 0;
  }

 private:
  static constexpr std::size_t kFirstSize = 16;

  struct Entry {
    const void* address = nullptr;
    Value value{};
  };

  /// The slot that holds the address, or the empty slot where it would go. The table is never full.
  std::size_t SlotOf(const void* address) const {
    const std::size_t mask = entries_.size() - 1;
    std::size_t slot =
        (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address)) * 0x9E3779B97F4A7C15ull >> 17) & mask;
    while (entries_[slot].address && entries_[slot].address != address) slot = (slot + 1) & mask;
    return slot;
  }

  /// That many slots, a power of two, holding what the old ones held.
  void Grow(std::size_t size) {
    std::vector<Entry> old(size);
    old.swap(entries_);
    for (Entry& entry : old)
      if (entry.address) entries_[SlotOf(entry.address)] = std::move(entry);
  }

  std::vector<Entry> entries_;
  std::size_t count_ = 0;
};
