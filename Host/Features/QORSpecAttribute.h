#pragma once
// One attribute of a feature: its declaration, its values, and the attributes that link to it.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Runtime/QORMetaClass.h"

class QORSpecObject;
class QORSpecAttribute;

/// Where a feature, or an attribute of one, lies by name: its document (empty for the one that holds the
/// link), its container, its number and the attribute's name (empty for the feature itself).
struct QORSpecPlace {
  std::string docId;
  std::string container;
  std::int32_t number = 0;
  std::string attributeName;

  bool operator==(const QORSpecPlace&) const = default;
};

/// What a link value designates: a feature, an attribute of one, any other object (held), or a feature of
/// a document that is not open (kept by its place until it is). Only a target read from a stream or kept
/// for a closed document holds a place, so that a live link costs a value little.
struct QORSpecTarget {
  QORSpecObject* feature = nullptr;
  QORSpecAttribute* attribute = nullptr;
  QORBaseUnknown_var foreign;
  std::shared_ptr<const QORSpecPlace> place;

  /// The place it was given, or the empty one.
  const QORSpecPlace& Place() const {
    static const QORSpecPlace none;
    return place ? *place : none;
  }
  bool IsPending() const { return !feature && !attribute && !foreign && Place().number != 0; }
  bool operator==(const QORSpecTarget& other) const {
    return feature == other.feature && attribute == other.attribute && foreign == other.foreign &&
           Place() == other.Place();
  }
};

/// One value: unset, or a value of the attribute's kind.
using QORSpecValue =
    std::variant<std::monostate, std::int64_t, double, bool, QORUnicodeString, QOROctets, QORSpecTarget, QORError_var>;
/// The items of a list, in one array that holds no memory while the list is empty. Dropping the first moves
/// none of the others (the array's start moves on instead, and what lies before it is let go once it
/// outgrows the rest), so that a father whose children all go, each in its turn from the front, loses them
/// in time linear in their number. Adding an item may move the others, as inserting one always does.
class QORSpecItems {
  using Values = std::vector<QORSpecValue>;

 public:
  using value_type = QORSpecValue;
  using iterator = Values::iterator;
  using const_iterator = Values::const_iterator;
  using reverse_iterator = Values::reverse_iterator;
  using const_reverse_iterator = Values::const_reverse_iterator;

  QORSpecItems() = default;
  /// `count` unset items.
  explicit QORSpecItems(std::size_t count) : values_(count) {}
  QORSpecItems(const QORSpecItems& other) : values_(other.begin(), other.end()) {}
  QORSpecItems(QORSpecItems&& other) noexcept
      : values_(std::move(other.values_)), first_(std::exchange(other.first_, 0)) {}
  QORSpecItems& operator=(const QORSpecItems& other) {
    if (this != &other) *this = QORSpecItems(other);
    return *this;
  }
  QORSpecItems& operator=(QORSpecItems&& other) noexcept {
    values_ = std::move(other.values_);
    first_ = std::exchange(other.first_, 0);
    other.values_.clear();
    return *this;
  }

  std::size_t size() const { return values_.size() - first_; }
  bool empty() const { return size() == 0; }
  iterator begin() { return values_.begin() + Offset(); }
  iterator end() { return values_.end(); }
  const_iterator begin() const { return values_.begin() + Offset(); }
  const_iterator end() const { return values_.end(); }
  reverse_iterator rbegin() { return reverse_iterator(end()); }
  reverse_iterator rend() { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
  QORSpecValue& operator[](std::size_t position) { return values_[first_ + position]; }
  const QORSpecValue& operator[](std::size_t position) const { return values_[first_ + position]; }
  QORSpecValue& back() { return values_.back(); }
  const QORSpecValue& back() const { return values_.back(); }

  void push_back(QORSpecValue value) { values_.push_back(std::move(value)); }
  iterator insert(const_iterator at, QORSpecValue value) { return values_.insert(at, std::move(value)); }
  iterator erase(const_iterator at) {
    if (at != begin()) return values_.erase(at);
    values_[first_] = std::monostate{};
    ++first_;
    // What lies before the start is let go once it outgrows the items, so the array stays within twice them.
    if (first_ == values_.size()) {
      values_.clear();
      first_ = 0;
    } else if (first_ > size()) {
      values_.erase(values_.begin(), values_.begin() + Offset());
      first_ = 0;
    }
    return begin();
  }
  /// Drops every item for which `drop` holds, keeping the order of the others.
  template <class Predicate>
  void EraseIf(Predicate&& drop) {
    values_.erase(std::remove_if(begin(), end(), std::forward<Predicate>(drop)), values_.end());
  }

  friend bool operator==(const QORSpecItems& left, const QORSpecItems& right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end());
  }

 private:
  std::ptrdiff_t Offset() const { return static_cast<std::ptrdiff_t>(first_); }

  Values values_;
  /// How many of the array's first values are no longer items.
  std::size_t first_ = 0;
};

class QORSpecAttribute : public QORISpecAttribute {
  QOR_CLASS(QORSpecAttribute);

 public:
  QORSpecAttribute();
  QORSpecAttribute(QORSpecObject* owner, std::string name, int kind, int listKind, int quality);
  ~QORSpecAttribute() override;

  // QORISpecAttrKey
  QORString GetName() override { return QORString(name_); }
  int GetType() override { return kind_; }
  int GetListType() override { return kind_ == 25 ? listKind_ : kind_; }
  int GetQuality() override { return quality_; }
  /// The attribute's mode word, which the modeler sets and reads; 0 at first.
  int Mode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  /// A list kept as an array, whose items are reached by position without a walk; a list at first.
  bool IsArrayStorage() const { return arrayStorage_; }
  void SetArrayStorage(bool array) { arrayStorage_ = array; }
  // QORISpecAttribute
  QORHandle<QORISpecObject> GetOwner() override;
  int IsValuated(int index = 0) override;
  HRESULT SetObject(QORBaseUnknown* object, int index = 0) override;
  HRESULT SetAttribute(QORISpecAttribute* other, int index = 0) override;
  QORBaseUnknown_var GetObject(int index = 0) override;
  QORISpecAttribute_var GetConnectedAttribute(int index = 0) override;
  QORISpecAttribute_var GetFinalAttribute(int index = 0) override;
  QORListValQORISpecAttribute_var InverseAttrLink(const char* interfaceName) override;
  HRESULT Unset(int index = 0) override;
  int IsUpToDate(QORBaseUnknown_var context) override;
  int Update(QORBaseUnknown_var context) override;

  const std::string& Name() const { return name_; }
  int Kind() const { return kind_; }
  /// The kind of each value: the item kind of a list.
  int ValueKind() const { return kind_ == 25 ? listKind_ : kind_; }
  bool IsList() const { return kind_ == 25; }
  QORSpecObject* Owner() const { return owner_; }

  /// The value at an index, or null when the index holds none (0 or 1 for a single value, 1..n in a list).
  const QORSpecValue* Value(int index) const;
  /// Writes a value at an index: 0 appends to a list, n + 1 too. The value must suit the kind. Links are
  /// indexed at their target, a component gets its father, and an input change makes the owner out of date.
  HRESULT Assign(int index, QORSpecValue value);
  /// Inserts a list item so that it lands at `position` (1 to n + 1).
  HRESULT InsertAt(int position, QORSpecValue value);
  /// Moves the item at `from` so that it lands at `to` (both 1..n); the item keeps its links.
  HRESULT MoveItem(int from, int to);
  /// The position of the first item (or the single value, as 1) designating `feature`; 0 when none.
  int Locate(const QORSpecObject* feature) const;
  /// Unsets a value; index 0 of a list unsets the list, 1..n removes an item.
  HRESULT Clear(int index);
  /// Drops every value pointing at `feature` or at `attribute` (a removed object). With `pending`, a value
  /// of another document becomes a pending target instead, found again when the document is open again.
  void DropTargetsTo(const QORSpecObject* feature, const QORSpecAttribute* attribute, bool pending = false);
  /// Drops every link value of this attribute, keeping the others.
  void DropLinks();
  /// Drops the values that hold counted objects (errors, objects that are no feature), which could hold the
  /// feature in turn: done when the document closes.
  void DropHeld();
  /// Turns pending targets into live ones where `resolve` finds them (no change counts as a modification).
  template <class Resolver>
  void ResolvePending(Resolver&& resolve);
  /// Unsets every value and detaches the attribute from its owner.
  void Detach();
  bool ListIsSet() const { return listSet_; }
  /// Sets a list without items (an empty list differs from an unset one).
  void MarkListSet() { listSet_ = true; }
  int Size() const { return kind_ == 25 ? static_cast<int>(items_.size()) : 0; }
  const QORSpecItems& Items() const { return items_; }
  const QORSpecValue& Single() const { return single_; }
  /// Attributes whose values link to this one, with how many values each.
  const std::unordered_map<QORSpecAttribute*, int>& PointedBy() const { return pointedBy_; }

  /// The feature a target designates: the feature, or the owner of the attribute (pending ones resolve when
  /// their document is open).
  static QORSpecObject* FeatureOf(const QORSpecTarget& target);
  /// The feature the value designates, following attribute links to the final attribute.
  QORSpecObject* FinalFeature(int index);

 private:
  friend class QORSpecObject;
  friend class QORFeatCont;
  bool Accepts(const QORSpecValue& value) const;
  void Attach(const QORSpecValue& value);
  void Unbind(const QORSpecValue& value);
  void Changed();
  /// Tells the owner, when it listens, that an input of it was linked anew or unset; passes `status` on.
  HRESULT Relinked(HRESULT status);
  void Bind(QORSpecValue& slot);
  /// The position of one of its own components, from the slot the component last knew; when items moved
  /// since, every component of the list learns its slot again. 0 when the list does not hold it there.
  int PositionOfComponent(const QORSpecObject& component) const;
  bool HoldsAt(std::size_t slot, const QORSpecObject& component) const;
  /// Tells the component at `slot`, when it is one of this list's, where it lies.
  void NoteSlot(std::size_t slot) const;
  /// The slot of the list that a slot a component knows stands for; past the end when it went before.
  std::size_t SlotOf(std::size_t known) const;
  /// Takes out the item at `slot`; the slots its components know stay true when it is the first.
  void EraseItem(std::size_t slot);
  /// The position of `feature` when it is one of its own components and every component has one father, so
  /// that no other item designates it; 0 otherwise.
  int SoleComponentPosition(const QORSpecObject* feature, const QORSpecAttribute* attribute) const;

  QORSpecObject* owner_ = nullptr;
  std::string name_;
  int kind_ = 0;
  int listKind_ = 0;
  int quality_ = 0;
  bool arrayStorage_ = false;
  int mode_ = 0;
  QORSpecValue single_;
  bool listSet_ = false;
  QORSpecItems items_;
  /// How many items were taken from the front: the slots that components know count from the first item
  /// there ever was.
  std::size_t erasedInFront_ = 0;
  std::unordered_map<QORSpecAttribute*, int> pointedBy_;
};
using QORSpecAttribute_var = QORHandle<QORSpecAttribute>;

template <class Resolver>
void QORSpecAttribute::ResolvePending(Resolver&& resolve) {
  auto visit = [&](QORSpecValue& slot) {
    auto* target = std::get_if<QORSpecTarget>(&slot);
    if (!target || !target->IsPending()) return;
    QORSpecTarget live = resolve(*target);
    if (!live.feature && !live.attribute) return;
    slot = std::move(live);
    Bind(slot);
  };
  visit(single_);
  for (QORSpecValue& item : items_) visit(item);
}
