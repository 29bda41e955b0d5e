#pragma once
// A dictionary of values by text.

#include <string>
#include <unordered_map>

/// Values by text key, in a hash table. The values are not owned: the caller keeps them alive for as long as
/// the dictionary hands them out.
class QORHashDico {
 public:
  /// `size` is the number of keys expected; the table grows past it.
  explicit QORHashDico(int size);

  /// Adds the key with its value: 1 when added, 0 when the key was there already (its value is kept) or is
  /// null.
  int Insert(const char* key, void* value);
  /// The value of the key, or null when the key is absent.
  void* Locate(const char* key) const;
  /// 1 when the key was there and is removed, 0 otherwise.
  int Remove(const char* key);
  int Size() const { return static_cast<int>(values_.size()); }

 private:
  std::unordered_map<std::string, void*> values_;
};
