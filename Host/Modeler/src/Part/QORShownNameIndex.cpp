// The index of shown names of a part's features: recording, forgetting, rebuilding and whether a name is taken.

#include "Host/Modeler/Part/QORShownNameIndex.h"

#include "Host/Features/QORIAlias.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"

namespace {

// Goes through the identity object, so that different interfaces of one feature lead to the same
// pointer. The result is null for an object that is no QORSpecObject.
QORSpecObject* SpecObjectOf(const QORBaseUnknown_var& object) {
  return object ? dynamic_cast<QORSpecObject*>(object->Identity()) : nullptr;
}

// The feature must not be null; Refresh tests the part before it calls this.
QORFeatCont* FeatureContainerOf(const QORISpecObject_var& feature) {
  const QORIContainer_var container = feature->GetFeatContainer();
  return container ? dynamic_cast<QORFeatCont*>(container->Identity()) : nullptr;
}

}  // namespace

// An alias interface decides alone: its text is returned as it is, with no fallback to the
// feature's name.
std::wstring QORShownNameIndex::ShownName(const QORISpecObject_var& feature) {
  if (const auto alias = As<QORIAlias>(feature)) return alias->GetAlias().Str();
  return feature->GetName().Str();
}

// Counts from the tree itself without using the index, in the same form as Counts().
std::map<std::wstring, int> QORShownNameIndex::CountsByScan(const QORISpecObject_var& part) {
  std::map<std::wstring, int> counts;
  for (const QORISpecObject_var& feature : part->ListComponentsTree("QORBaseUnknown")) ++counts[ShownName(feature)];
  return counts;
}

// Must return true before IsTaken or Counts is relied on; false tells the caller to scan the tree
// itself.
bool QORShownNameIndex::Refresh(const QORISpecObject_var& part) {
  QORSpecObject* const partObject = SpecObjectOf(part);
  QORFeatCont* const container = part ? FeatureContainerOf(part) : nullptr;
  if (!partObject || !container) return false;
  // The stored entries hold only for one container, one part and one level generation. If one of
  // these differs, or the log says that everything changed, single numbers are not enough and the
  // index is rebuilt.
  if (!changes_ || changes_->all || container != container_ || partObject != part_ ||
      levels_ != QORLevels::Generation())
    return Rebuild(*container, *partObject);
  // The numbers are copied and the log emptied before the work starts, so that a change logged
  // during the loop is not wiped with the old ones.
  std::vector<std::int32_t> pending(changes_->numbers.begin(), changes_->numbers.end());
  changes_->numbers.clear();
  while (!pending.empty()) {
    const std::int32_t number = pending.back();
    pending.pop_back();
    Retake(*container, number, pending);
  }
  // What asking for names changed stays in the log, for the next refresh.
  if (changes_->all) return Rebuild(*container, *partObject);
  // Comes last, because Retake may have added or removed numbers in askedAgain_.
  AskAgain();
  return true;
}

bool QORShownNameIndex::Rebuild(QORFeatCont& container, QORSpecObject& part) {
  container_ = &container;
  part_ = &part;
  // The log is followed before the tree is listed, so that changes caused by the listing can still
  // reach it.
  changes_ = container.FollowChanges();
  changes_->all = false;
  levels_ = QORLevels::Generation();
  entries_.clear();
  held_.clear();
  askedAgain_.clear();
  const QORListValQORISpecObject_var tree = QORISpecObject_var(&part)->ListComponentsTree("QORBaseUnknown");
  for (const QORISpecObject_var& feature : tree) {
    const QORSpecObject* member = SpecObjectOf(feature);
    // Entries are keyed by a number that is looked up in this one container, so a member from
    // elsewhere cannot be held. All members are tested before the first is recorded, which leaves
    // the index empty rather than half filled.
    if (!member || member->Container() != &container) {
      changes_.reset();  // scanned, and built again at the next refresh
      return false;
    }
  }
  for (const QORISpecObject_var& feature : tree) Record(SpecObjectOf(feature)->Number(), feature);
  AskAgain();
  return true;
}

// Drops what was known under the number and records it afresh, which covers new, renamed, moved
// and deleted features alike. Whether it was in the tree must be read before Forget erases the
// entry.
void QORShownNameIndex::Retake(QORFeatCont& container, std::int32_t number, std::vector<std::int32_t>& pending) {
  const QORSpecObject_var feature = container.FindFeature(number);
  const auto known = entries_.find(number);
  const bool wasInTree = known != entries_.end() && known->second.inTree;
  const bool inTree = feature && InTree(*feature);
  Forget(number);
  if (inTree) Record(number, QORISpecObject_var(feature.Get()));
  // If a feature entered or left the tree, its components did so with it, though the log may name
  // only the feature itself. They are queued in pending and pass their own change on in the same
  // way.
  if (!feature || inTree == wasInTree) return;
  for (const QORISpecObject_var& component : feature->ListComponents("QORBaseUnknown"))
    if (const QORSpecObject* member = SpecObjectOf(component))
      if (member->Container() == &container) pending.push_back(member->Number());
}

void QORShownNameIndex::Record(std::int32_t number, const QORISpecObject_var& feature) {
  Entry& entry = entries_[number];
  entry.inTree = true;
  // The name of such a feature is not kept in held_; AskAgain asks for it at every successful
  // refresh.
  entry.asksAgain = static_cast<bool>(As<QORIMfBRepPriv>(feature));
  if (entry.asksAgain) {
    askedAgain_.insert(number);
    return;
  }
  entry.name = ShownName(feature);
  ++held_[entry.name];
}

void QORShownNameIndex::Forget(std::int32_t number) {
  const auto known = entries_.find(number);
  if (known == entries_.end()) return;
  // The count is lowered under the stored name, not the present one, which may already differ. A
  // name held twice goes from 2 to 1; at 0 it is erased.
  if (known->second.inTree && !known->second.asksAgain) {
    const auto name = held_.find(known->second.name);
    if (name != held_.end() && --name->second <= 0) held_.erase(name);
  }
  askedAgain_.erase(number);
  entries_.erase(known);
}

// heldNow_ is built from nothing each time, so old names need no subtraction. A number whose
// feature is gone gets an empty name and adds no count.
void QORShownNameIndex::AskAgain() {
  heldNow_.clear();
  for (const std::int32_t number : askedAgain_) {
    Entry& entry = entries_[number];
    const QORSpecObject_var feature = container_->FindFeature(number);
    entry.name = feature ? ShownName(QORISpecObject_var(feature.Get())) : std::wstring();
    if (feature) ++heldNow_[entry.name];
  }
}

// The climb starts at the father, so the part does not count as a member of its own tree.
bool QORShownNameIndex::InTree(const QORSpecObject& feature) const {
  for (const QORSpecObject* father = feature.Father(); father; father = father->Father())
    if (father == part_) return true;
  return false;
}

// A name may be held in both maps at once, by features with kept names and by those asked again,
// so the two counts are added.
int QORShownNameIndex::HeldBy(const std::wstring& name) const {
  int count = 0;
  if (const auto held = held_.find(name); held != held_.end()) count += held->second;
  if (const auto held = heldNow_.find(name); held != heldNow_.end()) count += held->second;
  return count;
}

// The feature's own hold is taken off: a count of 1 that is its own becomes 0 and the name is
// free, while 2 leaves 1 and it is taken. Numbers mean something only within one container, hence
// the container test.
bool QORShownNameIndex::IsTaken(const std::wstring& name, const QORISpecObject_var& feature) const {
  int count = HeldBy(name);
  const QORSpecObject* asked = SpecObjectOf(feature);
  if (asked && asked->Container() == container_)
    if (const auto own = entries_.find(asked->Number()); own != entries_.end() && own->second.name == name) --count;
  return count > 0;
}

std::map<std::wstring, int> QORShownNameIndex::Counts() const {
  std::map<std::wstring, int> counts(held_.begin(), held_.end());
  for (const auto& [name, count] : heldNow_) counts[name] += count;
  return counts;
}
