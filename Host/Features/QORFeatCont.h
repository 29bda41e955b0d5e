#pragma once
// A feature container: the features of a document with their numbers, and the start-ups they are made of.
//
// Numbers grow with creation from 1 and are never given twice; a feature keeps its number over save and
// open. Looking a feature up by number costs one map search. Start-ups have number 0 and are not members.
// It is the naming context of its document's features.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORSpecModification.h"
#include "Host/Features/QORSpecObject.h"

/// What changed among the features of a container since its follower last looked: the numbers of the
/// features whose attributes, properties, name or father changed, or `all` when the container was read or
/// closed. The follower clears it as it catches up.
struct QORFeatContChanges {
  std::unordered_set<std::int32_t> numbers;
  bool all = true;
};

class QORFeatCont : public QORContainer, public QORINamingContext {
  QOR_CLASS(QORFeatCont);

 public:
  QORFeatCont();
  explicit QORFeatCont(const char* name);
  ~QORFeatCont() override;

  /// The features that answer the interface of that name, in number order (start-ups excluded).
  QORListValQORBaseUnknown_var ListMembers(const char* interfaceName) override;

  /// A new feature of a late type, numbered (a given number is kept when free, for opening).
  QORSpecObject_var CreateFeature(const QORLateType* type, std::int32_t number = 0);
  /// The feature of a number, empty for 0 or an unknown one.
  QORSpecObject_var FindFeature(std::int32_t number) const;
  std::int32_t LastNumber() const { return lastNumber_; }
  const std::map<std::int32_t, QORSpecObject_var>& Features() const { return features_; }

  /// The start-up named `name` (of catalog `catalog` when given), made from the declared catalogs when the
  /// container has none yet; empty when nobody declared it.
  QORSpecObject_var FindStartUp(const char* name, const char* catalog);
  /// Makes a start-up kept in the container: its type derives from `superType` (or the super start-up's
  /// type, or "QORSpecObject"), and it declares the super start-up's attributes first.
  QORSpecObject_var CreateStartUp(const char* name, const char* catalog, const char* type, const char* superType,
                                  QORSpecObject* superStartUp);
  const std::vector<QORSpecObject_var>& StartUps() const { return startUps_; }
  /// The first of the start-ups whose name is `name` (UTF-8), or null. Each name is looked for among them
  /// once while no start-up is added, renamed or let go.
  QORSpecObject* StartUpNamed(std::string_view name);
  /// A start-up was added or let go: every name is looked for again.
  void StartUpsChanged() { startUpsByName_.clear(); }
  /// A start-up was renamed. A removed start-up stays among its container's start-ups without knowing that
  /// container, so every container looks for every name again.
  static void StartUpRenamed();

  /// Removes a feature and its components from the container, links cut both ways. Mode 0 deletes it: its
  /// delete event goes out, its extensions hear that it is deleted, and it and its father are to be rebuilt;
  /// while an undo step keeps the container, the deletion is logged, so that a redo of the step makes it
  /// again. Any other mode is its document closing, which does none of these.
  void RemoveFeature(QORSpecObject* feature, int mode);
  /// Takes a feature alone out of the container, for an undo that takes back the step that made it: its links
  /// are cut both ways and its extensions hear that it is deleted, but no delete event goes out and neither
  /// its components nor the removal that its type adds are touched, so that a redo can take it back with
  /// the values it kept. While an undo step keeps the container, the withdrawal is logged as a deletion.
  void Withdraw(QORSpecObject& feature);

  /// A log of the changes of its features from now on, starting with `all`; kept up to date for as long as
  /// the follower holds it.
  std::shared_ptr<QORFeatContChanges> FollowChanges();
  /// Notes in every followed log that the feature of that number changed.
  void NoteChange(std::int32_t number);
  /// Notes in every followed log that anything may have changed.
  void NoteChangeOfAll();

  /// 1 for a container that serves as a copy buffer.
  int IsClipSource() const { return clipSource_ ? 1 : 0; }
  void SetClipSource(int clipSource) { clipSource_ = clipSource != 0; }
  /// 1 while updates run as features change (the default); 0 when the user updates by hand.
  int GetActiveUpdate() const { return activeUpdate_ ? 1 : 0; }
  void SetActiveUpdate(int active) { activeUpdate_ = active != 0; }

  // The naming context of its features: identifiers and numbers, start-ups excluded.
  QORBaseUnknown_var FindObject(const std::vector<unsigned char>& identifier, const char* interfaceName,
                                HRESULT& status) override;
  QORBaseUnknown_var FindObjectByNumber(std::int32_t number, const char* interfaceName, HRESULT& status) override;
  QORListValQORBaseUnknown_var ListObjects(const char* interfaceName) override;
  HRESULT GetNumber(const QORBaseUnknown_var& object, std::int32_t& number) override;
  std::vector<unsigned char> GetIdentifier(const QORBaseUnknown_var& object, HRESULT& status) override;
  bool IsEmpty() override { return features_.empty(); }
  bool IsTransient() override;

  HRESULT WriteContent(QORStreamWriter& out) override;
  HRESULT ReadContent(QORStreamReader& in) override;
  HRESULT AfterOpen() override;
  void DocumentOpened(QORDocument* opened) override;
  /// Removes every feature through its own removal, told that its document closes, then frees them all.
  void Close() override;

  /// The modifications logged for undo, oldest first.
  const std::vector<QORSpecModification_var>& Modifications() const { return modifications_; }
  /// Logs a modification; E_FAIL while no undo step keeps the container's state.
  HRESULT LogModification(const QORSpecModification_var& modification);

 private:
  friend class QORFeatContSnapshot;

  struct StoredType;
  void WriteFeature(QORStreamWriter& out, QORSpecObject& feature);
  static void WriteType(QORStreamWriter& out, QORSpecObject& feature);
  static void WriteState(QORStreamWriter& out, QORSpecObject& feature);
  static void WriteProperties(QORStreamWriter& out, QORSpecObject& feature);
  void WriteAttributes(QORStreamWriter& out, QORSpecObject& feature);
  void WriteInputs(QORStreamWriter& out, QORSpecObject& feature);
  QORSpecObject_var ReadFeature(QORStreamReader& in, bool startUp);
  static StoredType ReadType(QORStreamReader& in);
  /// Makes the feature or start-up of a stored type, under a back-up type when its own is missing.
  QORSpecObject_var MakeFeature(const StoredType& stored, bool startUp);
  /// The start-up read already that a stored feature was made from; empty when none.
  QORSpecObject_var StartUpOf(const StoredType& stored) const;
  /// The back-up type under which a stored feature is kept; empty when it keeps its own.
  static std::string BackUpTypeFor(const StoredType& stored, bool startUp, const QORSpecObject_var& held);
  static void ReadState(QORStreamReader& in, QORSpecObject& feature);
  static void ReadProperties(QORStreamReader& in, QORSpecObject& feature);
  static void ReadAttributes(QORStreamReader& in, QORSpecObject& feature);
  static void ReadInputs(QORStreamReader& in, QORSpecObject& feature);
  /// Takes back a feature deleted from the container, under the number it kept, for an undo that brings it
  /// back: its extensions hear that it lives again, and it is to be rebuilt. Its attributes are the undo's to
  /// write back.
  void Readmit(QORSpecObject& feature);
  /// The feature whose deletion the record logged; null for a record of anything else.
  static QORSpecObject* DeletedBy(QORSpecModification& record);
  /// Resolves the pending targets of every feature that designate the document `docId`.
  void ResolvePending(QORDocument* document);
  void TellDeleted(QORSpecObject& feature);
  std::vector<QORSpecObject_var> HeldFeatures() const;
  void RemoveForClosing(const std::vector<QORSpecObject_var>& held);
  /// Cuts the links of the features held, drops what their values hold, and empties the container.
  void Free(const std::vector<QORSpecObject_var>& held);

  std::map<std::int32_t, QORSpecObject_var> features_;
  std::vector<QORSpecObject_var> startUps_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, QORSpecObject*, NameHash, std::equal_to<>> startUpsByName_;
  std::uint64_t renamesSeen_ = 0;  // the start-up renames counted when `startUpsByName_` was last emptied
  std::vector<std::weak_ptr<QORFeatContChanges>> followers_;
  std::int32_t lastNumber_ = 0;
  bool clipSource_ = false;
  bool activeUpdate_ = true;
  std::vector<QORSpecModification_var> modifications_;
  /// The undo states that keep this container; once the last goes, no step can take a record back.
  int undoStates_ = 0;
};
using QORFeatCont_var = QORHandle<QORFeatCont>;
