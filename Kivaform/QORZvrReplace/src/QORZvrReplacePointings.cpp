// The features that point at one attribute of a feature, with the names of the attributes through which they
// point, and the link rules the replace answers share: which links are re-pointable, and the ghosts expanded.

#include "Kivaform/QORZvrReplace/QORZvrReplacePointings.h"

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Kivaform/QORZvrReplace/src/QORZvrReplaceLinks.h"
#include "Kivaform/QORZvrServices/QORZvrGhostFeatureServices.h"
#include "Kivaform/QORZvrServices/QORZvrOsmMigrServices.h"

bool QORZvrReplaceLinks::IsRepointable(const QORISpecAttrKey_var& key) {
  return key && !IsComponentKey(key) && key->GetQuality() != QORAttr::Out;
}

// With the pairs (A, f) and (B, g), where g is a ghost that u and v reference through N, the
// caller's lists gain (A, f), (N, u) and (N, v). The role B is lost with its ghost.
void QORZvrReplaceLinks::AppendExpandingGhosts(const Pairs& pairs, QORListValQORUnicodeString& roles,
                                               QORListValQORBaseUnknown_var& elements) {
  // Lists are indexed from 1, and the same index reads the role and the element of one pair.
  for (int index = 1; index <= pairs.elements.Size(); ++index) {
    const QORBaseUnknown_var& element = pairs.elements[index];
    if (!element) continue;
    const auto feature = As<QORISpecObject>(element);
    // An element that is not a feature cannot be a ghost and passes through with its own role.
    if (!feature || !QORZvrGhostFeatureServices::IsAGhostFeature(feature)) {
      roles.Append(pairs.roles[index]);
      elements.Append(element);
      continue;
    }
    QORListValQORISpecObject_var referencing;
    QORUnicodeString attributeName;
    if (FAILED(QORZvrGhostFeatureServices::GetFeaturesThatReferenceGhostFeature(feature, referencing, attributeName)))
      continue;
    // One attribute name serves all the users found, so each appended element still has exactly
    // one role beside it.
    for (const QORISpecObject_var& user : referencing) {
      if (!user) continue;
      roles.Append(attributeName);
      elements.Append(ImplementationOf(user.Get()));
    }
  }
}

// Links are collected first and ghosts expanded afterwards. An attribute that nothing points at
// leaves the caller's lists as they were and still succeeds; only a null attribute is an error.
HRESULT GetPointingFeaturesOfAttribute(QORISpecAttribute_var& attribute, QORListValQORUnicodeString& roles,
                                       QORListValQORBaseUnknown_var& elements) {
  if (!attribute) return E_INVALIDARG;
  QORZvrReplaceLinks::Pairs pairs;
  if (const auto linking = QORZvrOsmMigrServices::InverseAttrLink(attribute, "QORISpecObject")) {
    for (const QORISpecAttribute_var& link : *linking) {
      const QORISpecObject_var owner = link ? link->GetOwner() : QORISpecObject_var();
      if (!owner || !QORZvrReplaceLinks::IsRepointable(link)) continue;
      pairs.Add(QORUnicodeString(link->GetName()), ImplementationOf(owner.Get()));
    }
  }
  QORZvrReplaceLinks::AppendExpandingGhosts(pairs, roles, elements);
  return S_OK;
}
