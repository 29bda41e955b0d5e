#pragma once
// What the replace answers share: which links are pointings to re-point, and how the collected pairs reach
// the caller.

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

namespace QORZvrReplaceLinks {

/// Roles and pointing elements collected in step, before the ghost features among them are expanded.
struct Pairs {
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var elements;
  void Add(const QORUnicodeString& role, const QORBaseUnknown_var& element) {
    roles.Append(role);
    elements.Append(element);
  }
};

/// False for an aggregating link (of component kind, or a list of components) and for an output attribute:
/// neither is a pointing to re-point.
bool IsRepointable(const QORISpecAttrKey_var& key);

/// Appends the pairs in order to the caller's lists, skipping empty elements. A ghost feature is not
/// appended itself: the features that reference it are, each under the name of the attribute through which
/// they do; nothing when those cannot be found.
void AppendExpandingGhosts(const Pairs& pairs, QORListValQORUnicodeString& roles,
                           QORListValQORBaseUnknown_var& elements);

}  // namespace QORZvrReplaceLinks
