// One attribute of a feature: values by index, links indexed at their targets, components and fathers.

#include "Host/Features/QORSpecAttribute.h"

#include <algorithm>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIInputLinkListener.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Features/src/QORSpecInternal.h"
#include "Host/Features/src/QORSpecNameTable.h"
#include "Host/Runtime/QORLeakTracker.h"

// Holds the value of one attribute, single or list, and keeps both ends of its links in step.
// Writers take the old value out of its slot, Unbind it, Attach the new one and then call Changed.
// Attach and Unbind count this attribute in the target's pointedBy_ and, for a component, set or
// clear its father_ and aggregating_. Components also carry a slot hint that spares a walk of the
// list. Readers follow attribute links to the final attribute, and the public setters pass through
// Relinked, which tells the owner's listener.
QOR_REGISTER(QORSpecAttribute).Answers<QORISpecAttrKey, QORISpecAttribute>();

namespace {

// A single value answers to 0 and 1 alike, so a caller counting from 1 can read it like a one-item
// list.
bool IsSingleIndex(int index) { return index == 0 || index == 1; }

/// The document identifier of a feature, empty when it lives in none.
std::string DocIdOf(const QORSpecObject* feature) {
  if (!feature || !feature->Container() || !feature->Container()->Document()) return {};
  return feature->Container()->Document()->GetDocId();
}

}  // namespace

QORSpecAttribute::QORSpecAttribute() { QORLeakTracker::Add("QORSpecAttribute"); }
QORSpecAttribute::QORSpecAttribute(QORSpecObject* owner, std::string name, int kind, int listKind, int quality)
    : owner_(owner), name_(std::move(name)), kind_(kind), listKind_(listKind), quality_(quality) {
  QORLeakTracker::Add("QORSpecAttribute");
}
QORSpecAttribute::~QORSpecAttribute() {
  // Cuts the links on both sides first; otherwise targets would keep a pointer to this attribute
  // in pointedBy_ after it is gone.
  Detach();
  QORLeakTracker::Remove("QORSpecAttribute");
}

QORHandle<QORISpecObject> QORSpecAttribute::GetOwner() { return As<QORISpecObject>(owner_); }

// Null stands for unset, out of range and, on a list, index 0: with three items, 1 to 3 can answer
// while 0 and 4 give null. The pointer leads into the stored value, so do not keep it across a
// change.
const QORSpecValue* QORSpecAttribute::Value(int index) const {
  if (!IsList()) return IsSingleIndex(index) && !std::holds_alternative<std::monostate>(single_) ? &single_ : nullptr;
  if (index < 1 || index > Size()) return nullptr;
  const QORSpecValue& item = items_[index - 1];
  return std::holds_alternative<std::monostate>(item) ? nullptr : &item;
}

int QORSpecAttribute::IsValuated(int index) {
  // Index 0 asks about the list itself. A list whose last item was removed by position still
  // counts as set; Clear(0) makes it unset.
  if (IsList() && index == 0) return listSet_ ? 1 : 0;
  return Value(index) ? 1 : 0;
}

bool QORSpecAttribute::Accepts(const QORSpecValue& value) const {
  // An unset value fits any kind because Assign turns it into a Clear.
  if (std::holds_alternative<std::monostate>(value)) return true;
  const int kind = ValueKind();
  switch (kind) {
    case QORAttr::Unknown:
      return true;  // a list whose items may be of any kind
    case QORAttr::Double:
      return std::holds_alternative<double>(value);
    case QORAttr::Boolean:
      return std::holds_alternative<bool>(value);
    case QORAttr::Octets:
      return std::holds_alternative<QOROctets>(value);
    case QORAttr::String:
      return std::holds_alternative<QORUnicodeString>(value);
    case QORAttr::Integer:
    case QORAttr::Techno:
      return std::holds_alternative<std::int64_t>(value);
    case QORAttr::Error:
      return std::holds_alternative<QORError_var>(value);
    // A component must name a feature or be pending, whereas the link kinds below take any target,
    // the null one included.
    case QORAttr::Component: {
      const auto* target = std::get_if<QORSpecTarget>(&value);
      return target && (target->feature || target->IsPending());
    }
    case QORAttr::Link:
    case QORAttr::Specobject:
    case QORAttr::External:
      return std::holds_alternative<QORSpecTarget>(value);
    default:
      return false;
  }
}

void QORSpecAttribute::Attach(const QORSpecValue& value) {
  const auto* target = std::get_if<QORSpecTarget>(&value);
  if (!target) return;
  if (target->feature) {
    // A count rather than a flag: a list that links the same feature at positions 1 and 3 counts
    // 2, and the entry goes only when both are unbound.
    ++target->feature->pointedBy_[this];
    if (ValueKind() == QORAttr::Component) {
      // The feature is still aggregated elsewhere, so it will stand in two places. Locate and
      // SoleComponentPosition stop using the slot hint once the table is no longer regular.
      if (target->feature->aggregating_) QORSpecNameTable::MarkIrregular(*target->feature);
      target->feature->father_ = owner_;
      target->feature->aggregating_ = this;
      // Entered comes after father_ and aggregating_ are set, just as Leaving in Unbind comes
      // before they are cleared: both calls see the feature under its father.
      QORSpecNameTable::Entered(*target->feature);
      target->feature->NoteChange();
      // A component of another container: the owner's container has no number for it.
      if (owner_ && owner_->container_ && target->feature->container_ != owner_->container_)
        owner_->container_->NoteChangeOfAll();
    }
  } else if (target->attribute) {
    ++target->attribute->pointedBy_[this];
  }
}

// Expects a value already taken out of its slot, so the attribute no longer shows the link while
// the target is being updated. Values without a feature or attribute target need nothing.
void QORSpecAttribute::Unbind(const QORSpecValue& value) {
  const auto* target = std::get_if<QORSpecTarget>(&value);
  if (!target) return;
  auto drop = [this](std::unordered_map<QORSpecAttribute*, int>& index) {
    auto found = index.find(this);
    if (found != index.end() && --found->second <= 0) index.erase(found);
  };
  if (target->feature) {
    drop(target->feature->pointedBy_);
    // The father is cleared only if this attribute is the one recorded. A component recorded under
    // another attribute keeps that father.
    if (target->feature->aggregating_ == this) {
      QORSpecNameTable::Leaving(*target->feature);
      target->feature->father_ = nullptr;
      target->feature->aggregating_ = nullptr;
      target->feature->NoteChange();
    } else if (ValueKind() == QORAttr::Component) {
      QORSpecNameTable::MarkIrregular(*target->feature);
    }
  } else if (target->attribute) {
    drop(target->attribute->pointedBy_);
  }
}

// Links a value already in its slot to its target; it neither checks the kind nor reports a
// change.
void QORSpecAttribute::Bind(QORSpecValue& slot) { Attach(slot); }

void QORSpecAttribute::Changed() {
  if (!owner_) return;
  owner_->Touch();
  // Touch alone is enough for other qualities; an input or a component also makes the owner need a
  // rebuild.
  if (quality_ == QORAttr::In || ValueKind() == QORAttr::Component) owner_->MarkForRebuild();
}

// On a list, 0 and Size() + 1 both append and the positions between replace: with three items, 0
// and 4 append while 2 replaces the second. An unset value clears instead, so it never occupies a
// list item.
HRESULT QORSpecAttribute::Assign(int index, QORSpecValue value) {
  if (!owner_ || !Accepts(value)) return E_INVALIDARG;
  if (std::holds_alternative<std::monostate>(value)) return Clear(index);
  if (IsList() ? (index < 0 || index > Size() + 1) : !IsSingleIndex(index)) return E_INVALIDARG;
  if (ValueKind() == QORAttr::Component) {
    QORSpecObject* child = std::get<QORSpecTarget>(value).feature;
    // A feature has one father, and may not aggregate one of its own fathers.
    for (const QORSpecObject* walk = owner_; walk; walk = walk->father_)
      if (walk == child) return E_INVALIDARG;
    if (child && child->aggregating_) {
      QORSpecAttribute* former = child->aggregating_;
      // Appending a component that this list already holds only moves it to the end, leaving
      // father and links untouched.
      if (former == this && IsList() && (index == 0 || index == Size() + 1)) {
        const int at = Locate(child);
        return MoveItem(at, Size());
      }
      // Taken out of its former attribute before it is attached here, so Attach does not find it
      // aggregated twice.
      former->DropTargetsTo(child, nullptr);
      // If the component left this same list, the list is shorter now; an index past the new end
      // becomes an append.
      if (IsList() && index > Size() + 1) index = 0;
    }
  }
  if (!IsList()) {
    QORSpecValue old = std::exchange(single_, std::move(value));
    Unbind(old);
    Attach(single_);
  } else {
    listSet_ = true;
    if (index == 0 || index == Size() + 1) {
      items_.push_back(std::move(value));
      Attach(items_.back());
      NoteSlot(items_.size() - 1);
    } else {
      // No slot is noted for a replacement. The component's hint may be stale, and
      // PositionOfComponent corrects it when it is next needed.
      QORSpecValue old = std::exchange(items_[index - 1], std::move(value));
      Unbind(old);
      Attach(items_[index - 1]);
    }
  }
  Changed();
  return S_OK;
}

// Takes positions 1 to Size() + 1, the last being an append. Unlike Assign, it has no use for
// index 0 or an unset value.
HRESULT QORSpecAttribute::InsertAt(int position, QORSpecValue value) {
  if (!IsList()) return E_INVALIDARG;
  if (position < 1 || position > Size() + 1) return E_INVALIDARG;
  if (position == Size() + 1) return Assign(0, std::move(value));
  if (!owner_ || !Accepts(value) || std::holds_alternative<std::monostate>(value)) return E_INVALIDARG;
  if (ValueKind() == QORAttr::Component) {
    QORSpecObject* child = std::get<QORSpecTarget>(value).feature;
    if (child && child->aggregating_ == this) return MoveItem(Locate(child), position);
    // Appending first lets Assign apply the rules on fathers, and the move then sets the place:
    // inserting at 2 in a list of three appends at 4 and calls MoveItem(4, 2).
    const HRESULT appended = Assign(0, std::move(value));
    if (FAILED(appended)) return appended;
    return MoveItem(Size(), position);
  }
  listSet_ = true;
  items_.insert(items_.begin() + (position - 1), std::move(value));
  Attach(items_[position - 1]);
  Changed();
  return S_OK;
}

// Rotates only the stretch between the two positions, so the other items keep their order: in A B
// C D, moving 1 to 3 gives B C A D, and moving 4 to 2 gives A D B C. The links stay as they are,
// so nothing is attached or unbound.
HRESULT QORSpecAttribute::MoveItem(int from, int to) {
  if (!IsList() || from < 1 || from > Size() || to < 1 || to > Size()) return E_INVALIDARG;
  if (from == to) return S_OK;
  if (from < to)
    std::rotate(items_.begin() + (from - 1), items_.begin() + from, items_.begin() + to);
  else
    std::rotate(items_.begin() + (to - 1), items_.begin() + (from - 1), items_.begin() + from);
  Changed();
  return S_OK;
}

// Returns the first position that links to the feature itself or to an attribute it owns, and 0
// when there is none. Only the direct target counts; chains of attribute links are not followed.
int QORSpecAttribute::Locate(const QORSpecObject* feature) const {
  auto designates = [feature](const QORSpecValue& value) {
    const auto* target = std::get_if<QORSpecTarget>(&value);
    return target && (target->feature == feature || (target->attribute && target->attribute->owner_ == feature));
  };
  if (!feature) return 0;
  if (!IsList()) return designates(single_) ? 1 : 0;
  // The hint serves only a component recorded under this attribute while the name table is
  // regular. If it finds nothing, the walk below decides.
  if (feature->aggregating_ == this && QORSpecNameTable::Regular())
    if (const int position = PositionOfComponent(*feature)) return position;
  for (int position = 1; position <= Size(); ++position)
    if (designates(items_[position - 1])) return position;
  return 0;
}

bool QORSpecAttribute::HoldsAt(std::size_t slot, const QORSpecObject& component) const {
  const auto* target = slot < items_.size() ? std::get_if<QORSpecTarget>(&items_[slot]) : nullptr;
  return target && target->feature == &component;
}

void QORSpecAttribute::NoteSlot(std::size_t slot) const {
  const auto* target = std::get_if<QORSpecTarget>(&items_[slot]);
  // Only the aggregating attribute may write the hint, as a feature has a single slot_. The
  // erasures in front are added in: with two of them, slot 0 is stored as 2.
  if (target && target->feature && target->feature->aggregating_ == this)
    target->feature->slot_ = slot + erasedInFront_;
}

std::size_t QORSpecAttribute::SlotOf(std::size_t known) const {
  // A hint older than the erasures in front would go below zero; the list size is returned
  // instead, which HoldsAt refuses.
  return known >= erasedInFront_ ? known - erasedInFront_ : items_.size();
}

int QORSpecAttribute::PositionOfComponent(const QORSpecObject& component) const {
  // The hint is checked against the list before it is used. A miss renumbers all components in one
  // pass, so later lookups are direct again until the order changes.
  if (!HoldsAt(SlotOf(component.slot_), component))
    for (std::size_t slot = 0; slot < items_.size(); ++slot) NoteSlot(slot);
  const std::size_t slot = SlotOf(component.slot_);
  return HoldsAt(slot, component) ? static_cast<int>(slot) + 1 : 0;
}

void QORSpecAttribute::EraseItem(std::size_t slot) {
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(slot));
  // Erasing the front keeps the other hints valid without rewriting them. In A B C, hinted 0, 1,
  // 2, erasing A raises the counter to 1 and B's hint 1 now yields slot 0. An erasure further back
  // leaves later hints stale until the next renumbering.
  if (slot == 0) ++erasedInFront_;
}

int QORSpecAttribute::SoleComponentPosition(const QORSpecObject* feature, const QORSpecAttribute* attribute) const {
  // A result other than 0 lets DropTargetsTo remove one item without a walk. That needs a regular
  // table, since otherwise the feature might stand in the list more than once.
  if (!IsList() || !feature || attribute || feature->aggregating_ != this || !QORSpecNameTable::Regular()) return 0;
  return PositionOfComponent(*feature);
}

HRESULT QORSpecAttribute::Clear(int index) {
  if (!IsList()) {
    if (!IsSingleIndex(index)) return E_INVALIDARG;
    QORSpecValue old = std::exchange(single_, std::monostate{});
    Unbind(old);
  } else if (index == 0) {
    // The list is emptied before the first Unbind, so no half-cleared list shows while targets are
    // updated. erasedInFront_ may keep its value, because NoteSlot adds it to each new hint.
    QORSpecItems old = std::exchange(items_, {});
    listSet_ = false;
    for (const QORSpecValue& item : old) Unbind(item);
  } else {
    if (index < 1 || index > Size()) return E_INVALIDARG;
    QORSpecValue old = std::move(items_[index - 1]);
    // Later items move up by one, and listSet_ stays true even if this was the last one.
    EraseItem(static_cast<std::size_t>(index - 1));
    Unbind(old);
  }
  Changed();
  return S_OK;
}

// Removes each value that links to the given feature or attribute; either argument may be null and
// then matches nothing. With pending set, a link into another document is replaced by the place of
// its target instead.
void QORSpecAttribute::DropTargetsTo(const QORSpecObject* feature, const QORSpecAttribute* attribute, bool pending) {
  auto hits = [&](const QORSpecValue& value) {
    const auto* target = std::get_if<QORSpecTarget>(&value);
    return target && ((feature && target->feature == feature) || (attribute && target->attribute == attribute));
  };
  // A link into another document outlives the target's document as a pending target.
  auto replacement = [&](const QORSpecValue& value) -> QORSpecValue {
    const auto& target = std::get<QORSpecTarget>(value);
    const QORSpecObject* designated = target.feature ? target.feature : target.attribute->owner_;
    const std::string docId = DocIdOf(designated);
    // Without a document on the target's side there is nothing to find it by later, so the link is
    // simply dropped, as it is within one document and for components.
    if (!pending || docId.empty() || docId == DocIdOf(owner_) || ValueKind() == QORAttr::Component) return {};
    QORSpecPlace place;
    place.docId = docId;
    place.container = designated->Container()->GetContainerName().Str();
    place.number = designated->Number();
    if (target.attribute) place.attributeName = target.attribute->name_;
    QORSpecTarget kept;
    kept.place = std::make_shared<const QORSpecPlace>(std::move(place));
    return kept;
  };
  bool changed = false;
  if (!IsList()) {
    if (hits(single_)) {
      QORSpecValue old = std::exchange(single_, replacement(single_));
      Unbind(old);
      changed = true;
    }
  } else if (const int position = SoleComponentPosition(feature, attribute)) {
    // A component is dropped, never kept as pending: no walk of the list is needed to find it.
    QORSpecValue old = std::move(items_[static_cast<std::size_t>(position - 1)]);
    EraseItem(static_cast<std::size_t>(position - 1));
    Unbind(old);
    changed = true;
  } else {
    // Goes from the back so that an erasure does not shift the positions still to be tested.
    for (std::size_t position = items_.size(); position-- > 0;) {
      if (!hits(items_[position])) continue;
      QORSpecValue kept = replacement(items_[position]);
      QORSpecValue old = std::move(items_[position]);
      // A pending target names no live feature or attribute, so it goes into the slot without an
      // Attach.
      if (std::holds_alternative<std::monostate>(kept))
        EraseItem(position);
      else
        items_[position] = std::move(kept);
      Unbind(old);
      changed = true;
    }
  }
  // Reported once, however many items were dropped.
  if (changed) Changed();
}

// Drops the links to live features and attributes but keeps plain, foreign and pending values.
// Unlike Clear, it does not report a change.
void QORSpecAttribute::DropLinks() {
  auto isLink = [](const QORSpecValue& value) {
    const auto* target = std::get_if<QORSpecTarget>(&value);
    return target && (target->feature || target->attribute);
  };
  if (isLink(single_)) Unbind(std::exchange(single_, std::monostate{}));
  for (std::size_t position = items_.size(); position-- > 0;) {
    if (!isLink(items_[position])) continue;
    QORSpecValue old = std::move(items_[position]);
    EraseItem(position);
    Unbind(old);
  }
}

// Lets go of errors and foreign objects. These are not indexed at any target, so no Unbind is
// needed.
void QORSpecAttribute::DropHeld() {
  auto held = [](const QORSpecValue& value) {
    const auto* target = std::get_if<QORSpecTarget>(&value);
    return std::holds_alternative<QORError_var>(value) || (target && target->foreign);
  };
  if (held(single_)) single_ = std::monostate{};
  items_.EraseIf(held);
}

void QORSpecAttribute::Detach() {
  Unbind(std::exchange(single_, std::monostate{}));
  QORSpecItems old = std::exchange(items_, {});
  listSet_ = false;
  for (const QORSpecValue& item : old) Unbind(item);
  // Values elsewhere that link to this attribute go with it.
  std::vector<QORSpecAttribute*> pointing;
  // Copied first, because each DropTargetsTo unbinds from this attribute and so erases from
  // pointedBy_, which would upset a loop running over it.
  for (const auto& [attribute, count] : pointedBy_) pointing.push_back(attribute);
  for (QORSpecAttribute* attribute : pointing) attribute->DropTargetsTo(nullptr, this);
  pointedBy_.clear();
  // Cleared last: DropTargetsTo reads the owner through the linked attribute to learn its
  // document.
  owner_ = nullptr;
}

QORSpecObject* QORSpecAttribute::FeatureOf(const QORSpecTarget& target) {
  if (target.feature) return target.feature;
  if (target.attribute) return target.attribute->owner_;
  return nullptr;
}

QORSpecObject* QORSpecAttribute::FinalFeature(int index) {
  QORISpecAttribute_var last = GetFinalAttribute(index);
  auto* attribute = dynamic_cast<QORSpecAttribute*>(last.Get());
  if (!attribute) return nullptr;
  // The index belongs to this attribute only. When the chain ended elsewhere, that attribute is
  // read at 0, and if it is a list, at its first item.
  const QORSpecValue* value = attribute->Value(attribute == this ? index : 0);
  if (!value && attribute != this && attribute->IsList()) value = attribute->Value(1);
  const auto* target = value ? std::get_if<QORSpecTarget>(value) : nullptr;
  return target ? target->feature : nullptr;
}

HRESULT QORSpecAttribute::SetObject(QORBaseUnknown* object, int index) {
  // A single link set to nothing is valued with null, which differs from unset; a list takes no null item.
  if (!object) {
    // A component cannot be null, so setting it to nothing clears it.
    if (IsList() || ValueKind() == QORAttr::Component) return IsList() ? E_INVALIDARG : Relinked(Clear(index));
    return Relinked(Assign(index, QORSpecTarget{}));
  }
  QORSpecTarget target;
  QORBaseUnknown* identity = object->Identity();
  // Attributes are tried first, then features; any other object is kept as a foreign reference
  // that the pointedBy_ index does not cover.
  if (auto* attribute = dynamic_cast<QORSpecAttribute*>(identity))
    target.attribute = attribute;
  else if (auto* feature = dynamic_cast<QORSpecObject*>(identity))
    target.feature = feature;
  else
    target.foreign = QORBaseUnknown_var(identity);
  return Relinked(Assign(index, std::move(target)));
}

HRESULT QORSpecAttribute::SetAttribute(QORISpecAttribute* other, int index) {
  auto* attribute = other ? dynamic_cast<QORSpecAttribute*>(other->Identity()) : nullptr;
  // An attribute that was detached from its feature has no owner and cannot be linked to.
  if (!attribute || !attribute->owner_) return E_INVALIDARG;
  QORSpecTarget target;
  target.attribute = attribute;
  return Relinked(Assign(index, std::move(target)));
}

// Tells the listener only after a successful change of an input, when the new link is already in
// place. Assign, Clear and InsertAt do not tell it by themselves.
HRESULT QORSpecAttribute::Relinked(HRESULT status) {
  if (FAILED(status) || !owner_ || quality_ != QORAttr::In) return status;
  if (const auto listener = As<QORIInputLinkListener>(owner_)) listener->InputLinkChanged(this);
  return status;
}

QORBaseUnknown_var QORSpecAttribute::GetObject(int index) {
  const QORSpecValue* value = Value(index);
  const auto* target = value ? std::get_if<QORSpecTarget>(value) : nullptr;
  if (!target) return {};
  if (target->foreign) return target->foreign;
  // A feature is looked up through the whole chain of links, so a link to an attribute yields the
  // feature at its end, or null if there is none.
  return QORBaseUnknown_var(FinalFeature(index));
}

// Goes one step only; GetFinalAttribute follows the chain to its end.
QORISpecAttribute_var QORSpecAttribute::GetConnectedAttribute(int index) {
  const QORSpecValue* value = Value(index);
  const auto* target = value ? std::get_if<QORSpecTarget>(value) : nullptr;
  return target && target->attribute ? QORISpecAttribute_var(target->attribute) : QORISpecAttribute_var();
}

QORISpecAttribute_var QORSpecAttribute::GetFinalAttribute(int index) {
  QORSpecAttribute* walk = this;
  // A chain of links is short, and most attributes have none: the chain is searched along, and only a link
  // allocates.
  std::vector<QORSpecAttribute*> seen;
  for (int at = index;;) {
    const QORSpecValue* value = walk->Value(at);
    const auto* target = value ? std::get_if<QORSpecTarget>(value) : nullptr;
    // Stops where a link would close a circle: with A linked to B and B back to A, the walk from A
    // ends at B. Without any attribute link the result is this attribute.
    if (!target || !target->attribute || target->attribute == this ||
        std::find(seen.begin(), seen.end(), target->attribute) != seen.end())
      break;
    seen.push_back(target->attribute);
    walk = target->attribute;
    // Further steps read index 0, which has no value on a list, so a chain that reaches a list
    // ends there.
    at = 0;
  }
  return QORISpecAttribute_var(walk);
}

QORListValQORISpecAttribute_var QORSpecAttribute::InverseAttrLink(const char* interfaceName) {
  std::vector<QORSpecAttribute*> found;
  for (const auto& [attribute, count] : pointedBy_)
    if (attribute->owner_ && QORSpecInternal::Answers(attribute->owner_, interfaceName)) found.push_back(attribute);
  // pointedBy_ is unordered, so sorting by owner number and then by name gives the same order on
  // each call.
  std::sort(found.begin(), found.end(), [](const QORSpecAttribute* a, const QORSpecAttribute* b) {
    if (a->owner_->Number() != b->owner_->Number()) return a->owner_->Number() < b->owner_->Number();
    return a->name_ < b->name_;
  });
  QORListValQORISpecAttribute_var list;
  for (QORSpecAttribute* attribute : found) list.Append(QORISpecAttribute_var(attribute));
  return list;
}

HRESULT QORSpecAttribute::Unset(int index) { return owner_ ? Relinked(Clear(index)) : E_FAIL; }

namespace {
/// The feature that makes the value of an attribute: through attribute links to the final attribute, then
/// the owner of a linked attribute or the linked feature; null for a value of its own.
QORSpecObject* MakerOf(QORSpecAttribute& attribute) {
  // A list is judged by its first item alone.
  QORISpecAttribute_var final = attribute.GetFinalAttribute(attribute.IsList() ? 1 : 0);
  auto* last = dynamic_cast<QORSpecAttribute*>(final.Get());
  if (last && last != &attribute) return last->Owner();
  const QORSpecValue* value = attribute.Value(attribute.IsList() ? 1 : 0);
  const auto* target = value ? std::get_if<QORSpecTarget>(value) : nullptr;
  return target ? QORSpecAttribute::FeatureOf(*target) : nullptr;
}
}  // namespace

int QORSpecAttribute::IsUpToDate(QORBaseUnknown_var context) {
  QORSpecObject* maker = owner_ ? MakerOf(*this) : nullptr;
  // A value that no feature makes cannot be out of date.
  if (!maker) return 1;
  return As<QORISpecObject>(maker)->IsUpToDate(context);
}

int QORSpecAttribute::Update(QORBaseUnknown_var context) {
  QORSpecObject* maker = owner_ ? MakerOf(*this) : nullptr;
  if (!maker) return 0;
  return As<QORISpecObject>(maker)->Update(context);
}
