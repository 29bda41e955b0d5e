// The in and out plugs of a back-up shape feature: the attributes that play its result in and out.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUpInOutPlugs.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Kivaform/QORZvrBackupStartup/QORZvrBackUp.h"

// Each method finds the in or out key through QORZvrBackUp, looks up the feature's attribute by
// that key's name and appends it to the caller's list. The lists are never cleared here, and S_OK
// comes back even when nothing was appended, so a caller must look at the list to learn whether a
// plug exists.
QOR_REGISTER(QORZvrBackUpInOutPlugs)
    .Kind(3)
    .Base("QORBaseUnknown")
    .Component("Kivaform")
    .Extends("FeatureBackUpGeoElem3D")
    .AnswersWhen<QORIShapeInOutPlugs>(QORZvrShapeFeatureBodyPreCond);

namespace {

using KeyOf = QORISpecAttrKey_var (*)(const QORBaseUnknown_var&);

/// Appends the feature's attribute named as the in or out key, when there is one.
void AppendPlug(QORBaseUnknown* identity, KeyOf keyOf, QORListValQORISpecAttribute_var& plugs) {
  const QORBaseUnknown_var self(identity);
  const auto feature = As<QORISpecObject>(self);
  const QORISpecAttrKey_var key = keyOf(self);
  // The key only lends its name; the attribute comes from the feature itself, so both are needed.
  if (!feature || !key) return;
  if (const QORISpecAttribute_var plug = feature->GetAttribute(key->GetName().c_str())) plugs.Append(plug);
}

}  // namespace

HRESULT QORZvrBackUpInOutPlugs::GetInPlugs(QORListValQORISpecAttribute_var& in) {
  AppendPlug(Identity(), &QORZvrBackUp::GetInAttribute, in);
  return S_OK;
}

HRESULT QORZvrBackUpInOutPlugs::GetOutPlugs(QORListValQORISpecAttribute_var& out) {
  AppendPlug(Identity(), &QORZvrBackUp::GetOutAttribute, out);
  return S_OK;
}

HRESULT QORZvrBackUpInOutPlugs::GetInOutPlugs(QORListValQORISpecAttribute_var& in,
                                              QORListValQORISpecAttribute_var& out) {
  AppendPlug(Identity(), &QORZvrBackUp::GetInAttribute, in);
  AppendPlug(Identity(), &QORZvrBackUp::GetOutAttribute, out);
  return S_OK;
}

HRESULT QORZvrBackUpInOutPlugs::GetInOutPlugsWith(const QORISpecObject_var& other, QORListValQORISpecAttribute_var& in,
                                                  QORListValQORISpecAttribute_var& out) {
  // The two lists describe different features: out receives this feature's own out attribute, in
  // receives the in attributes of the other one. If the other feature does not answer
  // QORIShapeInOutAccess, in stays as it was.
  AppendPlug(Identity(), &QORZvrBackUp::GetOutAttribute, out);
  if (const auto access = As<QORIShapeInOutAccess>(other)) access->GetAttributesInOnCurrentContext(in);
  return S_OK;
}
