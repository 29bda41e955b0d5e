#pragma once
// A named counter of live objects. The process counts the counters themselves that are alive.

#include <vector>

class QORZVUInstanceCounter {
 public:
  /// The name is kept, not copied.
  explicit QORZVUInstanceCounter(const char* name);
  QORZVUInstanceCounter(const QORZVUInstanceCounter&) = delete;
  QORZVUInstanceCounter& operator=(const QORZVUInstanceCounter&) = delete;
  ~QORZVUInstanceCounter();

  const char* GetName() const { return name_; }
  int GetCount() const { return count_; }
  /// How many counters are alive in the process.
  static int GetLiveCounters();

 private:
  const char* name_;
  int count_ = 0;
  std::vector<void*> objects_;
};
