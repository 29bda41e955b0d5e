#pragma once
// A small table of untyped entries with a caller's hash and comparison.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"

/// Holds entries it does not own, refuses an entry equal to one it holds, and lists them from 0 in the
/// order they were inserted. The caller's comparison answers 0 for equal entries.
class QORSysSimpleHashTable {
 public:
  using Hash = std::uint32_t (*)(void* entry);
  using Compare = int (*)(void* left, void* right);

  QORSysSimpleHashTable(int initialSize, Hash hash, Compare compare);

  /// 1 when inserted, 0 when an equal entry is there, -1 for a null entry.
  int Insert(void* entry);
  /// The stored entry equal to `probe`, taken out; null when none.
  void* Remove(void* probe);
  /// The stored entry equal to `probe`, or null.
  void* Locate(void* probe) const;
  /// The entry at `index`, from 0; null outside.
  void* Get(int index) const;
  int Size() const { return static_cast<int>(entries_.size()); }
  void RemoveAll();

 private:
  int Position(void* probe) const;

  Hash hash_;
  Compare compare_;
  std::vector<void*> entries_;
  std::unordered_multimap<std::uint32_t, std::size_t> byHash_;
};

/// The hash and comparison of a table of pointers: entries are equal when they are the same address.
std::uint32_t QORSimpleHashIt(void* entry);
int QORSimpleHashCompare(void* left, void* right);

/// The entry under which a table of pointers keeps an object: its identity, so that two interfaces or extensions
/// of one object find one entry; null for no object.
inline QORBaseUnknown* TableKeyOf(const QORBaseUnknown* object) { return object ? object->Identity() : nullptr; }
template <class T>
QORBaseUnknown* TableKeyOf(const QORHandle<T>& object) {
  return TableKeyOf(object.Get());
}
