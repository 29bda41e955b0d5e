#pragma once
// The test that a relation read from stored data ends: fathers of nodes, parents of scopes, components of
// features. Walks up such a relation assume that no item lies above itself.

#include <cstdint>
#include <unordered_map>
#include <vector>

/// Whether an item lies above itself in the relation that `above` gives (the items right above one, as a
/// vector of pointers), walking up from each of `starts`. The walk keeps its own list, so that a long line
/// of items does not exhaust the stack.
template <class Item, class Above>
bool QORComesBack(const std::vector<const Item*>& starts, const Above& above) {
  enum class Walk : std::uint8_t { Unseen, Open, Done };
  struct Step {
    const Item* item;
    std::vector<const Item*> up;
    std::size_t next = 0;
  };
  std::unordered_map<const Item*, Walk> walked;
  for (const Item* start : starts) {
    if (walked[start] != Walk::Unseen) continue;
    walked[start] = Walk::Open;
    std::vector<Step> path;
    path.push_back({start, above(*start)});
    while (!path.empty()) {
      Step& step = path.back();
      if (step.next == step.up.size()) {
        walked[step.item] = Walk::Done;
        path.pop_back();
        continue;
      }
      const Item* up = step.up[step.next++];
      Walk& state = walked[up];
      if (state == Walk::Open) return true;
      if (state == Walk::Unseen) {
        state = Walk::Open;
        path.push_back({up, above(*up)});
      }
    }
  }
  return false;
}
