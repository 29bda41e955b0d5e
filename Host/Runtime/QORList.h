#pragma once
// The host's list: one template over std::vector, counted from 1, bounds-checked, with range-for.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

/// Thrown as a host error when a position lies outside a list; defined with the errors.
[[noreturn]] void QORThrowOutOfRange(const char* what, std::int64_t position, std::int64_t size);

template <class T>
class QORList {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  QORList() = default;
  QORList(std::initializer_list<T> items) : items_(items) {}
  explicit QORList(std::vector<T> items) : items_(std::move(items)) {}

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }

  /// Position 1 is the first item.
  T& operator[](int position) { return items_[Checked(position)]; }
  const T& operator[](int position) const { return items_[Checked(position)]; }

  void Append(const T& item) { items_.push_back(item); }
  void Append(T&& item) { items_.push_back(std::move(item)); }
  /// Appends the items of `other`, which may be this list: then its items are appended once more.
  void Append(const QORList& other) {
    // By position, after making room: a range insert may not read from the vector it inserts into.
    const std::size_t count = other.items_.size();
    items_.reserve(items_.size() + count);
    for (std::size_t index = 0; index < count; ++index) items_.push_back(other.items_[index]);
  }
  /// Inserts so that the item ends at `position`; Size() + 1 appends.
  void InsertAt(int position, const T& item) {
    if (position < 1 || position > Size() + 1) QORThrowOutOfRange("QORList::InsertAt", position, Size());
    items_.insert(items_.begin() + (position - 1), item);
  }
  void InsertAfter(int position, const T& item) { InsertAt(position + 1, item); }
  void InsertBefore(int position, const T& item) { InsertAt(position, item); }
  void Replace(int position, const T& item) { (*this)[position] = item; }
  void RemovePosition(int position) { items_.erase(items_.begin() + Checked(position)); }
  /// Removes the first item equal to `item`; returns its position, 0 when absent.
  int RemoveValue(const T& item) {
    const int position = Locate(item);
    if (position) RemovePosition(position);
    return position;
  }
  void RemoveAll() { items_.clear(); }
  /// Keeps the first of equal items, in order; returns how many went.
  int RemoveDuplicates() {
    std::vector<T> kept;
    kept.reserve(items_.size());
    for (auto& item : items_) {
      bool seen = false;
      for (const auto& other : kept) seen = seen || other == item;
      if (!seen) kept.push_back(std::move(item));
    }
    const int removed = Size() - static_cast<int>(kept.size());
    items_ = std::move(kept);
    return removed;
  }
  /// Removes the empty items (null pointers or empty handles).
  int RemoveNulls() {
    const int before = Size();
    std::erase_if(items_, [](const T& item) { return !item; });
    return before - Size();
  }
  /// The position of the first item equal to `item` from `from` on, 0 when absent.
  int Locate(const T& item, int from = 1) const {
    for (int position = from < 1 ? 1 : from; position <= Size(); ++position)
      if (items_[position - 1] == item) return position;
    return 0;
  }
  void Swap(int first, int second) { std::swap((*this)[first], (*this)[second]); }

  /// Stable sort by a comparison that answers a negative, zero or positive number. It need not be a strict
  /// order: items it cannot compare keep their relative order.
  template <class Compare>
  void Sort(Compare compare) {
    // Insertion by stable merge: never relies on transitivity, so an inconsistent comparison cannot derail it.
    std::vector<T> work(items_.size());
    for (std::size_t width = 1; width < items_.size(); width *= 2) {
      for (std::size_t low = 0; low < items_.size(); low += 2 * width) {
        const std::size_t middle = std::min(low + width, items_.size());
        const std::size_t high = std::min(low + 2 * width, items_.size());
        std::size_t left = low, right = middle, out = low;
        while (left < middle && right < high)
          work[out++] =
              compare(items_[right], items_[left]) < 0 ? std::move(items_[right++]) : std::move(items_[left++]);
        while (left < middle) work[out++] = std::move(items_[left++]);
        while (right < high) work[out++] = std::move(items_[right++]);
      }
      items_.swap(work);
    }
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  std::vector<T>& Vector() { return items_; }
  const std::vector<T>& Vector() const { return items_; }

  bool operator==(const QORList&) const = default;

 private:
  std::size_t Checked(int position) const {
    if (position < 1 || position > Size()) QORThrowOutOfRange("QORList", position, Size());
    return static_cast<std::size_t>(position - 1);
  }
  std::vector<T> items_;
};

class QORBaseUnknown;
template <class T>
class QORHandle;
class QORUnicodeString;

using QORListValQORBaseUnknown_var = QORList<QORHandle<QORBaseUnknown>>;
using QORListPtrQORBaseUnknown = QORList<QORBaseUnknown*>;
using QORRawCollint = QORList<int>;
using QORRawColldouble = QORList<double>;
using QORListValQORUnicodeString = QORList<QORUnicodeString>;
