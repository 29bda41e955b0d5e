#pragma once
// An integer value by integer key (a node's key to an entry number, to a scope's identifier), where 0 stands
// for no value.

#include <cstdint>
#include <unordered_map>

class QORBrpIntIntHTable {
 public:
  explicit QORBrpIntIntHTable(int buckets = 20) { values_.reserve(buckets > 0 ? buckets : 1); }

  /// Sets the value of the key, replacing an older one.
  void Insert(std::uint32_t key, std::uint32_t value) { values_[key] = value; }
  /// The value of the key; 0 when it has none.
  std::uint32_t KeyLocate(std::uint32_t key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
  }
  int Size() const { return static_cast<int>(values_.size()); }
  void RemoveAll() { values_.clear(); }

 private:
  std::unordered_map<std::uint32_t, std::uint32_t> values_;
};
