#pragma once
// Counts the program's allocations while counting is on. The replaced operators new and delete are defined
// here, so that a test program includes this header from one of its sources only.

#include <atomic>
#include <cstdlib>
#include <new>

namespace QORTestSupport {

/// The allocations made while `countingAllocations` is on.
inline std::atomic<long> allocations{0};
inline std::atomic<bool> countingAllocations{false};

inline void* CountedAllocation(std::size_t size) noexcept {
  if (countingAllocations) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace QORTestSupport

// Kept out of line: once inlined, the compiler would see a free of what operator new gave and refuse it.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (void* memory = QORTestSupport::CountedAllocation(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return QORTestSupport::CountedAllocation(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
