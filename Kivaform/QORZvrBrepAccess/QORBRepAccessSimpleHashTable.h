#pragma once
// A table of accesses keyed by serial number.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"

/// Holds accesses by their serial number, one reference each, in insertion order. None of its answers
/// adds a reference for the caller.
class QORBRepAccessSimpleHashTable {
 public:
  QORBRepAccessSimpleHashTable();
  ~QORBRepAccessSimpleHashTable();
  QORBRepAccessSimpleHashTable(const QORBRepAccessSimpleHashTable&) = delete;
  QORBRepAccessSimpleHashTable& operator=(const QORBRepAccessSimpleHashTable&) = delete;

  /// 1 inserted, 0 when its serial number is held, -1 for a null access or one without a serial number.
  int Insert(QORIBRepAccess* access);
  /// 1 removed, 0 when its serial number is not held, -1 as for Insert.
  int Remove(QORIBRepAccess* access);
  /// The access at `index`, from 0; null outside.
  QORIBRepAccess* Get(int index) const;
  QORIBRepAccess* KeyLocate(std::int32_t serialNumber) const;
  int GetListOfElementsInHashTable(QORList<QORIBRepAccess*>& accesses) const;
  int Size() const;

 private:
  struct Entry {
    std::int32_t key;
    QORIBRepAccess_var access;
  };
  static std::uint32_t HashOf(void* entry);
  static int Compare(void* left, void* right);
  static std::int32_t SerialNumberOf(QORIBRepAccess* access);

  Entry* Find(std::int32_t serialNumber) const;

  /// Indexes the entries by address and keeps their order; it owns none of them.
  std::unique_ptr<QORSysSimpleHashTable> table_;
  /// The entries, by serial number: the host table finds an entry only by an equal one, so an access
  /// looked up by its number alone is found here.
  std::unordered_map<std::int32_t, std::unique_ptr<Entry>> entries_;
};
