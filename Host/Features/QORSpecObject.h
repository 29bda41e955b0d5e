#pragma once
// The host object of every feature and start-up. Its late type is set when it is made: the type of its
// start-up, whose chain ends at "QORSpecObject", so that bindings on "QORSpecObject" reach every feature
// and extensions on a type reach the features of that type and of the types below it.
//
// It keeps the feature's data: attributes in the order they were added, the father and the attribute that
// aggregates the feature, the index of the attributes that point at it, the container and number, the
// update state, properties and time stamps.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIOsmExtension.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecAttribute.h"
#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Runtime/QORWeakRef.h"

class QORFeatCont;
class QORSpecNameTable;

class QORSpecObject : public QORSpecObjectExt,
                      public QORISpecAttrAccess,
                      public QORIDescendants,
                      public QORILinkableObject,
                      public QORISpecVisible,
                      public QORISpecChildPrivacy,
                      public QORIProperty,
                      public QORISpecEvents,
                      public QORIOsmExtendable,
                      public QORIOsmExtension {
  QOR_CLASS(QORSpecObject);

 public:
  QORSpecObject();
  /// A feature (or start-up) of the late type `type`.
  explicit QORSpecObject(const QORLateType* type);
  ~QORSpecObject() override;

  using QORSpecObjectExt::GetAttribute;
  using QORSpecObjectExt::GetType;
  using QORSpecObjectExt::GetUpdateStamp;

  // QORISpecAttrAccess
  QORISpecAttrKey_var GetAttrKey(const char* name) override;
  QORListValQORISpecAttrKey_var ListAttrKeys(int quality = -1) override;
  QORISpecAttribute_var GetAttribute(const QORISpecAttrKey_var& key) override;
  int TestAttributeValue(const QORISpecAttrKey_var& key, int index = 0) override;
  HRESULT UnsetAttributeValue(const QORISpecAttrKey_var& key, int index = 0) override;
  int GetType(const QORISpecAttrKey_var& key) override;
  int GetListType(const QORISpecAttrKey_var& key) override;
  int GetQuality(const QORISpecAttrKey_var& key) override;
  int GetAttributeMode(const QORISpecAttrKey_var& key) override;
  HRESULT SetAttributeMode(const QORISpecAttrKey_var& key, int mode) override;
  QORISpecObject_var GetSpecObject(const QORISpecAttrKey_var& key, int index = 0) override;
  HRESULT SetSpecObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object, int index = 0) override;
  QORBaseUnknown_var GetExternalObject(const QORISpecAttrKey_var& key, int index = 0) override;
  HRESULT SetExternalObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object, int index = 0) override;
  QORUnicodeString GetString(const QORISpecAttrKey_var& key, int index = 0) override;
  HRESULT SetString(const QORISpecAttrKey_var& key, const QORUnicodeString& value, int index = 0) override;
  std::int64_t GetInteger(const QORISpecAttrKey_var& key, int index = 0) override;
  HRESULT SetInteger(const QORISpecAttrKey_var& key, std::int64_t value, int index = 0) override;
  double GetDouble(const QORISpecAttrKey_var& key, int index = 0) override;
  HRESULT SetDouble(const QORISpecAttrKey_var& key, double value, int index = 0) override;
  int GetBoolean(const QORISpecAttrKey_var& key, int index = 0) override;
  HRESULT SetBoolean(const QORISpecAttrKey_var& key, int value, int index = 0) override;
  QOROctets GetOctets(const QORISpecAttrKey_var& key, int index = 0) override;
  HRESULT SetOctets(const QORISpecAttrKey_var& key, const QOROctets& value, int index = 0) override;
  QORError_var GetError(const QORISpecAttrKey_var& key, int index = 0) override;
  HRESULT SetError(const QORISpecAttrKey_var& key, QORError* value, int index = 0) override;
  QORRawColldouble GetListOfDoubles(const QORISpecAttrKey_var& key) override;
  HRESULT SetListOfDoubles(const QORISpecAttrKey_var& key, const QORRawColldouble& values) override;
  QORRawCollint GetListOfIntegers(const QORISpecAttrKey_var& key) override;
  HRESULT SetListOfIntegers(const QORISpecAttrKey_var& key, const QORRawCollint& values) override;
  QORListValQORUnicodeString GetListOfStrings(const QORISpecAttrKey_var& key) override;
  HRESULT SetListOfStrings(const QORISpecAttrKey_var& key, const QORListValQORUnicodeString& values) override;
  int GetListSize(const QORISpecAttrKey_var& key) override;
  int LocateSpecObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object) override;
  HRESULT MoveSpecObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object, int position) override;
  HRESULT SetLinkedAttribute(const QORISpecAttrKey_var& key, QORISpecAttribute* target, int index = 0) override;
  QORISpecAttribute_var GetLinkedAttribute(const QORISpecAttrKey_var& key, int index = 0) override;
  QORISpecAttribute_var GetFinalAttribute(const QORISpecAttrKey_var& key, int index = 0) override;
  QORListOfQORSpecPointing ListPointing() override;
  QORListValQORBaseUnknown_var ListPointingObjects(const QORIID& iid, int quality,
                                                   const QORISpecAttrKey_var& key) override;

  // QORIDescendants
  HRESULT Append(const QORISpecObject_var& child) override;
  HRESULT AddChild(const QORISpecObject_var& child, int position) override;
  int GetPosition(const QORISpecObject_var& child) override;
  HRESULT SetPosition(const QORISpecObject_var& child, int position) override;
  QORISpecObject_var GetChildAtPosition(int position) override;
  int GetNumberOfChildren() override;
  QORListValQORISpecObject_var GetDirectChildren(const char* interfaceName) override;
  QORListValQORISpecObject_var GetAllChildren(const char* interfaceName) override;
  HRESULT RemoveChild(const QORISpecObject_var& child) override;

  // QORILinkableObject
  QORHandle<QORDocument> GetDocument() override;
  QORHandle<QORContainer> GetContainer() override;
  /// The name of its container, a zero byte, then its number in the container, most significant byte first.
  std::vector<unsigned char> GetPersistentIdentifier() override;

  // QORISpecVisible, QORISpecChildPrivacy: a feature is shown unless its boolean "_Hidden" is set; a
  // component is public in "_FtrList", private elsewhere, and private holding a public one when it holds
  // public children itself. A child that is no feature is shown as the layer that makes such children says.
  HRESULT GetVisibleStatus(QORBaseUnknown* context, int& status) override;
  HRESULT GetVisibleRepresentative(QORBaseUnknown* context, QORBaseUnknown_var& shown) override;
  HRESULT GetChildPrivacy(QORBaseUnknown* child, int& privacy) override;

  // QORIProperty
  HRESULT SetProperty(const char* name, const QORPropertyValue& value, int persistent = 1) override;
  HRESULT GetProperty(const char* name, QORPropertyValue& value) override;
  int HasProperty(const char* name) override;
  HRESULT RemoveProperty(const char* name) override;
  QORList<QORString> ListProperties() override;

  // QORISpecEvents
  const char* GetDeleteEventName() override { return QORSpecEventNames::Delete; }
  const char* GetUpdateEventName() override { return QORSpecEventNames::Update; }
  const char* GetModifyEventName() override { return QORSpecEventNames::Modify; }
  const char* GetUpdateStampEventName() override { return QORSpecEventNames::UpdateStamp; }
  const char* GetChangeFatherEventName() override { return QORSpecEventNames::ChangeFather; }
  const char* GetActivityEventName() override { return QORSpecEventNames::Activity; }

  // QORIOsmExtendable, QORIOsmExtension
  HRESULT AddExtension(const QORISpecObject_var& extension) override;
  HRESULT RemoveExtension(const QORISpecObject_var& extension) override;
  HRESULT ListExtensions(const QORIID& iid, std::unique_ptr<QORListValQORBaseUnknown_var>& extensions) override;
  QORISpecObject_var GetExtendedObject() override;

  // The data, for the base implementation, the update engine, containers and streams.
  QORSpecAttribute* FindAttribute(std::string_view name) const;
  /// The attribute a key designates on this feature: the key itself when it is one of ours, else by name.
  QORSpecAttribute* Resolve(const QORISpecAttrKey_var& key) const;
  QORSpecAttribute* AddAttributeData(const char* name, int kind, int listKind, int quality);
  const std::vector<QORSpecAttribute_var>& Attributes() const { return attributes_; }
  QORSpecObject* Father() const { return father_; }
  QORSpecAttribute* AggregatingAttribute() const { return aggregating_; }
  QORFeatCont* Container() const { return container_; }
  std::int32_t Number() const { return number_; }
  /// Attributes of other features whose values point at this feature, with how many values each.
  const std::unordered_map<QORSpecAttribute*, int>& PointedBy() const { return pointedBy_; }
  /// The list "_FtrList", made (list of components, neutral) when `create` and missing.
  QORSpecAttribute* FeatureList(bool create);

  /// The inputs of the update: features behind input links, components, and added inputs. A linked feature
  /// that its father makes (see Maker) comes with its maker before it.
  std::vector<QORSpecObject*> Inputs() const;
  /// The feature whose build makes this one: its father, when the father gives it out through an OUT link (a
  /// shape feature's result solid); null otherwise.
  QORSpecObject* Maker() const;
  /// The features whose update reads this one: the inverse of Inputs.
  std::vector<QORSpecObject*> Dependents() const;
  /// Adds an input that no attribute carries (an external input); RemoveInput takes it away.
  void AddInput(QORSpecObject* input);
  void RemoveInput(QORSpecObject* input);
  bool OutOfDate() const { return outOfDate_; }
  void SetOutOfDate(bool outOfDate) {
    outOfDate_ = outOfDate;
    if (!outOfDate) ClearLeftOutOfDate();
  }
  /// Whether the update that last built the feature left it out of date, because an input went out of date
  /// again meanwhile; what reads the feature stays out of date after its own build too. Until it is up to date.
  bool LeftOutOfDate() const { return leftOutOfDate_; }
  void SetLeftOutOfDate() {
    if (!leftOutOfDate_) ++leftOutOfDateCount_;
    leftOutOfDate_ = true;
  }
  /// How many features that live are left out of date so: while none is, no input of a feature is.
  static std::size_t LeftOutOfDateCount() { return leftOutOfDateCount_; }
  std::int64_t Stamp() const { return stamp_; }
  void SetStamp(std::int64_t stamp) { stamp_ = stamp; }
  /// Marks the feature modified now: its time stamp, and a change noted in its container.
  void Touch();
  /// Notes in its container that its data changed, its time stamp kept.
  void NoteChange();

  /// Clears every link from and to this feature, components included; the feature stays queryable.
  void Unlink();
  /// How a feature shows a child that is no feature (a parameter that it publishes, say).
  using ForeignChildStatus = HRESULT (*)(QORBaseUnknown* feature, QORBaseUnknown* child, int& status);
  /// Set by the layer that gives features such children; without it a feature has none.
  static void SetForeignChildStatus(ForeignChildStatus answer);
  /// 1 when the object is a feature that extends another: the condition of QORIOsmExtension.
  static int ExtendsAFeature(QORBaseUnknown* object, const QORIID& iid);
  /// Sends an event through the feature's callback manager.
  void Notify(const char* event);

 private:
  void ClearLeftOutOfDate() {
    if (leftOutOfDate_) --leftOutOfDateCount_;
    leftOutOfDate_ = false;
  }

  friend class QORSpecObjectExt;
  friend class QORSpecAttribute;
  friend class QORFeatCont;
  friend class QORSpecObjServices;
  friend class QORSpecNameTable;

  /// Gives the feature a name, and the change to the naming tables that count it.
  void Rename(QORUnicodeString name);

  struct Property {
    std::string name;
    QORPropertyValue value;
    bool persistent = true;
  };

  /// Hashes a name as a view, so that an attribute is found by a name of any kind without making a string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  std::vector<QORSpecAttribute_var> attributes_;
  std::unordered_map<std::string, QORSpecAttribute*, NameHash, std::equal_to<>> byName_;
  std::unordered_map<QORSpecAttribute*, int> pointedBy_;
  QORSpecObject* father_ = nullptr;
  QORSpecAttribute* aggregating_ = nullptr;
  std::size_t slot_ = 0;    // where its aggregating list held it when last asked: checked before it is trusted
  bool irregular_ = false;  // found in a second aggregation, or in a loop of them
  QORFeatCont* container_ = nullptr;
  std::int32_t number_ = 0;
  QORUnicodeString name_;
  bool startUp_ = false;
  std::string catalog_;
  bool fromCatalog_ = false;  // made from a declared catalog
  std::string recordedType_;  // the document's type of a feature kept under a back-up type
  std::vector<std::string> recordedChain_;
  QORHandle<QORSpecObject> startUpObject_;
  QORBaseUnknown_WR reference_;
  QORBaseUnknown_WR autoNameFather_;             // not saved: the name it gave is
  std::vector<QORBaseUnknown_WR> namedAfter_;    // the features whose automatic-naming father this is
  std::size_t namedAfterSwept_ = 0;              // how many it held when it last let go of ended ones
  std::unique_ptr<QORSpecNameTable> nameTable_;  // the numbers its naming circle takes, once it named
  std::vector<QORSpecObject*> inputs_;
  std::vector<QORSpecObject*> addedBy_;
  std::vector<QORSpecTarget> pendingInputs_;  // added inputs read from a document, until resolved
  bool outOfDate_ = true;
  bool leftOutOfDate_ = false;  // not saved: it matters only to the updates of one session
  static std::size_t leftOutOfDateCount_;
  bool inactive_ = false;
  std::int64_t stamp_ = 0;
  std::int64_t created_ = 0;
  std::int64_t modified_ = 0;
  std::vector<Property> properties_;
};
using QORSpecObject_var = QORHandle<QORSpecObject>;
