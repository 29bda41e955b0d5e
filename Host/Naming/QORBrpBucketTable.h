#pragma once
// A table of integer answers by unsigned tag (a scope's key, say), for walks that compute an answer once per
// tag.

#include <cstdint>
#include <unordered_map>

class QORBrpBucketTable {
 public:
  explicit QORBrpBucketTable(int buckets = 20) { answers_.reserve(buckets > 0 ? buckets : 1); }

  /// True and the answer when the tag is known.
  bool Find(std::uint32_t tag, int& answer) const {
    const auto found = answers_.find(tag);
    if (found == answers_.end()) return false;
    answer = found->second;
    return true;
  }
  void Put(std::uint32_t tag, int answer) { answers_[tag] = answer; }
  int Size() const { return static_cast<int>(answers_.size()); }
  void RemoveAll() { answers_.clear(); }

 private:
  std::unordered_map<std::uint32_t, int> answers_;
};
