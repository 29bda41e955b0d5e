#pragma once
// Lists of naming nodes by integer tag (a node's key, an entry number), for walks that gather, under each tag,
// the nodes they reached from it.

#include <cstdint>
#include <unordered_map>

#include "Host/Naming/QORBrpObject.h"

class QORBrpShortAtomTable {
 public:
  explicit QORBrpShortAtomTable(int buckets = 20) { lists_.reserve(buckets > 0 ? buckets : 1); }

  /// Adds the node to the list of the tag: 1 when added, 0 when the list held it already, -1 for a null node.
  int Insert(std::uint32_t tag, QORBrpObject* node) {
    if (!node) return -1;
    QORListPtrQORBrpObject& list = lists_[tag];
    if (list.Locate(node) != 0) return 0;
    list.Append(node);
    return 1;
  }
  /// Adds each node of the list that the tag's list lacks; the number added.
  int Insert(std::uint32_t tag, const QORListPtrQORBrpObject& nodes) {
    QORListPtrQORBrpObject& list = lists_[tag];
    int added = 0;
    for (QORBrpObject* node : nodes)
      if (node && list.Locate(node) == 0) {
        list.Append(node);
        ++added;
      }
    return added;
  }
  /// The list of the tag, in order of insertion; null when nothing was inserted under it.
  const QORListPtrQORBrpObject* GetListObject(std::uint32_t tag) const {
    const auto found = lists_.find(tag);
    return found == lists_.end() ? nullptr : &found->second;
  }
  int Size() const { return static_cast<int>(lists_.size()); }
  void RemoveAll() { lists_.clear(); }

 private:
  std::unordered_map<std::uint32_t, QORListPtrQORBrpObject> lists_;
};
