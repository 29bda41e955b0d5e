// Early features: components read from their list, and a cut from the source that reaches them.

#include "Host/Features/QOREarlySpecExt.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Features/QORSpecStartUps.h"

using namespace QORAttr;

// Declares an early feature type with a component list and a link to a creating feature, then
// serves both through the feature's attribute access. Component positions count from 1.
// ChangeEarlyRef cuts the feature's own reference first, then those of its components on request,
// and clears the creating link last.
QOR_DECLARE_STARTUPS(EarlyFeatures, {kEarlySpecType,
                                     "",
                                     "",
                                     "",
                                     {{kEarlySpecComponents, List, Component, Neutral},
                                      {kEarlySpecCreatingSpec, Specobject, 0, Neutral}}});

QOR_REGISTER(QOREarlySpecExt).Kind(2).Extends(kEarlySpecType).Answers<QORIEarlySpec>();

int QOREarlySpecExt::GetNumberOfComponents() {
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(GetImpl(0));
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kEarlySpecComponents);
  return key ? access->GetListSize(key) : 0;
}

QORISpecObject_var QOREarlySpecExt::GetComponent(int position) {
  // Without the list attribute the count is 0, so any position is refused here, before the key is
  // fetched again below.
  if (position < 1 || position > GetNumberOfComponents()) return {};
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(GetImpl(0));
  return access->GetSpecObject(access->GetAttrKey(kEarlySpecComponents), position);
}

HRESULT QOREarlySpecExt::ChangeEarlyRef(int withComponents, int keepCreatingSpec) {
  const QORISpecObject_var feature = As<QORISpecObject>(GetImpl(0));
  // A failure here returns before a component or the creating link is touched.
  if (!feature || FAILED(QORSpecObjServices::ChangeReference(feature, QORISpecObject_var(), 1))) return E_FAIL;
  // Counts down from the last position, so a component that left the list during its call would
  // not shift those still to come.
  if (withComponents)
    for (int position = GetNumberOfComponents(); position >= 1; --position)
      if (const QORISpecObject_var component = GetComponent(position))
        QORSpecObjServices::ChangeReference(component, QORISpecObject_var(), 1);
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var creating = access->GetAttrKey(kEarlySpecCreatingSpec);
  if (!keepCreatingSpec && creating && access->TestAttributeValue(creating)) access->UnsetAttributeValue(creating);
  return S_OK;
}
