#pragma once
// Whether a list holds an item, and appending to the host's list only what is there or what it does not hold yet.

#include <initializer_list>
#include <type_traits>

#include "Host/Runtime/QORList.h"

/// Whether `items`, a host list or any other range, holds an item equal to `item`: pointers compare by address,
/// numbers by value and handles by object, and a null is found where the list holds one. `Holds` (beside the
/// handles in QORBaseUnknown.h) differs: it takes a list of handles alone and never holds a null.
template <class Items, class Item>
bool Contains(const Items& items, const Item& item) {
  for (const auto& each : items)
    if (each == item) return true;
  return false;
}

/// Whether `item` equals one of `candidates`, the few values written at the call (`IsOneOf(role, {"Support",
/// "label"})`). Each compares as `item == candidate`; a C string would compare by address, so a text given as one is
/// passed as a `std::string_view`.
template <class Item, class Candidate>
bool IsOneOf(const Item& item, std::initializer_list<Candidate> candidates) {
  static_assert(!(std::is_same_v<std::decay_t<Item>, const char*> && std::is_same_v<Candidate, const char*>),
                "C strings compare by address: pass the item as a std::string_view");
  for (const Candidate& candidate : candidates)
    if (item == candidate) return true;
  return false;
}

/// Appends `item` when it is there: a null pointer or an empty handle is left out, an item the list already holds
/// is appended again.
template <class T>
void AppendWhenThere(QORList<T>& list, const std::type_identity_t<T>& item) {
  if (item) list.Append(item);
}

/// Appends `item` unless the list holds an equal one already (handles compare by object). An empty item, a null
/// pointer or an empty handle, is never appended; a number is appended whatever its value.
template <class T>
void AppendOnce(QORList<T>& list, const std::type_identity_t<T>& item) {
  if constexpr (!std::is_arithmetic_v<T>)
    if (!item) return;
  if (!list.Locate(item)) list.Append(item);
}

/// Appends, in their order, each item of `items` that the list does not hold yet, under the same rule.
template <class T>
void AppendOnce(QORList<T>& list, const QORList<T>& items) {
  for (const T& item : items) AppendOnce(list, item);
}
