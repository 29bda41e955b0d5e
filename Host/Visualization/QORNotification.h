#pragma once
// Notifications: what a model object tells its listeners when it changes. They are counted objects so that
// a listener can keep a copy (`Clone`) and ask its kind through the dictionary (`IsAKindOf("QORModify")`).

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

class QORNotification;
using QORNotification_var = QORHandle<QORNotification>;

/// The base of every notification.
class QORNotification : public QORBaseUnknown {
  QOR_CLASS(QORNotification);

 public:
  QORNotification() = default;
  QORNotification(const QORNotification&) = default;
  /// A new notification of the same class with the same data.
  virtual QORNotification_var Clone() const;
  /// 1 when the notification's class is exactly `className` (not a class derived from it).
  int IsExactly(const char* className) const;
};

/// A notification about one model object. The object is held weakly: a stored notification never keeps a
/// deleted object alive, and reads as empty once it is gone.
class QORModelEntityNotification : public QORNotification {
  QOR_CLASS(QORModelEntityNotification);

 public:
  QORModelEntityNotification() = default;
  explicit QORModelEntityNotification(QORBaseUnknown* object);
  QORNotification_var Clone() const override;

  /// The object, without a reference; null once it is gone.
  QORBaseUnknown* GetObject() const { return object_.GetRaw(); }
  void SetObject(QORBaseUnknown* object) { object_ = QORBaseUnknown_WR(object); }

 private:
  QORBaseUnknown_WR object_;
};

/// The object a notification is about, without a reference: the object of a model-entity notification; null
/// for any other notification, for none, or once the object is gone.
inline QORBaseUnknown* NotifiedObject(const QORNotification* notification) {
  const auto* entity = dynamic_cast<const QORModelEntityNotification*>(notification);
  return entity ? entity->GetObject() : nullptr;
}

/// Opens and closes a group of notifications about one object that a viewer treats as one change.
class QORBeginTransactionOn : public QORModelEntityNotification {
  QOR_CLASS(QORBeginTransactionOn);

 public:
  using QORModelEntityNotification::QORModelEntityNotification;
  QORNotification_var Clone() const override;
};

class QOREndTransactionOn : public QORModelEntityNotification {
  QOR_CLASS(QOREndTransactionOn);

 public:
  using QORModelEntityNotification::QORModelEntityNotification;
  QORNotification_var Clone() const override;
};

/// Tells the listeners of a feature that a result it fed (a sub-element that another feature follows) is no
/// longer valid. The object is the model events' owner that sends it.
class QORResultInvalidatedNotification : public QORModelEntityNotification {
  QOR_CLASS(QORResultInvalidatedNotification);

 public:
  using QORModelEntityNotification::QORModelEntityNotification;
  QORNotification_var Clone() const override;
};
