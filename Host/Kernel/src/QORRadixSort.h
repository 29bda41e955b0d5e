#pragma once
// Sorting the long lists a result's wrapping makes (its cells by tag, its cells by address) by the bytes of an
// unsigned key, lowest first: a few passes over the list instead of a comparison for each step of a search, and
// no pass for a byte in which no two keys differ. Seen by the kernel's sources only.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

/// Orders `items` by `key(item)`, an unsigned integer, keeping the order of items of equal keys; a short list
/// is sorted by comparison.
template <class Item, class Key>
void QORRadixSort(std::vector<Item>& items, Key key) {
  using Unsigned = std::invoke_result_t<Key, const Item&>;
  static_assert(std::is_unsigned_v<Unsigned>);
  constexpr std::size_t kShort = 64;
  if (items.size() < kShort) {
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return key(a) < key(b); });
    return;
  }
  Unsigned differ = 0;
  const Unsigned first = key(items.front());
  for (const Item& item : items) differ |= key(item) ^ first;
  std::vector<Item> sorted(items.size());
  for (unsigned shift = 0; shift < 8 * sizeof(Unsigned); shift += 8) {
    if (((differ >> shift) & 0xff) == 0) continue;
    std::array<std::size_t, 256> start{};
    for (const Item& item : items) ++start[(key(item) >> shift) & 0xff];
    std::size_t next = 0;
    for (std::size_t& place : start) next += std::exchange(place, next);
    for (const Item& item : items) sorted[start[(key(item) >> shift) & 0xff]++] = item;
    items.swap(sorted);
  }
}
