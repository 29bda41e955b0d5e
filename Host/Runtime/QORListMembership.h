#pragma once
// Appending to the host's list only what it does not hold yet.

#include <type_traits>

#include "Host/Runtime/QORList.h"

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
