#pragma once
// The host's knowledge parameter. Its value lives in a storage (its own, or a feature's attribute), and a
// valuation stores first and then tells the subscribers of its events, at once.

#include <memory>

#include "Host/Features/QORISpecVisible.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORKnqParmStorage.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

class QORKnqParm;
using QORKnqParm_var = QORHandle<QORKnqParm>;

class QORKnqParm : public QORIParmAsStored,
                   public QORIParmEvents,
                   public QORIInstance,
                   public QORIValue,
                   public QORISpecVisible {
  QOR_CLASS(QORKnqParm);

 public:
  /// A parameter of a type with its own storage, unset.
  QORKnqParm(const QORKnqType* type, const QORUnicodeString& name);
  /// A parameter that stands for a value kept elsewhere.
  QORKnqParm(const QORKnqType* type, const QORUnicodeString& name, std::unique_ptr<QORKnqParmStorage> storage);
  QORKnqParm(const QORKnqParm&) = delete;
  using QORIParmAsStored::IID;
  using QORIParmAsStored::InterfaceName;
  QORKnqParm& operator=(const QORKnqParm&) = delete;

  QORUnicodeString GetName() override { return name_; }
  /// A name that the storage cannot follow (one its feature already publishes) is refused: the old one stays.
  void SetName(const QORUnicodeString& name) override {
    if (SUCCEEDED(storage_->Rename(name))) name_ = name;
  }
  QORBaseUnknown_var GetOwner() override { return owner_.Get(); }
  void SetOwner(QORBaseUnknown* owner) override { owner_ = QORBaseUnknown_WR(owner); }

  const QORKnqType* GetType() override { return type_; }
  int IsaKindOf(const char* typeName) override { return QORParmDictionary::IsAKindOf(type_, typeName); }
  QORKnqValue Value() override { return storage_->Read(); }
  int IsSet() override { return storage_->Read().IsSet(); }
  HRESULT Valuate(const QORKnqValue& value) override;
  HRESULT ValuateBoolean(bool value) override { return Valuate(QORKnqValue::Boolean(value)); }
  HRESULT ValuateInteger(std::int64_t value) override { return Valuate(QORKnqValue::Integer(value)); }
  HRESULT ValuateReal(double value) override { return Valuate(QORKnqValue::Real(value)); }
  HRESULT ValuateString(const QORUnicodeString& value) override { return Valuate(QORKnqValue::String(value)); }
  HRESULT ValuateFromString(const QORUnicodeString& text) override;
  QORUnicodeString Show() override;
  HRESULT Unset() override;

  QORBaseUnknown_var GetValuator() override { return valuator_.Get(); }
  void SetValuator(QORBaseUnknown* valuator) override { valuator_ = QORBaseUnknown_WR(valuator); }
  QORBaseUnknown_var GetRelation() override;
  void SetFlag(int flag) override { flag_ = flag; }
  int GetFlag() override { return flag_; }
  int IsNewLiteral() override { return newLiteral_; }
  void SetNewLiteral(int literal) { newLiteral_ = literal; }

  // QORISpecVisible: a parameter is shown in the specification tree under its owner unless it was hidden.
  // One that is not shown is represented by its owner, as the owner itself is represented.
  HRESULT GetVisibleStatus(QORBaseUnknown* context, int& status) override;
  HRESULT GetVisibleRepresentative(QORBaseUnknown* context, QORBaseUnknown_var& shown) override;
  /// Keeps the parameter out of the specification tree (1) or shows it again (0); a published parameter
  /// keeps the mark in its feature, so that it comes back with the document.
  HRESULT SetHidden(int hidden) { return storage_->WriteHidden(hidden); }

  /// Keeps the value in another storage from now on; the value and the hidden mark move with it, and no
  /// subscriber is told, since the value does not change.
  void MoveStorage(std::unique_ptr<QORKnqParmStorage> storage);

  /// Tells the subscribers that the parameter is gone (a QORDelete), so that relations reading it drop
  /// it, and its listeners, and forgets its valuator.
  void AdviseRemoved() override;
  int IsRemoved() const { return removed_; }

  // As a knowledge instance, a parameter is of the dictionary's type of its value type and has no
  // attributes of its own.
  QORIType_var Type() override;
  HRESULT ListSupportedTypes(QORListValQORIType_var& types) override;
  int IsSupporting(const QORIType_var& type) override;
  QORIValue_var GetValue(const QORUnicodeString&) override { return {}; }
  HRESULT SetValue(const QORUnicodeString&, const QORIValue_var&) override { return E_FAIL; }
  void AddListener(const QORIInstanceListener_var& listener) override { listeners_.Add(listener); }
  void RemoveListener(const QORIInstanceListener_var& listener) override { listeners_.Remove(listener); }
  void AdviseAttributeChanged(const QORUnicodeString& name, const QORIValue_var& value) override;
  void AdviseDynamicAttributeAdded(const QORUnicodeString& name, const QORIValue_var& value) override;
  void AdviseDynamicAttributeRemoved(const QORUnicodeString& name, const QORIValue_var& value) override;

  HRESULT AsBoolean(bool& value) override;
  HRESULT AsInteger(std::int64_t& value) override;
  HRESULT AsReal(double& value) override;
  HRESULT AsString(QORUnicodeString& value) override;
  QORBaseUnknown_var AsObject() override { return storage_->Read().AsObject(); }

  const char* GetValueChangedEvent() override { return "QORParmValueChanged"; }
  QORNotificationDispatcher_var GetDispatcher() override;

 private:
  /// The value converted to the parameter's kind; unset when it cannot be.
  QORKnqValue Converted(const QORKnqValue& value) const;
  HRESULT Store(const QORKnqValue& value);

  const QORKnqType* type_;
  QORUnicodeString name_;
  std::unique_ptr<QORKnqParmStorage> storage_;
  QORBaseUnknown_WR owner_;
  // Held weakly: the valuator holds the parameter among its outputs.
  QORBaseUnknown_WR valuator_;
  QORNotificationDispatcher_var dispatcher_;
  QORKnqInstanceListeners listeners_;
  int flag_ = 0;
  int newLiteral_ = 0;
  int removed_ = 0;
};
