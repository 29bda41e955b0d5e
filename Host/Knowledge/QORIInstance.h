#pragma once
// Knowledge instances: the objects the knowledge engine reads and writes. An instance has a type, the
// further types it supports, and attribute values that it reads and writes as its type describes them.
// Whoever builds on an instance listens to it, and is told when it goes and when an attribute changes.

#include "Host/Knowledge/QORIType.h"
#include "Host/Knowledge/QORIValue.h"

enum class QORKnqInstanceEvent : std::int32_t {
  Removed = 0,
  AttributeChanged = 1,
  DynamicAttributeAdded = 2,
  DynamicAttributeRemoved = 3
};

class QORIInstanceListener : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIInstanceListener);

 public:
  /// The attribute name and value are empty for a removal.
  virtual void OnInstanceEvent(QORKnqInstanceEvent event, const QORBaseUnknown_var& instance,
                               const QORUnicodeString& name, const QORIValue_var& value) = 0;
};
using QORIInstanceListener_var = QORHandle<QORIInstanceListener>;

class QORIInstance : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIInstance);

 public:
  /// The instance's type; null when the dictionary holds none for it.
  virtual QORIType_var Type() = 0;
  /// Appends the types the instance supports that the list does not hold yet.
  virtual HRESULT ListSupportedTypes(QORListValQORIType_var& types) = 0;
  /// 1 when one of the supported types is, or derives from, `type`.
  virtual int IsSupporting(const QORIType_var& type) = 0;
  /// The value of an attribute or of a parameter the object publishes; null when it has none of that name.
  virtual QORIValue_var GetValue(const QORUnicodeString& name) = 0;
  virtual HRESULT SetValue(const QORUnicodeString& name, const QORIValue_var& value) = 0;

  virtual void AddListener(const QORIInstanceListener_var& listener) = 0;
  virtual void RemoveListener(const QORIInstanceListener_var& listener) = 0;
  /// The modeller removed the instance: whatever the knowledge layer built on it lets it go.
  virtual void AdviseRemoved() = 0;
  virtual void AdviseAttributeChanged(const QORUnicodeString& name, const QORIValue_var& value) = 0;
  virtual void AdviseDynamicAttributeAdded(const QORUnicodeString& name, const QORIValue_var& value) = 0;
  virtual void AdviseDynamicAttributeRemoved(const QORUnicodeString& name, const QORIValue_var& value) = 0;
};

/// The listeners of one instance, for the classes that answer QORIInstance.
class QORKnqInstanceListeners {
 public:
  void Add(const QORIInstanceListener_var& listener);
  void Remove(const QORIInstanceListener_var& listener);
  /// Tells every listener, in the order they came; a listener may leave while it is told.
  void Tell(QORKnqInstanceEvent event, QORBaseUnknown* instance, const QORUnicodeString& name,
            const QORIValue_var& value) const;

 private:
  QORList<QORIInstanceListener_var> listeners_;
};

/// Appends a type to a list that does not hold it yet; nothing for none.
void QORKnq_AppendType(QORListValQORIType_var& types, const QORIType_var& type);
