// Attribute records of user features.

#include "Host/Product/QORUdfAttributes.h"

#include "Host/Features/QORSpecAttrKinds.h"

QOR_REGISTER(QORUdfAttributes);

QORUdfAttributes::QORUdfAttributes(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key)
    : access_(access), key_(key) {}

int QORUdfAttributes::GetType() const { return access_ && key_ ? access_->GetType(key_) : 0; }

QORListValQORISpecObject_var QORUdfAttributes::GetSpecObjects() const {
  QORListValQORISpecObject_var objects;
  if (!access_ || !key_) return objects;
  if (access_->GetType(key_) == QORAttr::List) {
    const int size = access_->GetListSize(key_);
    for (int index = 1; index <= size; ++index)
      if (QORISpecObject_var object = access_->GetSpecObject(key_, index)) objects.Append(object);
  } else if (QORAttr::IsLinkKind(access_->GetType(key_))) {
    // A single link is read at 0, a single component at 1.
    QORISpecObject_var object = access_->GetSpecObject(key_, 0);
    if (!object) object = access_->GetSpecObject(key_, 1);
    if (object) objects.Append(object);
  }
  return objects;
}

int QORUdfAttributes::IsSameAttribute(const QORUdfAttributes& other) const {
  if (!access_ || !other.access_ || !key_ || !other.key_) return 0;
  return access_->Identity() == other.access_->Identity() && key_->GetName() == other.key_->GetName();
}

int QORUdfAttributes::RemoveFromList(QORListValQORBaseUnknown_var& list, const QORUdfAttributes& record) {
  return static_cast<int>(std::erase_if(list.Vector(), [&](const QORBaseUnknown_var& entry) {
    const QORUdfAttributes* candidate = RecordOf(entry);
    return candidate && candidate->IsSameAttribute(record);
  }));
}
