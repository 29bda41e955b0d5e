#pragma once
// Reading and writing the attributes of the symbolic-group features, all through the feature's attribute
// access and the keys of the symbolic-group key set.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Modeler/Groups/QORKeySetKivoSymbolicGroup.h"

namespace SGAttributes {

using Keys = QORKeySetKivoSymbolicGroup;

inline QORISpecAttrAccess_var Access(QORBaseUnknown* object) { return As<QORISpecAttrAccess>(object); }
inline QORISpecAttrAccess_var Access(const QORBaseUnknown_var& object) { return As<QORISpecAttrAccess>(object); }

/// The features of a list attribute, in stored order.
inline QORListValQORISpecObject_var Features(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  QORListValQORISpecObject_var features;
  if (!access || !key) return features;
  const int size = access->GetListSize(key);
  for (int index = 1; index <= size; ++index)
    if (QORISpecObject_var feature = access->GetSpecObject(key, index)) features.Append(feature);
  return features;
}

/// The feature of a single-link attribute; empty when unset.
inline QORISpecObject_var Feature(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  if (!access || !key || !access->TestAttributeValue(key)) return {};
  return access->GetSpecObject(key);
}

/// The members of a child list that are groups.
inline QORListValQORIZviSymbolicGroup_var ChildGroups(const QORISpecAttrAccess_var& access) {
  QORListValQORIZviSymbolicGroup_var groups;
  for (const QORISpecObject_var& child : Features(access, Keys::GetKeySymbolicGroupFeature_ChildrenList(access)))
    if (QORIZviSymbolicGroup_var group = As<QORIZviSymbolicGroup>(child)) groups.Append(group);
  return groups;
}

}  // namespace SGAttributes
