#pragma once
// A small hash table that owns its entries: the host's table finds them, and each goes with the table or when
// it is taken out.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Host/Runtime/QORSysSimpleHashTable.h"

/// Holds entries of one type, found through the caller's hash and comparison (0 for equal entries) and listed
/// from 0 in the order they were entered. Every entry it holds is its own: a refused one is freed, one taken
/// out passes to the caller, and the others go with the table.
template <class Entry>
class QORZvrOwnedEntryTable {
 public:
  QORZvrOwnedEntryTable(int initialSize, QORSysSimpleHashTable::Hash hash, QORSysSimpleHashTable::Compare compare)
      : index_(initialSize, hash, compare) {}
  QORZvrOwnedEntryTable(const QORZvrOwnedEntryTable&) = delete;
  QORZvrOwnedEntryTable& operator=(const QORZvrOwnedEntryTable&) = delete;
  ~QORZvrOwnedEntryTable() { RemoveAll(); }

  /// 1 when entered, 0 when an equal entry is held, -1 for no entry; a refused entry is freed.
  int Insert(std::unique_ptr<Entry> entry) {
    Entry* entered = entry.get();
    // Owned before it is indexed, so that the index never holds an entry that nothing owns.
    entries_.push_back(std::move(entry));
    const int inserted = index_.Insert(entered);
    if (inserted != 1) entries_.pop_back();
    return inserted;
  }
  /// The held entry equal to `probe`, or null.
  Entry* Locate(const Entry& probe) const { return static_cast<Entry*>(index_.Locate(Untyped(probe))); }
  /// Takes the held entry equal to `probe` out and hands it over; null when none is held.
  std::unique_ptr<Entry> Remove(const Entry& probe) {
    auto* removed = static_cast<Entry*>(index_.Remove(Untyped(probe)));
    if (!removed) return nullptr;
    const auto owned =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& held) { return held.get() == removed; });
    if (owned == entries_.end()) return nullptr;
    std::unique_ptr<Entry> taken = std::move(*owned);
    entries_.erase(owned);
    return taken;
  }
  /// The entry at `index`, from 0; null outside.
  Entry* Get(int index) const { return static_cast<Entry*>(index_.Get(index)); }
  int Size() const { return index_.Size(); }
  /// Frees every entry. The table is empty before the first one goes, so that what an entry releases finds
  /// none of them.
  void RemoveAll() {
    index_.RemoveAll();
    std::vector<std::unique_ptr<Entry>> leaving;
    leaving.swap(entries_);
  }

 private:
  /// The host's table takes its probes untyped; it only reads them.
  static void* Untyped(const Entry& probe) { return const_cast<Entry*>(&probe); }

  QORSysSimpleHashTable index_;
  /// The entries that the index finds, which it does not own.
  std::vector<std::unique_ptr<Entry>> entries_;
};
