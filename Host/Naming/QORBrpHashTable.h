#pragma once
// A set of naming roots (nodes, scopes) by identity, for walks of the graph that must visit each root once.

#include <unordered_set>

#include "Host/Naming/QORBrpRoot.h"

class QORBrpHashTable {
 public:
  /// `buckets` is the expected number of entries; the table grows past it.
  explicit QORBrpHashTable(int buckets = 20) { entries_.reserve(buckets > 0 ? buckets : 1); }

  /// 1 when inserted, 0 when the root is already there, -1 for a null root.
  int Insert(const QORBrpRoot* root) {
    if (!root) return -1;
    return entries_.insert(root).second ? 1 : 0;
  }
  bool Locate(const QORBrpRoot* root) const { return root && entries_.count(root) != 0; }
  int Remove(const QORBrpRoot* root) { return static_cast<int>(entries_.erase(root)); }
  int Size() const { return static_cast<int>(entries_.size()); }
  void RemoveAll() { entries_.clear(); }

 private:
  std::unordered_set<const QORBrpRoot*> entries_;
};
