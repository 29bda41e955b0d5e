#pragma once
// A small hash table from unsigned 32-bit keys to signed 32-bit values.

#include <cstdint>
#include <memory>

#include "Kivaform/QORZvrServices/QORZvrOwnedEntryTable.h"

/// One pair of the table.
struct QORUIntIntHTableEntry {
  std::uint32_t key = 0;
  std::int32_t value = 0;
};

/// Holds one value per key; the table owns its pairs. Positions (`Get`, `operator[]`) follow the host
/// table's storage, so that callers can iterate from 0 to `Size()`.
class QORUIntIntHTable {
 public:
  QORUIntIntHTable();
  QORUIntIntHTable(const QORUIntIntHTable&) = delete;
  QORUIntIntHTable& operator=(const QORUIntIntHTable&) = delete;

  /// 1 when entered, 0 when the key is already there (nothing changes), -1 without table or memory.
  int Insert(std::uint32_t key, std::int32_t value);
  /// 1 and the value when the key is there, 0 otherwise.
  int KeyLocate(std::uint32_t key, std::int32_t& value) const;
  /// Takes the pair out and returns its value; 0 when the key is absent.
  int Remove(std::uint32_t key);
  void RemoveAll();
  int Size() const;
  /// The value at a position of the storage, -1 when there is none; no key lookup.
  int operator[](std::uint32_t index) const;
  int Get(std::uint32_t index) const;

 private:
  using Entry = QORUIntIntHTableEntry;
  Entry* Find(std::uint32_t key) const;

  /// Null when it could not be made.
  std::unique_ptr<QORZvrOwnedEntryTable<Entry>> table_;
};
