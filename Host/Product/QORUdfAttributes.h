#pragma once
// One attribute of one feature, as the user-feature code lists the inputs of a set of features: the
// feature's attribute access and the attribute's key, with its kind and the features it holds.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

class QORUdfAttributes;
using QORUdfAttributes_var = QORHandle<QORUdfAttributes>;

class QORUdfAttributes : public QORBaseUnknown {
  QOR_CLASS(QORUdfAttributes);

 public:
  QORUdfAttributes(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key);
  QORUdfAttributes(const QORUdfAttributes&) = delete;
  QORUdfAttributes& operator=(const QORUdfAttributes&) = delete;

  const QORISpecAttrAccess_var& GetAttrAccess() const { return access_; }
  const QORISpecAttrKey_var& GetKey() const { return key_; }
  /// The attribute's kind (QORAttr::Kind), 0 without an attribute.
  int GetType() const;
  /// The features the attribute holds: its single value, or the items of a list, in order.
  QORListValQORISpecObject_var GetSpecObjects() const;
  /// 1 when both records designate the same attribute of the same feature.
  int IsSameAttribute(const QORUdfAttributes& other) const;

  /// Removes from the list every record that designates the same attribute as `record`; returns how many
  /// went. Entries that are no records stay.
  static int RemoveFromList(QORListValQORBaseUnknown_var& list, const QORUdfAttributes& record);

 private:
  QORISpecAttrAccess_var access_;
  QORISpecAttrKey_var key_;
};

/// The record an entry of a list of records is; null for an empty entry or one that is no record.
inline QORUdfAttributes* RecordOf(const QORBaseUnknown_var& entry) {
  return entry ? dynamic_cast<QORUdfAttributes*>(entry->Identity()) : nullptr;
}
