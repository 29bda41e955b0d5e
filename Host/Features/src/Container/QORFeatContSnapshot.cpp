// The snapshot of a container's feature attributes: taking it and writing the values back.

#include "Host/Features/QORFeatContSnapshot.h"

#include <unordered_set>

#include "Host/Features/QORSpecAttrKinds.h"

QORFeatContSnapshot::QORFeatContSnapshot(QORFeatCont& container)
    : container_(&container), modifications_(container.modifications_) {
  // While this count is above zero the container accepts records in its log, so deletions made
  // from now on can be undone.
  ++container.undoStates_;
  for (const auto& [number, feature] : container.Features()) {
    FeatureState state{feature, {}};
    for (const QORSpecAttribute_var& attribute : feature->Attributes())
      state.attributes.push_back({attribute, attribute->Single(), attribute->Items()});
    features_.push_back(std::move(state));
  }
}

QORFeatContSnapshot::~QORFeatContSnapshot() {
  // The log serves only snapshots, so the last one to go empties it and releases the features its
  // records hold.
  if (--container_->undoStates_ == 0) container_->modifications_.clear();
}

bool QORFeatContSnapshot::AttributeState::Unchanged() const {
  return attribute->Single() == single && attribute->Items() == items;
}

// Only inputs and components count as edits for `EditedSince`; `Restore` writes back changed
// values of any quality.
bool QORFeatContSnapshot::AttributeState::Defines() const {
  return attribute->GetQuality() == QORAttr::In || attribute->ValueKind() == QORAttr::Component;
}

bool QORFeatContSnapshot::StillMember(const FeatureState& state) const {
  // Compares the object and not just its number, which another feature may have taken meanwhile.
  return container_->FindFeature(state.feature->Number()) == state.feature;
}

void QORFeatContSnapshot::WriteBack(const AttributeState& state) {
  QORSpecAttribute& attribute = *state.attribute;
  if (!attribute.IsList()) {
    attribute.Assign(1, state.single);
    return;
  }
  attribute.Clear(0);
  for (const QORSpecValue& item : state.items) attribute.Assign(0, item);
}

// Works in both directions from the records that both logs share at their start. With A, B in the
// snapshot and A, C, D in the container, D and then C are undone and B is redone.
int QORFeatContSnapshot::Restore() {
  std::vector<QORSpecModification_var>& logged = container_->modifications_;
  std::size_t common = 0;
  while (common < logged.size() && common < modifications_.size() && logged[common] == modifications_[common]) ++common;
  // Both lists are copies, because redoing a deletion logs a new record and so changes the
  // container's log during the loop.
  const std::vector<QORSpecModification_var> undone(logged.begin() + static_cast<std::ptrdiff_t>(common), logged.end());
  const std::vector<QORSpecModification_var> redone(modifications_.begin() + static_cast<std::ptrdiff_t>(common),
                                                    modifications_.end());
  for (auto record = undone.rbegin(); record != undone.rend(); ++record) (*record)->WSUndo();
  // Must come before the write-back, which passes over features that are not in the container.
  ReadmitDeleted(undone);
  const int written = WriteBackAttributes();
  for (const QORSpecModification_var& record : redone) record->WSRedo();
  // Drops the records added by the redo as well, so the log equals the snapshot's before the
  // closing calls run.
  logged = modifications_;
  for (const QORSpecModification_var& record : undone) record->WSAfterUndo();
  for (const QORSpecModification_var& record : redone) record->WSAfterRedo();
  return written;
}

void QORFeatContSnapshot::ReadmitDeleted(const std::vector<QORSpecModification_var>& records) {
  std::vector<QORSpecObject*> deleted;
  for (const QORSpecModification_var& record : records)
    if (QORSpecObject* feature = QORFeatCont::DeletedBy(*record)) deleted.push_back(feature);
  if (deleted.empty()) return;
  // Only a feature held has values to write back: one made since the snapshot stays deleted.
  std::unordered_set<const QORSpecObject*> held;
  for (const FeatureState& state : features_) held.insert(state.feature.Get());
  // A feature with several records is readmitted once: `Readmit` returns at once when it already
  // has a container.
  for (QORSpecObject* feature : deleted)
    if (held.contains(feature)) container_->Readmit(*feature);
}

int QORFeatContSnapshot::WriteBackAttributes() {
  // Every list that changed is emptied before any is filled again, so that a component on its way back to
  // its first father is never refused by the father it went to.
  std::vector<const AttributeState*> changed;
  // All differences are gathered before anything is written, as emptying one list could change
  // what a later comparison sees.
  for (const FeatureState& feature : features_) {
    if (!StillMember(feature)) continue;
    for (const AttributeState& state : feature.attributes)
      if (state.attribute->Owner() == feature.feature.Get() && !state.Unchanged()) changed.push_back(&state);
  }
  for (const AttributeState* state : changed)
    if (state->attribute->IsList()) state->attribute->Clear(0);
  for (const AttributeState* state : changed) WriteBack(*state);
  return static_cast<int>(changed.size());
}

void QORFeatContSnapshot::TakeOutMadeSince() {
  std::unordered_set<const QORSpecObject*> held;
  for (const FeatureState& state : features_) held.insert(state.feature.Get());
  // Gathered first, since `Withdraw` erases from the very map being walked; the handles keep the
  // features alive meanwhile.
  std::vector<QORSpecObject_var> made;
  for (const auto& [number, feature] : container_->Features())
    if (!held.contains(feature.Get())) made.push_back(feature);
  for (const QORSpecObject_var& feature : made) container_->Withdraw(*feature);
}

bool QORFeatContSnapshot::EditedSince() const {
  // Equal counts, with each held feature still a member, also rule out an added one: held 1 and 2
  // against present 1 and 3 passes the count but fails at 2.
  if (container_->modifications_ != modifications_ || container_->Features().size() != features_.size()) return true;
  for (const FeatureState& feature : features_) {
    if (!StillMember(feature)) return true;
    for (const AttributeState& state : feature.attributes)
      if (state.attribute->Owner() == feature.feature.Get() && state.Defines() && !state.Unchanged()) return true;
  }
  return false;
}
