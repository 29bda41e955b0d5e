#pragma once
// The connected groups that elements make under a relation of touching, as the topology services and the
// resolution of intersection edges count them.

#include <cstddef>
#include <vector>

/// The number of groups that the elements make, two elements being in one group when a chain of elements
/// that touch pairwise joins them; `touch(first, second)` says whether two elements touch.
template <class Element, class Touch>
int QORMfCountConnectedGroups(const std::vector<Element>& elements, Touch&& touch) {
  std::vector<int> group(elements.size(), 0);
  int groups = 0;
  for (std::size_t seed = 0; seed < elements.size(); ++seed) {
    if (group[seed]) continue;
    group[seed] = ++groups;
    std::vector<std::size_t> front{seed};
    while (!front.empty()) {
      const std::size_t at = front.back();
      front.pop_back();
      for (std::size_t other = 0; other < elements.size(); ++other)
        if (!group[other] && touch(elements[at], elements[other])) {
          group[other] = groups;
          front.push_back(other);
        }
    }
  }
  return groups;
}
