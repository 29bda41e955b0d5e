// Services of the feature modeler: copy buffers, external inputs, local values, the clock and the stamps.

#include "Host/Features/QORSpecServices.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>
#include <vector>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecCycleError.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Features/src/QORSpecInternal.h"
#include "Host/Runtime/QORWeakRef.h"

namespace {
// A negative value, the initial state, means the clock is not steered and Now() reads the system
// clock. Zero counts as steered: Set(0) holds Now() at 0, and Set(-1) gives it back to the system
// clock.
std::int64_t& SteeredClock() {
  static std::int64_t seconds = -1;
  return seconds;
}
// Starts at 0, so the first stamp handed out by Next() is 1.
std::int64_t& StampCounter() {
  static std::int64_t counter = 0;
  return counter;
}
}  // namespace

// Gives 1 only for a feature container that is marked as a clip source and still holds a feature;
// null, another kind of container or an empty one gives 0.
int QORSpecIsClipSource(QORBaseUnknown* container) {
  auto* features = container ? dynamic_cast<QORFeatCont*>(container->Identity()) : nullptr;
  return features && features->IsClipSource() && !features->Features().empty() ? 1 : 0;
}

// Walks depth first and reports only a cycle that passes through the given feature; one lying
// further up its inputs without it gives an empty result. If A takes B, B takes C and C takes A,
// the path is A, B, C when A turns up again, and the error lists them in that order.
QORError_var QORUpdateFindCycle(QORBaseUnknown* feature) {
  QORSpecObject* start = QORSpecInternal::FeatureOfObject(feature);
  if (!start) return {};
  // A walk with a stack of its own along the inputs; the path from the start is the stack's features.
  struct Frame {
    QORSpecObject* feature;
    // A copy of the feature's inputs taken when the frame is made, with next as the position
    // reached in it.
    std::vector<QORSpecObject*> inputs;
    std::size_t next = 0;
  };
  std::vector<Frame> path{{start, start->Inputs()}};
  std::unordered_set<QORSpecObject*> seen{start};
  while (!path.empty()) {
    Frame& top = path.back();
    if (top.next == top.inputs.size()) {
      path.pop_back();
      continue;
    }
    // The position moves on before the push below, which may reallocate the path and leave top
    // dangling; top must not be used after that push.
    QORSpecObject* input = top.inputs[top.next++];
    if (input == start) {
      QORListValQORISpecObject_var members;
      for (const Frame& frame : path) members.Append(As<QORISpecObject>(frame.feature));
      return QORMake<QORSpecCycleError>(std::move(members), true);
    }
    // A feature met before is either finished, and then did not lead back to the start, or still
    // on the path and being walked. Skipping it loses no cycle through the start and makes the
    // walk end on cycles that leave the start out.
    if (!seen.insert(input).second) continue;
    path.push_back({input, input->Inputs()});
  }
  return {};
}

// Refuses a feature as its own input, and answers S_FALSE for an input already there without
// marking the owner for rebuild. Longer cycles are not looked for here; QORUpdateFindCycle finds
// them along these same inputs.
HRESULT QORSpecAddINAttribute(QORBaseUnknown* feature, QORBaseUnknown* input) {
  QORSpecObject* owner = QORSpecInternal::FeatureOfObject(feature);
  QORSpecObject* source = QORSpecInternal::FeatureOfObject(input);
  if (!owner || !source || owner == source) return E_INVALIDARG;
  const auto& inputs = owner->Inputs();
  if (std::find(inputs.begin(), inputs.end(), source) != inputs.end()) return S_FALSE;
  owner->AddInput(source);
  owner->MarkForRebuild();
  return S_OK;
}

// S_OK says only that both features were resolved: it is returned whether or not source was among
// the inputs.
HRESULT QORSpecRemoveINAttribute(QORBaseUnknown* feature, QORBaseUnknown* input) {
  QORSpecObject* owner = QORSpecInternal::FeatureOfObject(feature);
  QORSpecObject* source = QORSpecInternal::FeatureOfObject(input);
  if (!owner || !source) return E_INVALIDARG;
  owner->RemoveInput(source);
  return S_OK;
}

namespace {

/// The external inputs of a feature, kept as its attachment.
class QORSpecExternalInputs : public QORBaseUnknown {
  QOR_CLASS(QORSpecExternalInputs);

 public:
  // Weak, so an external input is not kept alive by the feature that names it. Entries whose
  // feature is gone are skipped when listing and erased at the next add.
  std::vector<QORWeakRef<QORSpecObject>> inputs;
};

// Only the address serves, as the key of the attachment; the value is not read.
const char kExternalInputs = 0;

// Without make, a feature that has no external inputs yet gives null and gains no attachment, so
// asking or removing leaves it as it was. The raw pointer returned relies on the attachment to
// hold the object once the local handle is gone.
QORSpecExternalInputs* ExternalInputsOf(QORSpecObject* owner, bool make) {
  auto* kept = static_cast<QORSpecExternalInputs*>(owner->GetAttachment(&kExternalInputs));
  if (kept || !make) return kept;
  const auto made = QORMake<QORSpecExternalInputs>();
  owner->SetAttachment(&kExternalInputs, made.Get());
  return made.Get();
}

}  // namespace

QOR_REGISTER(QORSpecExternalInputs);

// External inputs are kept apart from Inputs(): adding one neither marks the owner for rebuild nor
// shows up in the cycle walk.
HRESULT QORSpecAddINExternal(QORBaseUnknown* feature, QORBaseUnknown* input) {
  QORSpecObject* owner = QORSpecInternal::FeatureOfObject(feature);
  QORSpecObject* source = QORSpecInternal::FeatureOfObject(input);
  if (!owner || !source || owner == source) return E_INVALIDARG;
  QORSpecExternalInputs* kept = ExternalInputsOf(owner, true);
  // Dead entries go first, so the list does not grow with features that no longer exist.
  std::erase_if(kept->inputs, [](const QORWeakRef<QORSpecObject>& weak) { return !weak.GetRaw(); });
  for (const QORWeakRef<QORSpecObject>& weak : kept->inputs)
    if (weak.GetRaw() == source) return S_FALSE;
  kept->inputs.emplace_back(source);
  return S_OK;
}

// Answers S_FALSE when there was nothing to remove, either because the owner has no attachment or
// because source is not in it.
HRESULT QORSpecRemoveINExternal(QORBaseUnknown* feature, QORBaseUnknown* input) {
  QORSpecObject* owner = QORSpecInternal::FeatureOfObject(feature);
  QORSpecObject* source = QORSpecInternal::FeatureOfObject(input);
  if (!owner || !source) return E_INVALIDARG;
  QORSpecExternalInputs* kept = ExternalInputsOf(owner, false);
  if (!kept) return S_FALSE;
  const auto erased =
      std::erase_if(kept->inputs, [source](const QORWeakRef<QORSpecObject>& weak) { return weak.GetRaw() == source; });
  return erased ? S_OK : S_FALSE;
}

QORListValQORISpecObject_var QORSpecListINExternal(QORBaseUnknown* feature) {
  QORListValQORISpecObject_var list;
  QORSpecObject* owner = QORSpecInternal::FeatureOfObject(feature);
  QORSpecExternalInputs* kept = owner ? ExternalInputsOf(owner, false) : nullptr;
  if (!kept) return list;
  for (const QORWeakRef<QORSpecObject>& weak : kept->inputs)
    if (QORSpecObject* input = weak.GetRaw()) list.Append(As<QORISpecObject>(QORBaseUnknown_var(input)));
  return list;
}

// S_OK means the value is the attribute's own, S_FALSE that it is taken from another attribute. A
// link to a whole feature names no attribute and so still counts as local.
HRESULT QORSpecIsLocalValue(QORISpecAttribute* attribute) {
  auto* held = attribute ? dynamic_cast<QORSpecAttribute*>(attribute->Identity()) : nullptr;
  if (!held) return E_INVALIDARG;
  // List values are numbered from 1 and a single value is at 0, so a list is judged by its first
  // value alone.
  const QORSpecValue* value = held->Value(held->IsList() ? 1 : 0);
  // A list that was set but holds nothing is local; anything else without a value is an error.
  if (!value && !(held->IsList() && held->ListIsSet())) return E_FAIL;
  const auto* target = value ? std::get_if<QORSpecTarget>(value) : nullptr;
  return target && target->attribute ? S_FALSE : S_OK;
}

QORISpecObject_var QORSpecFindByNumber(QORBaseUnknown* container, std::int32_t number) {
  auto* features = container ? dynamic_cast<QORFeatCont*>(container->Identity()) : nullptr;
  // Feature numbers start at 1, so zero and negative numbers are turned away before the search.
  if (!features || number <= 0) return {};
  return As<QORISpecObject>(features->FindFeature(number));
}

std::int64_t QORSpecClock::Now() {
  if (SteeredClock() >= 0) return SteeredClock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
void QORSpecClock::Set(std::int64_t seconds) { SteeredClock() = seconds; }

std::int64_t QORSpecStamps::Next() { return ++StampCounter(); }
// Raises the counter to a stamp already in use, so that later ones come after it. With the counter
// at 5, Cover(9) makes Next() give 10, while Cover(3) changes nothing.
void QORSpecStamps::Cover(std::int64_t stamp) {
  if (stamp > StampCounter()) StampCounter() = stamp;
}

namespace {
/// The attribute of the key when it is one of the feature's own.
QORSpecAttribute* OwnAttribute(QORBaseUnknown* feature, const QORISpecAttrKey_var& key) {
  auto* attribute = key ? dynamic_cast<QORSpecAttribute*>(key->Identity()) : nullptr;
  if (!feature || !attribute || !attribute->Owner()) return nullptr;
  // Identities are compared because the caller may hold the feature through another of its
  // interfaces, at a different address.
  return attribute->Owner()->Identity() == feature->Identity() ? attribute : nullptr;
}
}  // namespace

int QORSpecIsValidKey(QORBaseUnknown* feature, const QORISpecAttrKey_var& key) {
  return OwnAttribute(feature, key) ? 1 : 0;
}

// Only a list attribute can be switched; a key of another feature is refused just like a null one.
HRESULT QORSpecSetArrayMode(QORBaseUnknown* feature, const QORISpecAttrKey_var& key) {
  QORSpecAttribute* attribute = OwnAttribute(feature, key);
  if (!attribute || !attribute->IsList()) return E_INVALIDARG;
  attribute->SetArrayStorage(true);
  return S_OK;
}

int QORSpecIsArrayMode(QORBaseUnknown* feature, const QORISpecAttrKey_var& key) {
  const QORSpecAttribute* attribute = OwnAttribute(feature, key);
  return attribute && attribute->IsArrayStorage() ? 1 : 0;
}
