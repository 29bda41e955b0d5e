#pragma once
// What the attribute code shares on attribute B-rep features: the names their list attribute holds, and
// their deletion through their container.

#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"

inline constexpr const char* kZvrAttributesList = "ZNDMfAttributesList";

/// The names that the attribute B-rep feature lists; none without its list attribute.
inline QORListValQORUnicodeString QORZvrListedAttributeNames(const QORISpecObject_var& brep) {
  const auto access = As<QORISpecAttrAccess>(brep);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kZvrAttributesList);
  return key ? access->GetListOfStrings(key) : QORListValQORUnicodeString();
}

/// Deletes the B-rep feature through its container: its boundary removal, then its removal, with no format.
inline void QORZvrDeleteAttributeFeature(const QORISpecObject_var& brep) {
  const auto removal = As<QORICutAndPastable>(brep->GetFeatContainer());
  if (!removal) return;
  QORListValQORBaseUnknown_var doomed{QORBaseUnknown_var(brep)};
  QORListValQORBaseUnknown_var boundary;
  removal->BoundaryRemove(boundary, doomed, nullptr);
  removal->Remove(boundary, nullptr);
}
