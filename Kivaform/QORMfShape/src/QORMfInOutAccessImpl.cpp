// The input and output of a shape feature as its attributes now stand: its attributes, bodies and features in
// and out.

#include "Kivaform/QORMfShape/QORMfInOutAccessImpl.h"

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"

namespace {
QORIShapeFeatureBody_var ShapeOf(QORBaseUnknown* object) { return As<QORIShapeFeatureBody>(object); }

/// The first body of a list of values, when there is one.
void TakeFirstBody(const std::unique_ptr<QORListValQORBaseUnknown_var>& values, QORBody_var& body) {
  if (values && values->Size()) body = As<QORBody>((*values)[1]);
}
}  // namespace

HRESULT QORMfInOutAccessImpl::GetFeatureInOnCurrentContext(QORISpecObject_var& feature) {
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (!access) return S_OK;
  if (const auto input = access->GetSpecObject(GetResultInKey())) feature = input;
  return S_OK;
}

HRESULT QORMfInOutAccessImpl::GetFeatureOutOnCurrentContext(QORISpecObject_var& feature) {
  if (const auto result = ShapeOf(Identity())->GetResultOUT()) feature = result;
  return S_OK;
}

HRESULT QORMfInOutAccessImpl::GetBodyInOnCurrentContext(QORBody_var& body) {
  TakeFirstBody(ShapeOf(Identity())->GetBodyIN("QORBody"), body);
  return S_OK;
}

HRESULT QORMfInOutAccessImpl::GetBodyOutOnCurrentContext(QORBody_var& body) {
  TakeFirstBody(ShapeOf(Identity())->GetBodyOUT("QORBody"), body);
  return S_OK;
}

HRESULT QORMfInOutAccessImpl::GetAttributeInOnCurrentContext(QORISpecAttribute_var& attribute) {
  attribute = As<QORISpecObject>(Identity())->GetAttribute(MaResultIN);
  return S_OK;
}

HRESULT QORMfInOutAccessImpl::GetAttributeOutOnCurrentContext(QORISpecAttribute_var& attribute) {
  attribute = As<QORISpecObject>(Identity())->GetAttribute(MaResultOUT);
  return S_OK;
}

HRESULT QORMfInOutAccessImpl::GetAttributesInOnCurrentContext(QORListValQORISpecAttribute_var& attributes) {
  // The list must outlive the loop: a range over the dereferenced temporary would read a freed list.
  const auto inputs = ShapeOf(Identity())->GetBodyINAttributes();
  for (const auto& attribute : *inputs) attributes.Append(attribute);
  return S_OK;
}

HRESULT QORMfInOutAccessImpl::GetAttributesOutOnCurrentContext(QORListValQORISpecAttribute_var& attributes) {
  if (const auto out = As<QORISpecObject>(Identity())->GetAttribute(MaResultOUT)) attributes.Append(out);
  return S_OK;
}
