#pragma once
// Counts the live instances of a class. When the library unloads with instances left, it says how many on
// the standard error stream, and stops the process when the environment variable of the counter's name is
// set (read once).

#include <atomic>
#include <cstdint>
#include <string>

class QORMfLiveInstanceCounter {
 public:
  explicit QORMfLiveInstanceCounter(const char* name) : name_(name ? name : "") {}
  ~QORMfLiveInstanceCounter();
  QORMfLiveInstanceCounter(const QORMfLiveInstanceCounter&) = delete;
  QORMfLiveInstanceCounter& operator=(const QORMfLiveInstanceCounter&) = delete;

  void Increment() { ++count_; }
  void Decrement() { --count_; }
  std::int32_t Count() const { return count_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::atomic<std::int32_t> count_{0};
};
