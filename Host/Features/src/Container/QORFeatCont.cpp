// Feature containers: features by number, start-ups, removal, and closing.

#include "Host/Features/QORFeatCont.h"

#include <algorithm>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Features/src/QORSpecInternal.h"
#include "Host/Runtime/QORComponentState.h"

QOR_REGISTER(QORFeatCont).Base("QORContainer").Answers<QORINamingContext>();

namespace {
/// The modes of a removal: a deletion from an open document, or the closing of the document.
constexpr int kDeleting = 0;
constexpr int kClosing = 1;

/// Start-ups renamed in this process, in any container or in none.
std::uint64_t startUpRenames = 0;

/// The record of a feature deleted, or taken out by an undo, while an undo step keeps its container. An undo
/// step that held the feature brings it back itself, with the values it kept; a redo deletes it again, through
/// its own removal, when it came back, and takes out again one that an undo took out.
class QORFeatureDeletion : public QORSpecModification {
  QOR_CLASS(QORFeatureDeletion);

 public:
  static constexpr int kKind = 2;
  QORFeatureDeletion() : QORFeatureDeletion(nullptr, nullptr, false) {}
  QORFeatureDeletion(QORFeatCont* container, QORSpecObject* feature, bool withdrawn)
      : QORSpecModification(kKind), container_(container), feature_(feature), withdrawn_(withdrawn) {}

  HRESULT WSRedo() override {
    if (!feature_ || !container_ || container_->FindFeature(feature_->Number()) != feature_) return S_OK;
    if (withdrawn_)
      container_->Withdraw(*feature_);
    else if (const LifeCycleObject_var life = As<LifeCycleObject>(feature_))
      life->remove(kDeleting);
    else
      container_->RemoveFeature(feature_.Get(), kDeleting);
    return S_OK;
  }
  HRESULT WSUndo() override { return S_OK; }
  HRESULT WSAfterUndo() override { return S_OK; }
  HRESULT WSAfterRedo() override { return S_OK; }
  QORSpecObject* Feature() const { return feature_.Get(); }

 private:
  // The container logs the record and the undo steps that keep it hold it, so it outlives the record's use.
  QORFeatCont* container_;
  QORSpecObject_var feature_;
  bool withdrawn_;
};
QOR_REGISTER(QORFeatureDeletion).Base("QORSpecModification");

/// Feature containers are made by kind when a document is made or opened.
const bool registered = [] {
  QORDocumentServices::RegisterContainerKind(
      "QORFeatCont", [](const char* name) { return QORContainer_var(QORMake<QORFeatCont>(name)); });
  return true;
}();
}  // namespace

QORFeatCont::QORFeatCont() : QORFeatCont("QORFeatCont") {}
QORFeatCont::QORFeatCont(const char* name) : QORContainer(name, "") {}
// A container that goes without being closed only frees what it holds: its features' removals would reach
// it while it is being destroyed.
QORFeatCont::~QORFeatCont() { Free(HeldFeatures()); }

QORListValQORBaseUnknown_var QORFeatCont::ListMembers(const char* interfaceName) {
  QORListValQORBaseUnknown_var members;
  if (GetLoadState() == 0) return members;
  for (const auto& [number, feature] : features_)
    if (QORSpecInternal::Answers(feature.Get(), interfaceName)) members.Append(feature);
  return members;
}

QORSpecObject_var QORFeatCont::CreateFeature(const QORLateType* type, std::int32_t number) {
  if (!type) return {};
  if (number <= 0 || features_.count(number)) number = lastNumber_ + 1;
  if (number > lastNumber_) lastNumber_ = number;
  auto feature = QORMake<QORSpecObject>(type);
  feature->container_ = this;
  feature->number_ = number;
  features_[number] = feature;
  return feature;
}

QORSpecObject_var QORFeatCont::FindFeature(std::int32_t number) const {
  auto found = features_.find(number);
  return found == features_.end() ? QORSpecObject_var() : found->second;
}

QORSpecObject_var QORFeatCont::FindStartUp(const char* name, const char* catalog) {
  if (!name || !*name) return {};
  const bool anyCatalog = !catalog || !*catalog;
  for (const QORSpecObject_var& startUp : startUps_)
    if (startUp->name_ == QORUnicodeString(name) && (anyCatalog || startUp->catalog_ == catalog)) return startUp;
  const QORStartUpDefinition* definition = QORStartUpCatalog::Find(name, catalog);
  if (!definition) return {};
  // The super start-up comes first, so that its declarations come first.
  QORSpecObject_var super;
  if (!definition->superType.empty() && definition->superType != definition->type)
    super = FindStartUp(definition->superType.c_str(), nullptr);
  QORSpecObject_var startUp = CreateStartUp(definition->name.c_str(), definition->catalog.c_str(),
                                            definition->type.c_str(), definition->superType.c_str(), super.Get());
  if (!startUp) return {};
  startUp->fromCatalog_ = true;
  for (const QORAttrDeclaration& attribute : definition->attributes)
    startUp->AddAttributeData(attribute.name, attribute.kind, attribute.listKind, attribute.quality);
  return startUp;
}

QORSpecObject_var QORFeatCont::CreateStartUp(const char* name, const char* catalog, const char* type,
                                             const char* superType, QORSpecObject* superStartUp) {
  if (!name || !*name) return {};
  const bool anyCatalog = !catalog || !*catalog;
  for (const QORSpecObject_var& startUp : startUps_)
    if (startUp->name_ == QORUnicodeString(name) && (anyCatalog || startUp->catalog_ == catalog)) return {};
  const char* typeName = type && *type ? type : name;
  std::string parent = superType && *superType ? superType : "";
  if (parent.empty() && superStartUp) parent = superStartUp->IsA();
  if (parent.empty() || parent == typeName) parent = "QORSpecObject";
  // A type declared elsewhere keeps its chain; a new one goes under its super type.
  const QORLateType* known = QORLateType::Find(typeName);
  if (!known || !known->Parent()) {
    if (!QORLateType::Find(parent.c_str()) || !QORLateType::Find(parent.c_str())->Parent())
      if (parent != "QORSpecObject") QORLateType::Declare(parent.c_str(), "QORSpecObject");
    QORLateType::Declare(typeName, parent.c_str());
  }
  auto startUp = QORMake<QORSpecObject>(QORLateType::Intern(typeName));
  startUp->startUp_ = true;
  startUp->Rename(QORUnicodeString(name));
  startUp->catalog_ = anyCatalog ? name : catalog;
  startUp->container_ = this;
  if (superStartUp)
    for (const QORSpecAttribute_var& attribute : superStartUp->Attributes())
      startUp->AddAttributeData(attribute->Name().c_str(), attribute->GetType(),
                                attribute->IsList() ? attribute->GetListType() : 0, attribute->GetQuality());
  startUps_.push_back(startUp);
  StartUpsChanged();
  return startUp;
}

void QORFeatCont::StartUpRenamed() { ++startUpRenames; }

QORSpecObject* QORFeatCont::StartUpNamed(std::string_view name) {
  if (renamesSeen_ != startUpRenames) {
    startUpsByName_.clear();
    renamesSeen_ = startUpRenames;
  }
  if (const auto found = startUpsByName_.find(name); found != startUpsByName_.end()) return found->second;
  // Type names are plain ASCII, compared letter by letter; any other name is converted once.
  const bool ascii =
      std::all_of(name.begin(), name.end(), [](char letter) { return static_cast<unsigned char>(letter) < 0x80; });
  const std::wstring converted = ascii ? std::wstring() : QORFromUtf8(name);
  const auto named = [&](const std::wstring& held) {
    if (!ascii) return held == converted;
    return std::equal(held.begin(), held.end(), name.begin(), name.end(),
                      [](wchar_t wide, char letter) { return wide == static_cast<wchar_t>(letter); });
  };
  QORSpecObject* startUp = nullptr;
  for (const QORSpecObject_var& candidate : startUps_)
    if (named(candidate->name_.Str())) {
      startUp = candidate.Get();
      break;
    }
  startUpsByName_.emplace(std::string(name), startUp);
  return startUp;
}

void QORFeatCont::RemoveFeature(QORSpecObject* feature, int mode) {
  if (!feature || feature->container_ != this) return;
  QORSpecObject_var kept(feature);
  if (mode == kDeleting && undoStates_ > 0) LogModification(QORMake<QORFeatureDeletion>(this, feature, false));
  // Components go first, each through its own removal.
  for (const QORISpecObject_var& component : feature->ListComponents("QORBaseUnknown"))
    if (LifeCycleObject_var life = As<LifeCycleObject>(component)) life->remove(mode);
  // A document that closes frees its features as they are: nobody hears of a deletion, nothing is rebuilt.
  if (mode == kDeleting) TellDeleted(*feature);
  feature->Unlink();
  features_.erase(feature->number_);
  feature->container_ = nullptr;
}

void QORFeatCont::Withdraw(QORSpecObject& feature) {
  if (feature.container_ != this) return;
  QORSpecObject_var kept(&feature);
  if (undoStates_ > 0) LogModification(QORMake<QORFeatureDeletion>(this, &feature, true));
  QORChangeComponentState(&feature, QORComponentState::Live, QORComponentState::Deleted, nullptr);
  feature.Unlink();
  features_.erase(feature.number_);
  feature.container_ = nullptr;
  NoteChangeOfAll();
}

void QORFeatCont::Readmit(QORSpecObject& feature) {
  if (feature.container_ || features_.count(feature.number_)) return;
  feature.container_ = this;
  features_[feature.number_] = QORSpecObject_var(&feature);
  QORChangeComponentState(&feature, QORComponentState::Deleted, QORComponentState::Live, nullptr);
  feature.MarkForRebuild();
  NoteChangeOfAll();
}

QORSpecObject* QORFeatCont::DeletedBy(QORSpecModification& record) {
  const auto* deletion = dynamic_cast<QORFeatureDeletion*>(&record);
  return deletion ? deletion->Feature() : nullptr;
}

void QORFeatCont::TellDeleted(QORSpecObject& feature) {
  feature.Notify(QORSpecEventNames::Delete);
  // The extensions made on the feature let go of what they keep, once those who follow its deletion heard it.
  QORChangeComponentState(&feature, QORComponentState::Live, QORComponentState::Deleted, nullptr);
  if (QORSpecObject* father = feature.Father()) father->MarkForRebuild();
  feature.MarkForRebuild();
}

std::shared_ptr<QORFeatContChanges> QORFeatCont::FollowChanges() {
  auto changes = std::make_shared<QORFeatContChanges>();
  std::erase_if(followers_, [](const std::weak_ptr<QORFeatContChanges>& follower) { return follower.expired(); });
  followers_.push_back(changes);
  return changes;
}

void QORFeatCont::NoteChange(std::int32_t number) {
  for (const std::weak_ptr<QORFeatContChanges>& follower : followers_)
    if (const auto changes = follower.lock(); changes && !changes->all) changes->numbers.insert(number);
}

void QORFeatCont::NoteChangeOfAll() {
  for (const std::weak_ptr<QORFeatContChanges>& follower : followers_)
    if (const auto changes = follower.lock()) {
      changes->all = true;
      changes->numbers.clear();
    }
}

void QORFeatCont::Close() {
  const std::vector<QORSpecObject_var> held = HeldFeatures();
  RemoveForClosing(held);
  Free(held);
}

std::vector<QORSpecObject_var> QORFeatCont::HeldFeatures() const {
  std::vector<QORSpecObject_var> held;
  held.reserve(features_.size());
  for (const auto& [number, feature] : features_) held.push_back(feature);
  return held;
}

void QORFeatCont::RemoveForClosing(const std::vector<QORSpecObject_var>& held) {
  // Each feature that no other feature of the container holds is removed through its own removal, which
  // takes its components along after it began its own.
  for (const QORSpecObject_var& feature : held) {
    if (feature->container_ != this) continue;
    const QORSpecObject* father = feature->Father();
    if (father && father->container_ == this) continue;
    if (const LifeCycleObject_var life = As<LifeCycleObject>(feature)) life->remove(kClosing);
  }
}

void QORFeatCont::Free(const std::vector<QORSpecObject_var>& held) {
  NoteChangeOfAll();
  // Links are cut first, so that no feature outlives the container holding raw links into it.
  for (const QORSpecObject_var& feature : held) feature->Unlink();
  for (const QORSpecObject_var& startUp : startUps_) startUp->Unlink();
  // Errors and other counted objects in values may hold features: they go with the document.
  for (const QORSpecObject_var& feature : held)
    for (const QORSpecAttribute_var& attribute : feature->Attributes()) attribute->DropHeld();
  for (const QORSpecObject_var& feature : held) feature->container_ = nullptr;
  for (const QORSpecObject_var& startUp : startUps_) startUp->container_ = nullptr;
  features_.clear();
  startUps_.clear();
  StartUpsChanged();
  modifications_.clear();
}

HRESULT QORFeatCont::LogModification(const QORSpecModification_var& modification) {
  if (!modification) return E_INVALIDARG;
  if (undoStates_ == 0) return E_FAIL;
  modifications_.push_back(modification);
  return S_OK;
}
