// The base implementation of features: naming, structure and attributes on the feature's data, and the
// update engine.

#include "Host/Features/QORSpecObjectExt.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecCycleError.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/src/QORSpecInternal.h"
#include "Host/Features/src/QORSpecNameTable.h"
#include "Host/Runtime/QORAddressTable.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORScopeGuard.h"

QOR_REGISTER(QORSpecObjectExt).Kind(2);

namespace {

QORISpecObject_var Handle(QORSpecObject* feature) { return As<QORISpecObject>(feature); }

/// The features whose build is running, innermost last.
std::vector<QORSpecObject*>& Building() {
  static std::vector<QORSpecObject*> building;
  return building;
}

[[noreturn]] void ThrowCycle(const std::vector<QORSpecObject*>& members, bool looped) {
  QORListValQORISpecObject_var cycle;
  for (QORSpecObject* member : members) cycle.Append(Handle(member));
  QORThrowError<QORSpecCycleError>(__FILE__, __LINE__, std::move(cycle), looped);
}

/// A feature under build asked again: the members run from it to the innermost build, then `asking`.
[[noreturn]] void ThrowReentered(QORSpecObject* reentered, QORSpecObject* asking) {
  const auto& building = Building();
  std::vector<QORSpecObject*> members(std::find(building.begin(), building.end(), reentered), building.end());
  if (asking && std::find(members.begin(), members.end(), asking) == members.end()) members.push_back(asking);
  ThrowCycle(members, false);
}

bool IsBuilding(QORSpecObject* feature) {
  const auto& building = Building();
  return std::find(building.begin(), building.end(), feature) != building.end();
}

/// A feature whose update runs, and whether a mark put one of its inputs out of date meanwhile.
struct RunningUpdate {
  QORSpecObject* feature;
  bool reimpacted = false;
};

/// The updates that run, outermost first.
std::vector<RunningUpdate>& RunningUpdates() {
  static std::vector<RunningUpdate> running;
  return running;
}

/// Holds a feature's place among the running updates for the length of its update.
class UpdateInProgress {
 public:
  explicit UpdateInProgress(QORSpecObject& feature) : depth_(RunningUpdates().size()) {
    RunningUpdates().push_back({&feature});
  }
  ~UpdateInProgress() { RunningUpdates().resize(depth_); }
  UpdateInProgress(const UpdateInProgress&) = delete;
  UpdateInProgress& operator=(const UpdateInProgress&) = delete;

  bool Reimpacted() const { return RunningUpdates()[depth_].reimpacted; }

 private:
  std::size_t depth_;
};

/// A mark reached `feature` from an input that it put out of date.
void NoteReimpact(QORSpecObject* feature) {
  for (RunningUpdate& running : RunningUpdates())
    if (running.feature == feature) running.reimpacted = true;
}

/// Whether an input needs an update, asked of the input's own behaviour. A mechanical feature its user
/// deactivated that is out of date needs one too: its update builds nothing, but updates first what it takes
/// in, which what reads through it (a shape after a deactivated one, whose chain runs through it) reads. Any
/// other inactive input, as an import's input that waits for its synchronisation, stays out of the update with
/// what it takes in. A mechanical feature's activity therefore decides nothing, and is not asked.
bool NeedsUpdate(QORSpecObject* input, const QORBaseUnknown_var& context) {
  static const QORIID mechanical = QORIID::Intern("QORIMechanicalProperties");
  QORISpecObject_var spec = Handle(input);
  if (!spec) return false;
  if (!Answers(spec.Get(), mechanical) && spec->IsInactive()) return false;
  return !spec->IsUpToDate(context);
}

/// Whether the feature, just built, reads an input that went out of date again while it updated: a mark
/// that reached the feature meanwhile (`reimpacted`), or an input that its own update left out of date so.
/// An input out of date by its own rule, as a link that waits for its reader, does not count. Without a mark
/// and with no feature left out of date, no input counts, and the inputs are not read.
bool ReadsAnInputOutOfDateAgain(QORSpecObject& feature, bool reimpacted, const QORBaseUnknown_var& context) {
  if (!reimpacted && QORSpecObject::LeftOutOfDateCount() == 0) return false;
  const std::vector<QORSpecObject*> inputs = feature.Inputs();
  return std::any_of(inputs.begin(), inputs.end(), [&](QORSpecObject* input) {
    return (reimpacted || input->LeftOutOfDate()) && NeedsUpdate(input, context);
  });
}

/// What an update does before its feature's build: the inputs to update, and the feature's own inputs as the
/// plan read them.
struct UpdatePlan {
  std::vector<QORSpecObject*> order;
  std::vector<QORSpecObject*> rootInputs;
};

/// Where the walk of an update's inputs stands with each feature it reached. Most updates reach a handful of
/// features, which are searched along in place; an update that reaches more keeps a table from then on.
class PlanStates {
 public:
  const int* Find(const QORSpecObject* feature) const {
    if (spilled_) return table_.Find(feature);
    for (std::size_t index = 0; index < count_; ++index)
      if (near_[index].feature == feature) return &near_[index].state;
    return nullptr;
  }

  void Set(const QORSpecObject* feature, int state) {
    if (spilled_) {
      *table_.Insert(feature).first = state;
      return;
    }
    for (std::size_t index = 0; index < count_; ++index)
      if (near_[index].feature == feature) {
        near_[index].state = state;
        return;
      }
    if (count_ < kNear) {
      near_[count_++] = {feature, state};
      return;
    }
    table_.Reserve(2 * kNear);
    for (const Near& entry : near_) *table_.Insert(entry.feature).first = entry.state;
    spilled_ = true;
    *table_.Insert(feature).first = state;
  }

 private:
  static constexpr std::size_t kNear = 16;
  struct Near {
    const QORSpecObject* feature = nullptr;
    int state = 0;
  };
  std::array<Near, kNear> near_{};
  std::size_t count_ = 0;
  bool spilled_ = false;
  QORAddressTable<int> table_;
};

/// The inputs of `root` that need an update, each once, every one after its own inputs. Walks with a stack
/// of its own, so that a long chain of inputs costs no call depth. A cycle among them is thrown, looped,
/// with its members in order.
UpdatePlan PlanInputs(QORSpecObject* root, const QORBaseUnknown_var& context) {
  struct Frame {
    QORSpecObject* feature;
    std::vector<QORSpecObject*> inputs;
    std::size_t next = 0;
  };
  enum State : int { Open = 1, Done = 2 };
  PlanStates state;
  state.Set(root, Open);
  std::vector<Frame> frames;
  frames.push_back({root, root->Inputs()});
  UpdatePlan plan;
  while (!frames.empty()) {
    Frame& top = frames.back();
    if (top.next == top.inputs.size()) {
      state.Set(top.feature, Done);
      if (top.feature != root)
        plan.order.push_back(top.feature);
      else
        plan.rootInputs = std::move(top.inputs);
      frames.pop_back();
      continue;
    }
    QORSpecObject* input = top.inputs[top.next++];
    if (const int* found = state.Find(input)) {
      if (*found == Done) continue;
      std::vector<QORSpecObject*> members;
      auto from = std::find_if(frames.begin(), frames.end(), [input](const Frame& f) { return f.feature == input; });
      for (; from != frames.end(); ++from) members.push_back(from->feature);
      ThrowCycle(members, true);
    }
    if (IsBuilding(input)) ThrowReentered(input, root);
    if (!NeedsUpdate(input, context)) {
      state.Set(input, Done);
      continue;
    }
    state.Set(input, Open);
    frames.push_back({input, input->Inputs()});
  }
  return plan;
}

}  // namespace

QORSpecObjectExt::QORSpecObjectExt() = default;
QORSpecObjectExt::~QORSpecObjectExt() = default;

QORSpecObject& QORSpecObjectExt::Feature() const {
  if (!feature_) {
    feature_ = dynamic_cast<QORSpecObject*>(Identity());
    if (!feature_) QORThrowError<QORInternalError>(__FILE__, __LINE__, 0x20001u, "NotAFeature", "QORHostError");
  }
  return *feature_;
}

// Instantiation.

namespace {

/// Copies declarations and values from `source` to `copy`; components are instantiated with it.
void CopyAttributes(QORSpecObject& source, QORSpecObject& copy, unsigned char flag, QORFeatCont& container) {
  for (const QORSpecAttribute_var& attribute : source.Attributes()) {
    QORSpecAttribute* made = copy.FindAttribute(attribute->Name());
    if (!made)
      made = copy.AddAttributeData(attribute->Name().c_str(), attribute->GetType(),
                                   attribute->IsList() ? attribute->GetListType() : 0, attribute->GetQuality());
    if (!made) continue;
    auto copyValue = [&](const QORSpecValue& value, int index) {
      if (std::holds_alternative<std::monostate>(value)) return;
      const auto* target = std::get_if<QORSpecTarget>(&value);
      if (target && attribute->ValueKind() == QORAttr::Component) {
        if (!target->feature) return;
        QORISpecObject_var child = Handle(target->feature);
        QORISpecObject_var childCopy =
            child->Instanciate(target->feature->GetName(), As<QORIContainer>(&container), flag);
        if (QORSpecObject* madeChild = QORSpecInternal::FeatureOfObject(childCopy.Get())) {
          QORSpecTarget placed;
          placed.feature = madeChild;
          made->Assign(index, std::move(placed));
        }
        return;
      }
      made->Assign(index, value);
    };
    if (attribute->IsList()) {
      if (attribute->ListIsSet()) made->MarkListSet();
      for (const QORSpecValue& item : attribute->Items()) copyValue(item, 0);
    } else {
      copyValue(attribute->Single(), 0);
    }
  }
}

}  // namespace

QORISpecObject_var QORSpecObjectExt::Instanciate(const QORUnicodeString& name, const QORIContainer_var& container,
                                                 unsigned char flag) {
  QORSpecObject& source = Feature();
  QORFeatCont* target = container ? dynamic_cast<QORFeatCont*>(container->Identity()) : source.Container();
  if (!target || target->GetLoadState() == 0) return {};
  QORSpecObject_var copy = target->CreateFeature(source.GetLateType());
  if (!copy) return {};
  copy->Rename(name);
  copy->startUpObject_ = source.startUp_ ? QORSpecObject_var(&source) : source.startUpObject_;
  copy->catalog_ = source.catalog_;
  copy->reference_ = QORBaseUnknown_WR(&source);
  copy->inactive_ = source.inactive_;
  CopyAttributes(source, *copy, flag, *target);
  for (const auto& property : source.properties_)
    if (property.persistent) copy->properties_.push_back(property);
  copy->SetOutOfDate(true);
  return Handle(copy.Get());
}

// Names, types and identity.

QORUnicodeString QORSpecObjectExt::GetName() { return Feature().name_; }

HRESULT QORSpecObjectExt::SetName(const QORUnicodeString& name) {
  Feature().Rename(name);
  Feature().Touch();
  return S_OK;
}

QORUnicodeString QORSpecObjectExt::GetDisplayName() {
  QORSpecObject& feature = Feature();
  if (!feature.name_.IsEmpty()) return feature.name_;
  return QORUnicodeString(feature.IsA()) + QORUnicodeString(".") + QORUnicodeString::BuildFromNum(feature.Number());
}

namespace {

/// The feature's type and the first number of it free under the father.
QORUnicodeString AutomaticName(QORSpecObject& feature, QORSpecObject& father) {
  const std::wstring stem = QORUnicodeString(feature.IsA()).Str();
  return QORUnicodeString(stem + L"." + std::to_wstring(QORSpecNameTable::FirstFreeNumber(father, stem)));
}

}  // namespace

QORISpecObject_var QORSpecObjectExt::GetAutoNameFather() {
  const QORBaseUnknown_var father = Feature().autoNameFather_.Get();
  return father ? As<QORISpecObject>(father) : QORISpecObject_var();
}

void QORSpecObjectExt::SetAutoNameFather(const QORISpecObject_var& father) {
  QORSpecObject& feature = Feature();
  QORSpecObject* const previous = QORSpecInternal::FeatureOfObject(feature.autoNameFather_.GetRaw());
  QORSpecObject* const next = father ? QORSpecInternal::FeatureOfObject(father->Identity()) : nullptr;
  if (previous && previous != next) {
    QORSpecNameTable::Left(feature, *previous);
    std::erase_if(previous->namedAfter_, [&](const QORBaseUnknown_WR& named) {
      return !named.IsAlive() || named.GetRaw() == feature.Identity();
    });
    previous->namedAfterSwept_ = previous->namedAfter_.size();
  }
  feature.autoNameFather_ = QORBaseUnknown_WR(next ? next->Identity() : nullptr);
  if (!next) return;
  if (previous != next) {
    // Features that ended are let go of once the list doubled since it last was, so that a father naming
    // many features does not walk them all for each.
    if (next->namedAfter_.size() >= 2 * next->namedAfterSwept_) {
      std::erase_if(next->namedAfter_, [](const QORBaseUnknown_WR& named) { return !named.IsAlive(); });
      next->namedAfterSwept_ = next->namedAfter_.size();
    }
    next->namedAfter_.emplace_back(feature.Identity());
    QORSpecNameTable::Joined(feature, *next);
  }
  // The feature counts among those named after the father already, with no name yet.
  if (!feature.startUp_ && feature.name_.IsEmpty()) QORSpecObjectExt::SetName(AutomaticName(feature, *next));
}

std::int32_t QORSpecObjectExt::GetUniqueIdentifier() { return Feature().Number(); }

HRESULT QORSpecObjectExt::GetTimeStamps(std::int64_t& created, std::int64_t& modified) {
  created = Feature().created_;
  modified = Feature().modified_;
  return S_OK;
}

QORString QORSpecObjectExt::GetType() { return QORString(Feature().IsA()); }

QORString QORSpecObjectExt::GetSuperType() {
  const QORLateType* parent = Feature().GetLateType()->Parent();
  return parent ? QORString(parent->Name()) : QORString();
}

QORISpecObject_var QORSpecObjectExt::GetReference() {
  QORBaseUnknown_var reference = Feature().reference_.Get();
  return As<QORISpecObject>(reference);
}

QORISpecObject_var QORSpecObjectExt::GetStartUp() {
  QORSpecObject& feature = Feature();
  return Handle(feature.startUp_ ? &feature : feature.startUpObject_.Get());
}

int QORSpecObjectExt::IsStartUp() { return Feature().startUp_ ? 1 : 0; }

int QORSpecObjectExt::IsSubTypeOf(const char* typeName) {
  if (!typeName || !*typeName) return 0;
  QORSpecObject& feature = Feature();
  if (feature.IsAKindOf(typeName)) return 1;
  // A start-up name that differs from its type's. The update asks this of every feature it passes, so the
  // container finds the start-up of each name once.
  QORFeatCont* container = feature.Container();
  if (!container || container->StartUps().empty()) return 0;
  const QORSpecObject* startUp = container->StartUpNamed(typeName);
  return startUp ? feature.GetLateType()->IsAKindOf(startUp->GetLateType()) : 0;
}

// Structure.

QORISpecObject_var QORSpecObjectExt::GetFather() { return Handle(Feature().Father()); }

QORISpecObject_var QORSpecObjectExt::GetRootFather() {
  QORSpecObject* walk = &Feature();
  while (walk->Father()) walk = walk->Father();
  return Handle(walk);
}

HRESULT QORSpecObjectExt::ChangeFather(const QORISpecAttrKey_var& oldKey, const QORISpecObject_var& newFather,
                                       const QORISpecAttrKey_var& newKey) {
  QORSpecObject& feature = Feature();
  if (oldKey && feature.Father() && feature.Father()->Resolve(oldKey) != feature.AggregatingAttribute())
    return E_INVALIDARG;
  if (!newFather)
    return feature.AggregatingAttribute()
               ? feature.AggregatingAttribute()->Clear(
                     feature.AggregatingAttribute()->IsList() ? feature.AggregatingAttribute()->Locate(&feature) : 0)
               : S_FALSE;
  QORSpecObject* father = QORSpecInternal::FeatureOfObject(newFather.Get());
  if (!father) return E_INVALIDARG;
  QORSpecAttribute* attribute = newKey ? father->Resolve(newKey) : father->FeatureList(true);
  if (!attribute || attribute->ValueKind() != QORAttr::Component) return E_INVALIDARG;
  QORSpecTarget target;
  target.feature = &feature;
  const HRESULT status = attribute->Assign(0, std::move(target));
  if (SUCCEEDED(status)) feature.Notify(QORSpecEventNames::ChangeFather);
  return status;
}

QORIContainer_var QORSpecObjectExt::GetFeatContainer() { return As<QORIContainer>(Feature().Container()); }

HRESULT QORSpecObjectExt::AddAttribute(const char* name, int kind, int quality) {
  return AddAttribute(name, kind, 0, quality);
}

HRESULT QORSpecObjectExt::AddAttribute(const char* name, int kind, int listKind, int quality) {
  if (!name || !*name || kind <= 0) return E_INVALIDARG;
  QORSpecObject& feature = Feature();
  if (QORSpecAttribute* present = feature.FindAttribute(name)) {
    const bool same = present->GetType() == kind && present->GetQuality() == quality &&
                      (kind != QORAttr::List || present->GetListType() == listKind);
    return same ? S_FALSE : E_FAIL;
  }
  feature.AddAttributeData(name, kind, listKind, quality);
  feature.Touch();
  return S_OK;
}

HRESULT QORSpecObjectExt::RemoveAttribute(const char* name) {
  QORSpecObject& feature = Feature();
  QORSpecAttribute* attribute = name ? feature.FindAttribute(name) : nullptr;
  if (!attribute) return E_FAIL;
  const bool input = attribute->GetQuality() == QORAttr::In || attribute->ValueKind() == QORAttr::Component;
  QORSpecAttribute_var kept(attribute);  // callers holding the key keep a detached attribute
  attribute->Detach();
  feature.byName_.erase(attribute->Name());
  std::erase_if(feature.attributes_, [attribute](const QORSpecAttribute_var& held) { return held.Get() == attribute; });
  feature.Touch();
  if (input) feature.MarkForRebuild();
  return S_OK;
}

QORISpecAttribute_var QORSpecObjectExt::GetAttribute(const char* name) {
  return name ? QORISpecAttribute_var(Feature().FindAttribute(name)) : QORISpecAttribute_var();
}

QORListValQORISpecAttribute_var QORSpecObjectExt::ListAttributes() {
  QORListValQORISpecAttribute_var list;
  for (const QORSpecAttribute_var& attribute : Feature().Attributes())
    list.Append(QORISpecAttribute_var(attribute.Get()));
  return list;
}

namespace {
std::vector<QORSpecObject*> DirectComponents(const QORSpecObject& feature) {
  std::vector<QORSpecObject*> components;
  for (const QORSpecAttribute_var& attribute : feature.Attributes()) {
    if (attribute->ValueKind() != QORAttr::Component) continue;
    auto add = [&](const QORSpecValue& value) {
      if (const auto* target = std::get_if<QORSpecTarget>(&value); target && target->feature)
        components.push_back(target->feature);
    };
    add(attribute->Single());
    for (const QORSpecValue& item : attribute->Items()) add(item);
  }
  return components;
}
}  // namespace

QORListValQORISpecObject_var QORSpecObjectExt::ListComponents(const char* interfaceName) {
  QORListValQORISpecObject_var list;
  const QORSpecInternal::AskedInterface asked(interfaceName);
  for (QORSpecObject* component : DirectComponents(Feature()))
    if (asked.AnsweredBy(component)) list.Append(Handle(component));
  return list;
}

QORListValQORISpecObject_var QORSpecObjectExt::ListComponentsTree(const char* interfaceName) {
  QORListValQORISpecObject_var list;
  const QORSpecInternal::AskedInterface asked(interfaceName);
  std::vector<QORSpecObject*> stack;
  auto push = [&stack](const QORSpecObject& father) {
    std::vector<QORSpecObject*> components = DirectComponents(father);
    stack.insert(stack.end(), components.rbegin(), components.rend());
  };
  push(Feature());
  while (!stack.empty()) {
    QORSpecObject* component = stack.back();
    stack.pop_back();
    if (asked.AnsweredBy(component)) list.Append(Handle(component));
    push(*component);
  }
  return list;
}

HRESULT QORSpecObjectExt::RemoveComponent(const QORISpecObject_var& component) {
  QORSpecObject* child = QORSpecInternal::FeatureOfObject(component.Get());
  if (!child || child->Father() != &Feature()) return E_INVALIDARG;
  QORSpecAttribute* attribute = child->AggregatingAttribute();
  return attribute->Clear(attribute->IsList() ? attribute->Locate(child) : 0);
}

HRESULT QORSpecObjectExt::Remove(const QORISpecObject_var& component, int mode) {
  QORSpecObject* child = QORSpecInternal::FeatureOfObject(component.Get());
  if (!child || child->Father() != &Feature()) return E_INVALIDARG;
  LifeCycleObject_var life = As<LifeCycleObject>(component);
  if (!life) return E_FAIL;
  life->remove(mode);
  return S_OK;
}

void QORSpecObjectExt::remove(int mode) {
  QORSpecObject& feature = Feature();
  if (QORFeatCont* container = feature.Container()) container->RemoveFeature(&feature, mode);
}

HRESULT QORSpecObjectExt::AddINObject(QORBaseUnknown* input) { return QORSpecAddINAttribute(&Feature(), input); }
HRESULT QORSpecObjectExt::RemoveINObject(QORBaseUnknown* input) { return QORSpecRemoveINAttribute(&Feature(), input); }

// The update.

int QORSpecObjectExt::Update(QORBaseUnknown_var context) {
  QORSpecObject& feature = Feature();
  if (IsBuilding(&feature)) ThrowReentered(&feature, Building().empty() ? nullptr : Building().back());
  const UpdateInProgress running(feature);
  const std::int64_t before = feature.Stamp();
  UpdatePlan plan = PlanInputs(&feature, context);
  for (QORSpecObject* input : plan.order) Handle(input)->Update(context);
  // With no input updated, the feature reads what the plan read: asking an input whether it needs an update
  // adds inputs to that input alone, and changes no link of the feature.
  const std::vector<QORSpecObject*> inputs = plan.order.empty() ? std::move(plan.rootInputs) : feature.Inputs();
  bool newerInput = false;
  for (QORSpecObject* input : inputs) newerInput = newerInput || input->Stamp() > before;
  for (const QORISpecObject_var& input : QORSpecListINExternal(&feature))
    newerInput = newerInput || input->GetUpdateStamp() > before;
  if (!newerInput && IsUpToDate(context)) return 0;
  if (IsInactive()) {
    feature.SetOutOfDate(false);
    return 0;
  }
  int result = 0;
  {
    auto& building = Building();
    building.push_back(&feature);
    const QORScopeGuard leaveBuilding([&] { std::erase(building, &feature); });
    result = Build();
  }
  feature.SetStamp(QORSpecStamps::Next());
  // An input that a synchronisation or a re-pointing put out of date again while the feature updated: the
  // mark stopped at the feature, which was out of date then, and the feature was built from what that input
  // gave before. It stays out of date, so that the next update builds it and later marks still find it.
  if (ReadsAnInputOutOfDateAgain(feature, running.Reimpacted(), context))
    feature.SetLeftOutOfDate();
  else
    feature.SetOutOfDate(false);
  feature.Notify(QORSpecEventNames::Update);
  feature.Notify(QORSpecEventNames::UpdateStamp);
  return result;
}

HRESULT QORSpecObjectExt::Build() {
  // Another extension of the feature may bring the computation.
  QORIBuild_var build = As<QORIBuild>(this);
  if (build && build->GetImpl(1) != this) return build->Build();
  return 0;
}

int QORSpecObjectExt::IsInactive() {
  QORSpecObject& feature = Feature();
  if (feature.inactive_) return 1;
  QORSpecAttribute* inactive = feature.FindAttribute("Inactive");
  const QORSpecValue* value = inactive ? inactive->Value(0) : nullptr;
  return value && std::holds_alternative<bool>(*value) && std::get<bool>(*value) ? 1 : 0;
}

HRESULT QORSpecObjectExt::Activate(int active) {
  QORSpecObject& feature = Feature();
  if (feature.inactive_ == (active == 0)) return S_FALSE;
  feature.inactive_ = active == 0;
  feature.MarkForRebuild();
  feature.Notify(QORSpecEventNames::Activity);
  return S_OK;
}

void QORSpecObjectExt::MarkForRebuild() {
  QORSpecObject& feature = Feature();
  const bool wasUpToDate = !feature.OutOfDate();
  // Everything downstream goes out of date with it, breadth first; a feature already out of date has its
  // dependents out of date already. A running update reached from a feature that goes out of date here
  // learns that it reads something newer than what it took.
  feature.SetOutOfDate(true);
  std::deque<QORSpecObject*> queue{&feature};
  while (!queue.empty()) {
    QORSpecObject* walk = queue.front();
    queue.pop_front();
    const bool newlyOutOfDate = walk != &feature || wasUpToDate;
    for (QORSpecObject* dependent : walk->Dependents()) {
      if (newlyOutOfDate) NoteReimpact(dependent);
      if (dependent->OutOfDate()) continue;
      dependent->SetOutOfDate(true);
      queue.push_back(dependent);
    }
  }
  if (wasUpToDate) feature.Notify(QORSpecEventNames::Modify);
}

int QORSpecObjectExt::ActiveUpdate(const QORISpecObject_var& feature) {
  const auto* container = feature ? dynamic_cast<QORFeatCont*>(feature->GetFeatContainer().Get()) : nullptr;
  return container ? container->GetActiveUpdate() : 1;
}

int QORSpecObjectExt::IsUpToDate(QORBaseUnknown_var) { return Feature().OutOfDate() ? 0 : 1; }

void QORSpecObjectExt::SetUpToDate(int upToDate) {
  if (upToDate)
    Feature().SetOutOfDate(false);
  else
    MarkForRebuild();
}

std::int64_t QORSpecObjectExt::GetUpdateStamp() { return Feature().Stamp(); }

HRESULT QORSpecObjectExt::GetUpdateStamp(std::int64_t& stamp) {
  stamp = Feature().Stamp();
  return S_OK;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORSpecObjectExt::GetImplementationValue(const char*) { return nullptr; }

int QORSpecObjectExt::SetImplementationValue(QORListValQORBaseUnknown_var*) { return 0; }

QORListValQORISpecAttribute_var QORSpecObjectExt::InverseAttrLink(const char* interfaceName, const char* attributeName,
                                                                  const char*) {
  QORSpecObject& feature = Feature();
  QORListValQORISpecAttribute_var list;
  for (const QORSpecPointing& pointing : feature.ListPointing()) {
    auto* attribute = dynamic_cast<QORSpecAttribute*>(pointing.key.Get());
    if (attributeName && *attributeName && attribute->Name() != attributeName) continue;
    if (!QORSpecInternal::Answers(attribute->Owner(), interfaceName)) continue;
    list.Append(QORISpecAttribute_var(attribute));
  }
  return list;
}
