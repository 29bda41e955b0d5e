#pragma once
// Sorting the long lists a result's wrapping makes (its cells by tag, its cells by address) and a store's
// reading of its journal (its orders by the object they made) by the bytes of an unsigned key, lowest first:
// a few passes over the list instead of a comparison for each step of a search, and no pass for a byte in
// which no two keys differ. Header-only, it reaches nothing of the kernel.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace QORRadixSortDetail {
/// Lists shorter than this are sorted by comparison.
constexpr std::size_t kShort = 64;

/// The passes over the bytes of the keys, each from `items` into `scratch`, the two then swapped.
template <class Item, class Allocator, class Key>
void ByBytes(std::vector<Item, Allocator>& items, Key key, std::vector<Item, Allocator>& scratch) {
  using Unsigned = std::invoke_result_t<Key, const Item&>;
  static_assert(std::is_unsigned_v<Unsigned>);
  Unsigned differ = 0;
  const Unsigned first = key(items.front());
  for (const Item& item : items) differ |= key(item) ^ first;
  scratch.resize(items.size());
  for (unsigned shift = 0; shift < 8 * sizeof(Unsigned); shift += 8) {
    if (((differ >> shift) & 0xff) == 0) continue;
    std::array<std::size_t, 256> start{};
    for (const Item& item : items) ++start[(key(item) >> shift) & 0xff];
    std::size_t next = 0;
    for (std::size_t& place : start) next += std::exchange(place, next);
    for (const Item& item : items) scratch[start[(key(item) >> shift) & 0xff]++] = item;
    items.swap(scratch);
  }
}
}  // namespace QORRadixSortDetail

/// Orders `items` by `key(item)`, an unsigned integer, keeping the order of items of equal keys; a short list
/// is sorted by comparison. The passes take their room from the list's allocator.
template <class Item, class Allocator, class Key>
void QORRadixSort(std::vector<Item, Allocator>& items, Key key) {
  if (items.size() < QORRadixSortDetail::kShort) {
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return key(a) < key(b); });
    return;
  }
  std::vector<Item, Allocator> sorted(items.get_allocator());
  QORRadixSortDetail::ByBytes(items, key, sorted);
}

/// The same order, the passes going through `scratch`, which a caller that sorts again and again keeps from one
/// sort to the next, so that a sort takes nothing from the heap once the two lists have room enough; a short
/// list is sorted in place, each item moved back past the larger keys before it.
template <class Item, class Allocator, class Key>
void QORRadixSort(std::vector<Item, Allocator>& items, Key key, std::vector<Item, Allocator>& scratch) {
  if (items.size() < QORRadixSortDetail::kShort) {
    for (auto at = items.begin(); at != items.end(); ++at) {
      const auto place =
          std::upper_bound(items.begin(), at, *at, [&](const Item& a, const Item& b) { return key(a) < key(b); });
      std::rotate(place, at, at + 1);
    }
    return;
  }
  QORRadixSortDetail::ByBytes(items, key, scratch);
}
