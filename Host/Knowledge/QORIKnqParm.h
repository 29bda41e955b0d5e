#pragma once
// Knowledge parameters: named, typed values owned by a feature or a container. A parameter may be valuated
// by a relation. Its value changes are sent, once the value is stored, to the subscribers of its events.

#include "Host/Knowledge/QORIInstance.h"
#include "Host/Knowledge/QORKnqValue.h"
#include "Host/Knowledge/QORParmDictionary.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Visualization/QORNotificationDispatcher.h"

/// What knowledge objects (parameters, relations) have in common: a name and an owner.
class QORIKnqNaming : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKnqNaming);

 public:
  virtual QORUnicodeString GetName() = 0;
  virtual void SetName(const QORUnicodeString& name) = 0;
  /// The object that owns this one (a feature, a container), or null.
  virtual QORBaseUnknown_var GetOwner() = 0;
  virtual void SetOwner(QORBaseUnknown* owner) = 0;
};
using QORIKnqNaming_var = QORHandle<QORIKnqNaming>;

class QORIKnqParm : public virtual QORIKnqNaming {
  QOR_INTERFACE(QORIKnqParm);

 public:
  virtual const QORKnqType* GetType() = 0;
  /// 1 when the parameter's type is, or derives from, the type of this name ("Length" is not a "Real").
  virtual int IsaKindOf(const char* typeName) = 0;
  /// The value, unset when the parameter has none.
  virtual QORKnqValue Value() = 0;
  virtual int IsSet() = 0;
  /// Stores a value of the parameter's kind (an integer or real for a real or dimension), then tells the
  /// subscribers: E_INVALIDARG for a value of another kind, E_FAIL when the store refuses it.
  virtual HRESULT Valuate(const QORKnqValue& value) = 0;
  virtual HRESULT ValuateBoolean(bool value) = 0;
  virtual HRESULT ValuateInteger(std::int64_t value) = 0;
  virtual HRESULT ValuateReal(double value) = 0;
  virtual HRESULT ValuateString(const QORUnicodeString& value) = 0;
  /// Valuates from a text ("true", "12", "2.5", any text for a string); E_INVALIDARG when it cannot be read.
  virtual HRESULT ValuateFromString(const QORUnicodeString& text) = 0;
  /// The value as text, "" when unset.
  virtual QORUnicodeString Show() = 0;
  virtual HRESULT Unset() = 0;

  /// The object that valuates the parameter (a relation), or null.
  virtual QORBaseUnknown_var GetValuator() = 0;
  virtual void SetValuator(QORBaseUnknown* valuator) = 0;
  /// The valuator when it is a relation, or null.
  virtual QORBaseUnknown_var GetRelation() = 0;
  /// A flag word the owner gives the parameter.
  virtual void SetFlag(int flag) = 0;
  virtual int GetFlag() = 0;
  /// 1 for a parameter made by a factory as a new literal.
  virtual int IsNewLiteral() = 0;
};
using QORIKnqParm_var = QORHandle<QORIKnqParm>;

/// A parameter stored in a container.
class QORIParmAsStored : public virtual QORIKnqParm {
  QOR_INTERFACE(QORIParmAsStored);
};
using QORIParmAsStored_var = QORHandle<QORIParmAsStored>;

/// The events of a parameter: its value changes, sent as a QORParmValueChanged through the dispatcher.
class QORIParmEvents : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIParmEvents);

 public:
  virtual const char* GetValueChangedEvent() = 0;
  virtual QORNotificationDispatcher_var GetDispatcher() = 0;
};
using QORIParmEvents_var = QORHandle<QORIParmEvents>;

/// The notification of a value change: the parameter and its new value.
class QORParmValueChanged : public QORModelEntityNotification {
  QOR_CLASS(QORParmValueChanged);

 public:
  QORParmValueChanged() = default;
  QORParmValueChanged(QORBaseUnknown* parameter, const QORKnqValue& value)
      : QORModelEntityNotification(parameter), value_(value) {}
  QORNotification_var Clone() const override;
  const QORKnqValue& GetNewValue() const { return value_; }

 private:
  QORKnqValue value_;
};

/// The owner of a knowledge object, or null.
QORBaseUnknown_var QORKnq_GetFather(QORBaseUnknown* object);
/// 1 when the object is a parameter made as a new literal.
int QORKnq_IsNewLitt(QORBaseUnknown* object);
