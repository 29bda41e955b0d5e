#include "Host/Features/QORFeatContSnapshot.h"

QORFeatContSnapshot::QORFeatContSnapshot(QORFeatCont& container) : container_(&container) {
  for (const auto& [number, feature] : container.Features()) {
    FeatureState state{feature, {}};
    for (const QORSpecAttribute_var& attribute : feature->Attributes())
      state.attributes.push_back({attribute, attribute->Single(), attribute->Items()});
    features_.push_back(std::move(state));
  }
}

bool QORFeatContSnapshot::AttributeState::Unchanged() const {
  return attribute->Single() == single && attribute->Items() == items;
}

bool QORFeatContSnapshot::StillMember(const FeatureState& state) const {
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

int QORFeatContSnapshot::Restore() {
  // Every list that changed is emptied before any is filled again, so that a component on its way back to
  // its first father is never refused by the father it went to.
  std::vector<const AttributeState*> changed;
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
