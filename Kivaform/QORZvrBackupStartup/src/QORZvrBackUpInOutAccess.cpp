// The in and out access of a back-up shape feature: its attributes, bodies and features in and out, read from
// the attributes that play its result in and out.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUpInOutAccess.h"

#include "Host/Kernel/QORBody.h"
#include "Kivaform/QORZvrBackupStartup/QORZvrBackUp.h"

QOR_REGISTER(QORZvrBackUpInOutAccess)
    .Kind(3)
    .Base("QORBaseUnknown")
    .Component("Kivaform")
    .Extends("FeatureBackUpGeoElem3D")
    .AnswersWhen<QORIShapeInOutAccess>(QORZvrShapeFeatureBodyPreCond);

namespace {

using KeyOf = QORISpecAttrKey_var (*)(const QORBaseUnknown_var&);
using BodyList = std::unique_ptr<QORListValQORBaseUnknown_var> (QORIShapeFeatureBody::*)(const char*);

/// The feature's attribute named as the in or out key; left alone when the feature is no specification
/// object or has no such key.
void AttributeOf(QORBaseUnknown* identity, KeyOf keyOf, QORISpecAttribute_var& attribute) {
  const QORBaseUnknown_var self(identity);
  const auto feature = As<QORISpecObject>(self);
  const QORISpecAttrKey_var key = keyOf(self);
  if (feature && key) attribute = feature->GetAttribute(key->GetName().c_str());
}

/// The first body of the shape-feature body's list, when it has one.
void FirstBodyOf(QORBaseUnknown* identity, BodyList list, QORHandle<QORBody>& body) {
  const auto shape = As<QORIShapeFeatureBody>(QORBaseUnknown_var(identity));
  if (!shape) return;
  const auto bodies = (shape.Get()->*list)("QORBody");
  if (bodies && bodies->Size() > 0) body = As<QORBody>((*bodies)[1]);
}

}  // namespace

HRESULT QORZvrBackUpInOutAccess::GetFeatureInOnCurrentContext(QORISpecObject_var& feature) {
  const QORBaseUnknown_var self(Identity());
  const auto access = As<QORISpecAttrAccess>(self);
  const QORISpecAttrKey_var in = QORZvrBackUp::GetInAttribute(self);
  if (access && in && access->TestAttributeValue(in)) feature = access->GetSpecObject(in, 0);
  return S_OK;
}

HRESULT QORZvrBackUpInOutAccess::GetFeatureOutOnCurrentContext(QORISpecObject_var& feature) {
  if (const auto shape = As<QORIShapeFeatureBody>(QORBaseUnknown_var(Identity()))) feature = shape->GetResultOUT();
  return S_OK;
}

HRESULT QORZvrBackUpInOutAccess::GetBodyInOnCurrentContext(QORHandle<QORBody>& body) {
  FirstBodyOf(Identity(), &QORIShapeFeatureBody::GetBodyIN, body);
  return S_OK;
}

HRESULT QORZvrBackUpInOutAccess::GetBodyOutOnCurrentContext(QORHandle<QORBody>& body) {
  FirstBodyOf(Identity(), &QORIShapeFeatureBody::GetBodyOUT, body);
  return S_OK;
}

HRESULT QORZvrBackUpInOutAccess::GetAttributeInOnCurrentContext(QORISpecAttribute_var& attribute) {
  AttributeOf(Identity(), &QORZvrBackUp::GetInAttribute, attribute);
  return S_OK;
}

HRESULT QORZvrBackUpInOutAccess::GetAttributeOutOnCurrentContext(QORISpecAttribute_var& attribute) {
  AttributeOf(Identity(), &QORZvrBackUp::GetOutAttribute, attribute);
  return S_OK;
}

HRESULT QORZvrBackUpInOutAccess::GetAttributesInOnCurrentContext(QORListValQORISpecAttribute_var& attributes) {
  QORISpecAttribute_var in;
  GetAttributeInOnCurrentContext(in);
  if (in) attributes.Append(in);
  return S_OK;
}

HRESULT QORZvrBackUpInOutAccess::GetAttributesOutOnCurrentContext(QORListValQORISpecAttribute_var& attributes) {
  QORISpecAttribute_var out;
  GetAttributeOutOnCurrentContext(out);
  if (out) attributes.Append(out);
  return S_OK;
}
