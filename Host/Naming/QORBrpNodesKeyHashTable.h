#pragma once
// The nodes of a scope by the naming keys their names hold, for finding the copy nodes of a key at once.

#include <cstdint>
#include <unordered_map>

#include "Host/Naming/QORBrpObject.h"

class QORBrpNodesKeyHashTable {
 public:
  explicit QORBrpNodesKeyHashTable(int buckets = 20) { nodes_.reserve(buckets > 0 ? buckets : 1); }

  /// 1 when the node was added under the key, 0 when it was there already, -1 for a null node.
  int Insert(std::uint32_t key, QORBrpObject* node) {
    if (!node) return -1;
    QORListPtrQORBrpObject& list = nodes_[key];
    if (list.Locate(node) != 0) return 0;
    list.Append(node);
    return 1;
  }
  /// The nodes under the key, in order of insertion; null when none.
  const QORListPtrQORBrpObject* Locate(std::uint32_t key) const {
    const auto found = nodes_.find(key);
    return found == nodes_.end() ? nullptr : &found->second;
  }
  int Size() const { return static_cast<int>(nodes_.size()); }

 private:
  std::unordered_map<std::uint32_t, QORListPtrQORBrpObject> nodes_;
};
