#pragma once
// The range in which a counter read from stored data is taken: the last feature number, stamp, tag or key
// that a document gave. The code that makes a new object counts on from it, so a stored value near the top of
// its type would overflow after a few new objects, or come back round to 0, which names nothing, and leave a
// document that saves unreadable. No document counts near half of its type's range: a file that gives a
// counter beyond that half, or below 0, is damaged.

#include <limits>
#include <type_traits>

template <class Counter>
constexpr bool QORStoredCounterInRange(Counter value) {
  static_assert(std::is_integral_v<Counter>);
  if constexpr (std::is_signed_v<Counter>)
    if (value < 0) return false;
  return value <= std::numeric_limits<Counter>::max() / 2;
}
